#pragma once

#include "picture_decoding.h"
#include "test_state.h"
#include "widget_controls.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The program's one window, built from the window description. It owns the test state, binds
// the clicks of its buttons to the test flow and lends the flow its controls.
class Form1 : public QWidget {
public:
  // Where each picture control finds its JPEG.
  using PictureSource = std::function<QString(Control picture)>;
  // The pictures built into the program.
  static QString builtInPicture(Control picture);
  // No pictures at all: every picture control stays an empty box. The bare window, for measuring
  // what the pictures add to the start.
  static QString noPicture(Control) { return {}; }

  explicit Form1(const PictureSource &pictures = builtInPicture, QWidget *parent = nullptr);

  // The widget that shows a control of the description.
  QWidget *widget(Control control) const { return m_controls.widget(control); }
  const TestState &testState() const { return m_state; }

private:
  void buildControls();
  static PictureDecoding startDecoding(const PictureSource &pictures, std::vector<Control> &pictured);
  void placePictures(const std::vector<Control> &pictured, std::vector<QImage> decoded);
  void bindEvents();

  TestState m_state;
  WidgetControls m_controls;
};
