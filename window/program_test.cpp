#include "picture_box.h"
#include "program.h"
#include "pupil.h"
#include "window_description.h"

#include <QScreen>
#include <QTest>

// The program as it starts: its pictures begin decoding before the toolkit knows the screen, for
// one device pixel per pixel. CTest runs this once as it is and once with QT_SCALE_FACTOR=2.
// Either way every picture control holds its picture at its size in the screen's device pixels,
// and the window shows a picture pixel for pixel, with no rescaling on the way.
class ProgramTest : public QObject {
  Q_OBJECT

public:
  explicit ProgramTest(Program &program) : m_program(program) {}

private Q_SLOTS:
  void everyPictureIsHeldAtTheScreensSize() {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(ratio, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    int pictures = 0;
    for (const ControlDescription &d : WindowDescription::controls()) {
      if (d.look != Look::StretchedBoxed) continue;
      const auto *box = static_cast<const PictureBox *>(m_program.window().widget(d.control));
      QCOMPARE(box->picture().size(), box->size() * ratio);
      QCOMPARE(box->picture().devicePixelRatio(), ratio);
      ++pictures;
    }
    QCOMPARE(pictures, 39);
  }

  void theShownPictureIsDrawnPixelForPixel() {
    Form1 &window = m_program.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *title = static_cast<PictureBox *>(window.widget(image(1)));
    const QImage shot = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &picture = title->picture();
    QCOMPARE(shot.size(), picture.size());
    // Inside the border (and the pixel its line may reach at a fractional position) every pixel is
    // the decoded one.
    const int border = 2 * static_cast<int>(picture.devicePixelRatio());
    for (int y = border; y < picture.height() - border; ++y)
      for (int x = border; x < picture.width() - border; ++x)
        if (shot.pixel(x, y) != picture.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
  }

  // The window the program opens is the whole window: a test can be taken to its grade, and
  // through all of it every picture stays the one decoded at the start, never decoded again,
  // converted or copied.
  void aTestCanBeTakenToTheEnd() {
    Form1 &window = m_program.window();
    const auto pictureMemory = [&] {
      std::vector<const uchar *> memory;
      for (int n = 1; n <= 39; ++n)
        memory.push_back(static_cast<const PictureBox *>(window.widget(image(n)))->picture().constBits());
      return memory;
    };
    const std::vector<const uchar *> atStart = pictureMemory();
    Pupil pupil(window);
    pupil.run(QStringLiteral("ok hard go A go B go C go D go A go B go C go D go A go B go grade"));
    QCOMPARE(pupil.expected.phase(), TestPhase::GradeShown);
    pupil.run(QStringLiteral("ok"));
    QVERIFY(pictureMemory() == atStart);
  }

private:
  Program &m_program;
};

int main(int argc, char *argv[]) {
  Program program(argc, argv);
  ProgramTest test(program);
  return QTest::qExec(&test, argc, argv);
}

#include "program_test.moc"
