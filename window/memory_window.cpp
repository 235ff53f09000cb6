/*
 * Keeps each control's visibility, enabled and selected flags, back colour and caption in one
 * vector indexed by kind and number, so the window can be driven without widgets. The constructor
 * fills it from the window description and then runs PrepareWindow. Setters change single entries.
 * click applies the option-button rule and calls any bound handler with the shared test state. key
 * flattens every entry and the six tallies into a string.
 */
#include "memory_window.h"

#include "event_binding.h"
#include "prepare_window.h"
#include "window_description.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Controls by kind, each numbered from 1: where a kind's first control sits in the index.
constexpr int Offsets[] = {0, 3, 10, 13, 29};  // Command, Option, Frame, Label, Image
// Three commands, seven options, three frames, 16 labels and 39 images: 29 + 39 = 68.
constexpr int ControlCount = 68;

// Example: option 2 sits at 3 + 2 - 1 = 4, and image 39 at 29 + 39 - 1 = 67, the last slot.
int indexOf(Control c) { return Offsets[static_cast<int>(c.kind)] + c.number - 1; }
}  // namespace

MemoryWindow::MemoryWindow() : m_controls(ControlCount) {
  // Every described control starts visible, enabled and unselected; one with no back colour gets a
  // default Rgb, and one outside any frame gets container -1.
  for (const ControlDescription &d : WindowDescription::controls())
    m_controls[static_cast<std::size_t>(indexOf(d.control))] = {d.control,
                                                                d.container ? indexOf(*d.container) : -1,
                                                                true,
                                                                true,
                                                                false,
                                                                d.backColor.value_or(Rgb{}),
                                                                std::string(d.caption)};
  // Run last, so the Load's hiding and disabling land on top of the described defaults.
  PrepareWindow(*this);
}

MemoryWindow::Properties &MemoryWindow::at(Control control) {
  return m_controls.at(static_cast<std::size_t>(indexOf(control)));
}

const MemoryWindow::Properties &MemoryWindow::at(Control control) const {
  return m_controls.at(static_cast<std::size_t>(indexOf(control)));
}

bool MemoryWindow::click(Control control) {
  if (!isShown(control) || !isEnabled(control)) return false;
  if (control.kind == ControlKind::Option) {
    // Selecting releases the others of the frame, before the click is reported.
    for (Properties &p : m_controls)
      if (p.control.kind == ControlKind::Option && p.container == at(control).container) p.selected = false;
    at(control).selected = true;
  }
  // A control with no bound handler still counts as clicked.
  if (const ClickHandler handler = clickHandler(control)) handler(m_state, *this);
  return true;
}

std::string MemoryWindow::key() const {
  std::string key;
  for (const Properties &p : m_controls) {
    // Bit 0 is visible, bit 1 enabled, bit 2 selected: a visible, enabled, unselected control
    // gives 3.
    key += static_cast<char>(p.visible | p.enabled << 1 | p.selected << 2);
    key +=
        {static_cast<char>(p.backColor.red), static_cast<char>(p.backColor.green), static_cast<char>(p.backColor.blue)};
    key += p.caption;
    // The terminator keeps one caption's end from running into the next control's flags.
    key += '\0';
  }
  // A presence byte before each value tells an empty tally from one holding 0.
  for (const Tally *t : {&m_state.easyCounter, &m_state.mediumCounter, &m_state.hardCounter, &m_state.easyScore,
                         &m_state.mediumScore, &m_state.hardScore})
    key += {static_cast<char>(t->has_value()), static_cast<char>(t->value_or(0))};
  return key;
}

void MemoryWindow::setCaption(Control control, std::string_view text) {
  if (control.kind != ControlKind::Command && control.kind != ControlKind::Label)
    throw std::logic_error(nameOf(control) + " has no caption to set");
  at(control).caption = std::string(text);
}

void MemoryWindow::setVisible(Control control, bool visible) { at(control).visible = visible; }

void MemoryWindow::setEnabled(Control control, bool enabled) { at(control).enabled = enabled; }

void MemoryWindow::setBackColor(Control control, Rgb color) {
  if (control.kind != ControlKind::Label) throw std::logic_error(nameOf(control) + " has no back colour to set");
  at(control).backColor = color;
}

bool MemoryWindow::value(Control optionButton) const {
  if (optionButton.kind != ControlKind::Option) throw std::logic_error(nameOf(optionButton) + " has no value");
  return at(optionButton).selected;
}

bool MemoryWindow::isShown(Control control) const {
  const Properties &p = at(control);
  // Only the control and the frame directly holding it are checked.
  return p.visible && (p.container < 0 || m_controls[static_cast<std::size_t>(p.container)].visible);
}

bool MemoryWindow::isEnabled(Control control) const {
  const Properties &p = at(control);
  return p.enabled && (p.container < 0 || m_controls[static_cast<std::size_t>(p.container)].enabled);
}

std::string MemoryWindow::caption(Control control) const { return at(control).caption; }

Rgb MemoryWindow::backColor(Control label) const { return at(label).backColor; }

Control MemoryWindow::pictureSeen() const {
  for (int n = 39; n >= 1; --n)
    if (isShown(image(n))) return image(n);
  // Returned when none of the 39 pictures is shown.
  return Control{ControlKind::Image, 0};
}
