#include "widget_controls.h"

#include "label_box.h"

#include <QAbstractButton>

namespace {
[[noreturn]] void unsupported(const char *property, Control control) {
  // The control has no such property: a fault of the program, which ends it like any toolkit error.
  qFatal("%s is not a property of control kind %d number %d", property, static_cast<int>(control.kind), control.number);
}
}  // namespace

QWidget *WidgetControls::widget(Control control) const {
  const auto found = m_widgets.find(control);
  if (found == m_widgets.end()) unsupported("no control", control);
  return found->second;
}

QAbstractButton *WidgetControls::button(Control control) const {
  auto *button = qobject_cast<QAbstractButton *>(widget(control));
  if (!button) unsupported("Click", control);
  return button;
}

void WidgetControls::setCaption(Control control, std::string_view text) {
  const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (control.kind == ControlKind::Command)
    button(control)->setText(caption);
  else if (auto *label = dynamic_cast<LabelBox *>(widget(control)))
    label->setText(caption);
  else
    unsupported("Caption", control);
}

void WidgetControls::setVisible(Control control, bool visible) { widget(control)->setVisible(visible); }

void WidgetControls::setEnabled(Control control, bool enabled) { widget(control)->setEnabled(enabled); }

void WidgetControls::setBackColor(Control control, Rgb color) {
  auto *label = dynamic_cast<LabelBox *>(widget(control));
  if (!label) unsupported("BackColor", control);
  label->setBackColor(QColor(color.red, color.green, color.blue));
}

bool WidgetControls::value(Control optionButton) const {
  if (optionButton.kind != ControlKind::Option) unsupported("Value", optionButton);
  return button(optionButton)->isChecked();
}
