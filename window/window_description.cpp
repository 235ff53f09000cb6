/*
 * Holds the whole window as compile-time tables: the form, its 68 controls in stacking order and
 * the Tab order of the focusable controls. The lookups return views of these static tables, so the
 * references and spans stay valid for the life of the program. Finding one control is a linear
 * search over the control rows.
 */
#include "window_description.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {
using enum Look;

constexpr Rgb Green{0, 128, 0};
constexpr Rgb Red{192, 0, 0};
constexpr Rgb DarkBlue{0, 0, 64};
constexpr Rgb Navy{0, 0, 128};
constexpr Rgb White{255, 255, 255};
// An empty colour means the control has no fill of its own and takes the toolkit's colour.
constexpr std::optional<Rgb> ToolkitColor;
// An empty container means the control lies directly on the window.
constexpr std::optional<Control> InForm;

// Caption, back colour, then client width and height in twips.
constexpr FormDescription Form1{"Колебания и волны", DarkBlue, 12000, 8085};

constexpr int PictureCount = 39;
// Tile n lies at left 600 + (n − 1) × 1080, so tile 10 starts at 10320 and ends at 11415.
constexpr int TileCount = 10;
constexpr int TileTop = 7200;
constexpr int TileStep = 1080;  // tiles are 1095 wide, so neighbours overlap by 15

// Every picture has the same place and size, so all of them lie one over another in the picture
// square.
constexpr ControlDescription picture(int n) {
  return {image(n), InForm, 240, 1320, 4455, 4455, "", ToolkitColor, ToolkitColor, 0, StretchedBoxed};
}

// Index 0 is left empty, so TileCaptions[n] is the caption of tile n for n from 1 to 10.
constexpr std::array<std::string_view, TileCount + 1> TileCaptions{"",  "1", "2", "3", "4", "5",
                                                                   "6", "7", "8", "9", "10"};

constexpr ControlDescription tile(int n) {
  return {progressTile(n),
          InForm,
          600 + (n - 1) * TileStep,
          TileTop,
          1095,
          375,
          TileCaptions[static_cast<std::size_t>(n)],
          NeutralColor,
          White,
          12,
          BoxedCentred};
}

// The literal fills rows 0 to 19, with tile 1 as the last of them. The loops then add pictures 39
// down to 5 (35 rows), tiles 10 down to 2 (9 rows) and pictures 4 down to 1 (4 rows), so 20 + 35 +
// 9 + 4 = 68 rows are filled.
constexpr std::array<ControlDescription, 68> Controls = [] {
  // clang-format off
  std::array<ControlDescription, 68> rows{{
      {command(3), InForm,   1440, 6120, 2055,  615, "Ok",     NeutralColor, ToolkitColor, 15, Graphical},
      {command(2), InForm,   2520, 6120, 2055,  615, "начать", Green,        ToolkitColor, 15, Graphical},
      {command(1), InForm,    360, 6120, 2055,  615, "оценка", Red,          ToolkitColor, 15, Graphical},
      {frame(3),   InForm,   4920, 1920, 6855, 5055, "варианты ответов", DarkBlue, Red,   12, Frame},
      {option(7),  frame(3),  120, 3960,  855,  615, "D",      NeutralColor, Navy,         18, Graphical},
      {option(6),  frame(3),  120, 3000,  855,  615, "C",      NeutralColor, Navy,         18, Graphical},
      {option(5),  frame(3),  120, 1800,  855,  615, "B",      NeutralColor, Navy,         18, Graphical},
      {option(4),  frame(3),  120,  600,  855,  615, "A",      NeutralColor, Navy,         18, Graphical},
      {label(5),   frame(3), 1080, 3840, 5655,  975, "",       NeutralColor, Navy,         15, BoxedCentred},
      {label(4),   frame(3), 1080, 2760, 5655,  975, "",       NeutralColor, Navy,         15, BoxedCentred},
      {label(3),   frame(3), 1080, 1560, 5655, 1095, "",       NeutralColor, Navy,         15, BoxedCentred},
      {label(2),   frame(3), 1080,  360, 5655, 1095, "",       NeutralColor, Navy,         15, BoxedCentred},
      {frame(2),   InForm,   4920,    0, 6855, 1815, "вопрос", DarkBlue,     Red,          12, Frame},
      {label(1),   frame(2),  120,  360, 6615, 1335, "",       NeutralColor, Navy,         18, BoxedCentred},
      {frame(1),   InForm,    240,    0, 4455,  975, "выбор уровня сложности", DarkBlue, Red, 12, Frame},
      {option(3),  frame(1), 3000,  480, 1335,  375, "сложный", NeutralColor, Navy,     9.75, Graphical},
      {option(2),  frame(1), 1560,  480, 1335,  375, "средний", NeutralColor, Navy,     9.75, Graphical},
      {option(1),  frame(1),  120,  480, 1335,  375, "простой", NeutralColor, Navy,     9.75, Graphical},
      {label(16),  InForm,   3240, 7800, 4935,  375, "Колебания и волны · тест по физике · версия 1.00", DarkBlue, ToolkitColor, 0, PlainLeft},
      tile(1),
  }};
  // clang-format on
  std::size_t next = 20;
  // Counting down puts the higher-numbered picture earlier, and so above the lower-numbered ones
  // in the stack.
  for (int n = PictureCount; n >= 5; --n) rows[next++] = picture(n);
  for (int n = TileCount; n >= 2; --n) rows[next++] = tile(n);
  // Pictures 1 to 4 come last, below every other control on the window.
  for (int n = 4; n >= 1; --n) rows[next++] = picture(n);
  return rows;
}();

// The seven options come before the three commands, and command 1 comes first among the commands.
constexpr std::array<Control, 10> FocusOrder{option(1), option(2), option(3),  option(4),  option(5),
                                             option(6), option(7), command(1), command(2), command(3)};
}  // namespace

const FormDescription &WindowDescription::form() { return Form1; }

std::span<const ControlDescription> WindowDescription::controls() { return Controls; }

// Returns the first row whose control matches; the assert stops a lookup of a control the table
// does not hold.
const ControlDescription &WindowDescription::control(Control control) {
  const auto found = std::find_if(Controls.begin(), Controls.end(),
                                  [&](const ControlDescription &row) { return row.control == control; });
  assert(found != Controls.end());
  return *found;
}

std::span<const Control> WindowDescription::focusOrder() { return FocusOrder; }
