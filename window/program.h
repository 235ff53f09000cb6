#pragma once

#include "form1.h"
#include "window_pictures.h"

#include <QApplication>

// The program as it starts. Decoding the pictures is the longest part of the start, so it begins
// first, for a screen of one device pixel per pixel, and runs while the toolkit connects to the
// screen and the window builds its controls; a screen of another ratio gets its pictures decoded
// again once the window knows it.
class Program {
public:
  Program(int &argc, char **argv, const Form1::PictureSource &pictures = Form1::builtInPicture);

  Form1 &window() { return m_window; }

private:
  WindowPictures m_pictures;  // first, so that it is under way before the others are made
  QApplication m_application;
  Form1 m_window;
};
