// How long the window takes to build (all 39 pictures decoded at the size they are shown) and to
// be first painted, and what the process holds in memory afterwards. Run it headless:
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench [rounds]

#include "form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Resident memory of this process, in KiB, as the kernel reports it.
long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}
}  // namespace

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

  std::vector<double> build, firstPaint;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    Form1 form;
    build.push_back(timer.nsecsElapsed() / 1e6);
    form.grab();  // paints every shown control once, as the first show does
    firstPaint.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::printf("rounds: %d\n", rounds);
  std::printf("window built, pictures decoded: median %.1f ms\n", median(build));
  std::printf("built and first painted:        median %.1f ms\n", median(firstPaint));
  std::printf("resident memory afterwards:     %ld KiB\n", residentKiB());
  return 0;
}
