#pragma once

#include "control_operations.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Test double of the window: keeps the last setting of every property, a log of all settings in
// order, and which option buttons are selected. Selecting a button releases the others of its
// group, as the window does; the flow itself never selects.
class RecordingControls : public ControlOperations {
public:
  enum class Property { Caption, Visible, Enabled, BackColor };
  struct Setting {
    Control control;
    Property property;
  };

  void setCaption(Control control, std::string_view text) override {
    m_caption[control] = std::string(text);
    m_log.push_back({control, Property::Caption});
  }
  void setVisible(Control control, bool visible) override {
    m_visible[control] = visible;
    m_log.push_back({control, Property::Visible});
  }
  void setEnabled(Control control, bool enabled) override {
    m_enabled[control] = enabled;
    m_log.push_back({control, Property::Enabled});
  }
  void setBackColor(Control control, Rgb color) override {
    m_backColor[control] = color;
    m_log.push_back({control, Property::BackColor});
  }
  bool value(Control optionButton) const override { return m_selected.contains(optionButton); }

  // Option1 to Option3 are one group, Option4 to Option7 another.
  void select(Control optionButton) {
    const bool levelGroup = optionButton.number <= 3;
    std::erase_if(m_selected, [&](Control c) { return (c.number <= 3) == levelGroup; });
    m_selected.insert(optionButton);
  }

  // Last setting made, or the fallback when the flow never made one.
  bool visible(Control control, bool fallback = false) const { return lookup(m_visible, control, fallback); }
  bool enabled(Control control, bool fallback = true) const { return lookup(m_enabled, control, fallback); }
  std::string caption(Control control) const { return lookup(m_caption, control, std::string()); }
  Rgb backColor(Control control) const { return lookup(m_backColor, control, NeutralColor); }

  const std::vector<Setting> &log() const { return m_log; }
  void clearLog() { m_log.clear(); }

private:
  template <typename Map, typename Value> static Value lookup(const Map &map, Control control, Value fallback) {
    const auto found = map.find(control);
    return found == map.end() ? fallback : found->second;
  }

  std::map<Control, bool> m_visible;
  std::map<Control, bool> m_enabled;
  std::map<Control, std::string> m_caption;
  std::map<Control, Rgb> m_backColor;
  std::set<Control> m_selected;
  std::vector<Setting> m_log;
};
