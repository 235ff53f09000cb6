#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kolebaniya-i-volny"));
  QApplication::setDesktopFileName(QStringLiteral("kolebaniya-i-volny"));
  Form1 window;
  window.show();
  return QApplication::exec();
}
