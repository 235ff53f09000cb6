#include "program.h"

Program::Program(int &argc, char **argv, const Form1::PictureSource &pictures)
    : m_pictures(pictures, 1.0), m_application(argc, argv), m_window(std::move(m_pictures)) {
  // Named before the window is first shown, when the window system learns the names.
  QApplication::setApplicationName(QStringLiteral("kolebaniya-i-volny"));
  QApplication::setDesktopFileName(QStringLiteral("kolebaniya-i-volny"));
}
