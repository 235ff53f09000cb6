// One start of the program in a fresh process, for startup_bench. It does what the program does
// and reports on stdout, as "name value" lines, the steady-clock moments and durations the bench
// asks for; the bench itself notes when it started the process and how much memory it peaked at.
//
//   start_probe window         the program's window with its pictures, up to its first frame
//   start_probe bare           the same window with no pictures at all, up to its first frame
//   start_probe press          the program's window, then a whole test's presses of "ввод"
//   start_probe decode         the program's decoding of the 39 pictures, on its own
//   start_probe decode-floor THREADS [fresh]   TurboJPEG alone decoding the same pictures, into
//                              memory already mapped, or into fresh memory

#include "controls.h"
#include "form1.h"
#include "frame_watch.h"
#include "picture_box.h"
#include "picture_decoding.h"
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <turbojpeg.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

long long nanoseconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
long long nanoseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count(); }

void report(const char *name, long long value) { std::printf("%s %lld\n", name, value); }

constexpr int Pictures = 39;
const QSize ShownSize = PictureBox::devicePixelSize(QSize(297, 297), 1.0);

// The program's own decoding, as its window asks for it, timed from start to the last picture.
int decodeAsTheProgramDoes() {
  const auto start = Clock::now();
  std::vector<PictureDecoding::Picture> wanted;
  for (int n = 1; n <= Pictures; ++n) wanted.push_back({Form1::builtInPicture(image(n)), ShownSize});
  const std::vector<QImage> images = PictureDecoding(std::move(wanted)).take();
  report("decode_ns", nanoseconds(Clock::now() - start));
  report("threads", PictureDecoding::threadsToUse());
  for (const QImage &picture : images)
    if (picture.size() != ShownSize) return 1;
  return 0;
}

// The floor: libjpeg-turbo through its own TurboJPEG interface, the pictures already in memory,
// straight into the window's pixel layout at the shown size, on the given number of threads.
// Into memory already mapped, it is decoding and nothing else. Into fresh memory, one block per
// picture, it is what a plain decoder making 39 new pictures in a new process pays, page faults
// and all.
int decodeFloor(int threads, bool freshMemory) {
  std::vector<QByteArray> files;
  for (int n = 1; n <= Pictures; ++n) {
    QFile file(QStringLiteral(KIV_PICTURES_DIR "/Image%1.jpg").arg(n));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    files.push_back(file.readAll());
  }
  const int w = ShownSize.width(), h = ShownSize.height();
  const std::size_t pictureBytes = static_cast<std::size_t>(w) * h * 4;
  std::vector<std::unique_ptr<unsigned char[]>> pixels(Pictures);
  if (!freshMemory)
    for (auto &picture : pixels) {
      picture.reset(new unsigned char[pictureBytes]);
      std::memset(picture.get(), 0, pictureBytes);
    }
  std::atomic<int> next{0}, failures{0};
  const auto work = [&] {
    tjhandle decoder = tjInitDecompress();
    for (int i = next++; i < Pictures; i = next++) {
      if (freshMemory) pixels[i].reset(new unsigned char[pictureBytes]);  // left unwritten: the decoder's to fill
      if (tjDecompress2(decoder, reinterpret_cast<const unsigned char *>(files[i].constData()),
                        static_cast<unsigned long>(files[i].size()), pixels[i].get(), w, w * 4, h, TJPF_BGRX, 0))
        ++failures;
    }
    tjDestroy(decoder);
  };
  const auto start = Clock::now();
  {
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  report("decode_ns", nanoseconds(Clock::now() - start));
  return failures == 0 ? 0 : 1;
}

// Lets the program run until `done`; a probe that waits longer than this has lost its window.
void runUntil(const std::function<bool()> &done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "start_probe: no frame came\n");
      std::exit(1);
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
}

// Starts the program as its main() does and reports its window's first frame.
int startWindow(int argc, char *argv[], bool withPictures, bool press) {
  report("main_entered", nanoseconds(Clock::now()));
  Program program(argc, argv, withPictures ? Form1::builtInPicture : Form1::noPicture);
  report("window_built", nanoseconds(Clock::now()));
  Form1 &window = program.window();
  FrameWatch watch(window);
  window.show();
  runUntil([&] { return watch.frames() > 0; });
  report("first_frame", nanoseconds(watch.lastFrame()));
  if (!press) return 0;

  std::fflush(stdout);

  // A whole test at the easy level: "Ok", the level, then "ввод" eleven times (the first shows
  // question 1, the last ends the test). For each press of "ввод": the handler's own time, from
  // the button's release to the end of its click handlers; the time from the click to the first
  // frame after the handler; and, once the window is idle, how many frames followed the handler.
  // (The button itself repaints at once when pressed and when released, before its handler runs:
  // those frames are the toolkit's feedback under the pointer, not the handler's.)
  QAbstractButton &enter = *static_cast<QAbstractButton *>(window.widget(Command2));
  Clock::time_point released, handled;
  int framesWhenHandled = 0;
  QObject::connect(&enter, &QAbstractButton::released, [&] { released = Clock::now(); });
  QObject::connect(&enter, &QAbstractButton::clicked, [&] {  // connected after the program's own handler
    handled = Clock::now();
    framesWhenHandled = watch.frames();
  });

  const auto click = [&](Control control) {
    const QWidget *target = window.widget(control);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(&window, target->rect().center()));
  };
  const auto settle = [&] { QTest::qWait(50); };
  click(Command3);
  settle();
  click(levelButton(Level::Easy));
  settle();
  for (int press = 0; press <= QuestionsPerTest; ++press) {
    const auto clicked = Clock::now();
    handled = {};
    click(Command2);
    if (handled == Clock::time_point{}) {
      std::fprintf(stderr, "start_probe: the click missed \"ввод\"\n");
      return 1;
    }
    runUntil([&] { return watch.frames() > framesWhenHandled; });
    const auto frame = watch.lastFrame();
    settle();
    report("handler_ns", nanoseconds(handled - released));
    report("press_to_frame_ns", nanoseconds(frame - clicked));
    report("frames_after_handler", watch.frames() - framesWhenHandled);
  }
  return 0;
}
}  // namespace

int main(int argc, char *argv[]) {
  const char *mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "decode") == 0) return decodeAsTheProgramDoes();
  if (std::strcmp(mode, "decode-floor") == 0)
    return decodeFloor(argc > 2 ? std::max(1, std::atoi(argv[2])) : 1, argc > 3 && std::strcmp(argv[3], "fresh") == 0);
  if (std::strcmp(mode, "window") == 0) return startWindow(argc, argv, true, false);
  if (std::strcmp(mode, "bare") == 0) return startWindow(argc, argv, false, false);
  if (std::strcmp(mode, "press") == 0) return startWindow(argc, argv, true, true);
  std::fprintf(stderr, "usage: start_probe window|bare|press|decode|decode-floor THREADS [fresh]\n");
  return 2;
}
