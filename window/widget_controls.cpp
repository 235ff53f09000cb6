/*
 * Maps each control to the widget registered for it with add. Every operation finds its widget
 * through widget(). Some operations further check the control's kind or the widget's type, and any
 * failed lookup or check ends the program through unsupported.
 */
#include "widget_controls.h"

#include "label_box.h"

#include <QAbstractButton>

namespace {
[[noreturn]] void unsupported(const char *what, Control control) {
  // Asking a control for what it does not have is a fault of the program, which ends it like any
  // toolkit error.
  qFatal("%s has no %s", nameOf(control).c_str(), what);
}
}  // namespace

QWidget *WidgetControls::widget(Control control) const {
  const auto found = m_widgets.find(control);
  // unsupported never returns, so found is dereferenced only when the control was registered.
  if (found == m_widgets.end()) unsupported("place in the window", control);
  return found->second;
}

QAbstractButton *WidgetControls::button(Control control) const {
  auto *button = qobject_cast<QAbstractButton *>(widget(control));
  if (!button) unsupported("click", control);
  return button;
}

void WidgetControls::setCaption(Control control, std::string_view text) {
  const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Commands show their caption as button text. Other controls need a LabelBox, so a frame or an
  // option button ends the program.
  if (control.kind == ControlKind::Command)
    button(control)->setText(caption);
  else if (auto *label = dynamic_cast<LabelBox *>(widget(control)))
    label->setText(caption);
  else
    unsupported("caption", control);
}

// Showing, hiding, enabling and disabling need no type check and work on any registered widget.
void WidgetControls::setVisible(Control control, bool visible) { widget(control)->setVisible(visible); }

void WidgetControls::setEnabled(Control control, bool enabled) { widget(control)->setEnabled(enabled); }

void WidgetControls::setBackColor(Control control, Rgb color) {
  auto *label = dynamic_cast<LabelBox *>(widget(control));
  if (!label) unsupported("back colour", control);
  label->setBackColor(QColor(color.red, color.green, color.blue));
}

bool WidgetControls::value(Control optionButton) const {
  // The kind is checked first, because a command is also a QAbstractButton and would otherwise
  // pass.
  if (optionButton.kind != ControlKind::Option) unsupported("value", optionButton);
  return button(optionButton)->isChecked();
}
