#pragma once

#include "test_state.h"
#include "widget_controls.h"
#include "window_pictures.h"

#include <QString>
#include <QWidget>


// The program's one window, built from the window description. It owns the test state, binds
// the clicks of its buttons to the test flow and lends the flow its controls.
class Form1 : public QWidget {
public:
  // Where each picture control finds its JPEG.
  using PictureSource = WindowPictures::Source;
  // The pictures built into the program.
  static QString builtInPicture(Control picture);
  // No pictures at all: every picture control stays an empty box. The bare window, for measuring
  // what the pictures add to the start.
  static QString noPicture(Control) { return {}; }

  explicit Form1(const PictureSource &pictures = builtInPicture, QWidget *parent = nullptr);
  // With pictures whose decoding began before the window: they are used when they were decoded
  // for this screen's device pixel ratio, and decoded anew for it when not.
  explicit Form1(WindowPictures pictures, QWidget *parent = nullptr);

  // The device pixel ratio the window's pictures are decoded for.
  static qreal screenDevicePixelRatio();

  // The widget that shows a control of the description.
  QWidget *widget(Control control) const { return m_controls.widget(control); }
  const TestState &testState() const { return m_state; }

private:
  void buildControls();
  void placePictures(WindowPictures &pictures);
  void bindEvents();

  TestState m_state;
  WidgetControls m_controls;
};
