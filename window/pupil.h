#pragma once

#include "expected_window.h"
#include "form1.h"
#include "form_view.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

// A pupil at the real window: every step is a mouse click at a point of the window, routed by
// the toolkit's own hit-testing, with the expected window following along. The window is shown
// when the pupil sits down at it.
struct Pupil {
  // At a window of the pupil's own, with the built-in pictures unless given another.
  explicit Pupil(std::unique_ptr<Form1> window = std::make_unique<Form1>());
  // At a window someone else holds.
  explicit Pupil(Form1 &window);

  // Clicks the control's middle and returns what differs from the expected window afterwards.
  QStringList click(Control control);
  QStringList clickAtPoint(QPoint point);
  QStringList differences() const;

  // Runs a script of clicks ("ok", "easy", "medium", "hard", "go", "A" to "D", "grade") and
  // fails at the first click after which the window differs from what it must show.
  void run(const QString &script);
  static Control controlNamed(const QString &word);

  std::unique_ptr<Form1> owned;
  Form1 &form;
  FormView view{form};
  ExpectedWindow expected;
};
