#pragma once

#include "level.h"

#include <compare>
#include <cstdint>
#include <string>

// The kinds of control the window holds; each kind numbers its controls from 1.
enum class ControlKind { Command, Option, Frame, Label, Image };

// A control of the window, named as the window description names it ("Label6", "Image39").
struct Control {
  ControlKind kind;
  int number;

  friend constexpr auto operator<=>(const Control &, const Control &) = default;
};

// "Command2", "Image39": the control's name in the window description.
std::string nameOf(Control control);

constexpr Control command(int n) { return {ControlKind::Command, n}; }
constexpr Control option(int n) { return {ControlKind::Option, n}; }
constexpr Control frame(int n) { return {ControlKind::Frame, n}; }
constexpr Control label(int n) { return {ControlKind::Label, n}; }
constexpr Control image(int n) { return {ControlKind::Image, n}; }

inline constexpr Control Command1 = command(1);  // "оценка"
inline constexpr Control Command2 = command(2);  // "начать", later "ввод"
inline constexpr Control Command3 = command(3);  // "Ok"
inline constexpr Control Frame1 = frame(1);      // the level choice
inline constexpr Control Frame2 = frame(2);      // the question
inline constexpr Control Frame3 = frame(3);      // the answers
inline constexpr Control Label1 = label(1);      // the question text
inline constexpr Control TitlePicture = image(1);
inline constexpr Control EndPicture = image(39);

// Progress tile of question n (1 to 10): Label6 to Label15.
constexpr Control progressTile(int n) { return label(5 + n); }
// Easy: Option1, Medium: Option2, Hard: Option3.
constexpr Control levelButton(Level level) { return option(1 + indexOf(level)); }
// Easy: Image2, Medium: Image3, Hard: Image4.
constexpr Control levelPicture(Level level) { return image(2 + indexOf(level)); }
// A: Option4 up to D: Option7.
constexpr Control answerButton(AnswerLetter letter) { return option(4 + indexOf(letter)); }
// A: Label2 up to D: Label5.
constexpr Control answerLabel(AnswerLetter letter) { return label(2 + indexOf(letter)); }

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;

  friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb NeutralColor{213, 214, 223};  // a tile not yet judged
inline constexpr Rgb CorrectColor{0, 128, 0};      // a tile answered right
inline constexpr Rgb WrongColor{192, 0, 0};        // a tile answered wrong or not at all
