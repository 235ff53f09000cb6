/*
 * Models the window from its clicks alone and compares a real window with that model. click() asks
 * canClick, which reads the phase and isShown, and then moves the phase, level, selected letter,
 * question number, score and per-tile judgements. differences() turns these into what every
 * control must show, and a Comparison gathers one line for each mismatch. controlAt hit-tests the
 * window description against the modelled visibility, while brokenRules checks rules on the window
 * alone, with no model.
 */
#include "expected_window.h"

#include "grade_table.h"
#include "question_bank.h"
#include "window_description.h"

namespace {
// An unassigned variable prints as "empty", so a message tells it apart from one holding 0.
std::string tallyText(const Tally &t) { return t ? std::to_string(*t) : std::string("empty"); }

// Each value is followed by a space, so the mismatch line in state() puts "not" straight after the
// last value.
std::string stateText(const TestState &s) {
  std::string text;
  for (const Tally *t : {&s.easyCounter, &s.mediumCounter, &s.hardCounter, &s.easyScore, &s.mediumScore, &s.hardScore})
    text += tallyText(*t) + ' ';
  return text;
}

std::string colorText(Rgb c) {
  return std::to_string(c.red) + ',' + std::to_string(c.green) + ',' + std::to_string(c.blue);
}

// Collects the differences between what controls show and what they must show.
class Comparison {
public:
  explicit Comparison(const WindowView &window) : m_window(window) {}

  void shown(Control c, bool expected) {
    if (m_window.isShown(c) != expected)
      m_lines.push_back(nameOf(c) + (expected ? " should be shown" : " should be hidden"));
  }
  void enabled(Control c, bool expected) {
    if (m_window.isEnabled(c) != expected)
      m_lines.push_back(nameOf(c) + (expected ? " should be enabled" : " should be disabled"));
  }
  void shownAndEnabled(Control c, bool isShown, bool isEnabled) {
    shown(c, isShown);
    enabled(c, isEnabled);
  }
  void caption(Control c, std::string_view expected) {
    const std::string actual = m_window.caption(c);
    if (actual != expected)
      m_lines.push_back(nameOf(c) + " reads \"" + actual + "\", not \"" + std::string(expected) + '"');
  }
  void backColor(Control c, Rgb expected) {
    const Rgb actual = m_window.backColor(c);
    if (actual != expected)
      m_lines.push_back(nameOf(c) + " has the colour " + colorText(actual) + ", not " + colorText(expected));
  }
  void selected(Control c, bool expected) {
    if (m_window.isSelected(c) != expected)
      m_lines.push_back(nameOf(c) + (expected ? " should be selected" : " should not be selected"));
  }
  void pictureSeen(Control expected) {
    const Control seen = m_window.pictureSeen();
    if (seen != expected) m_lines.push_back(nameOf(expected) + " should be the picture seen, not " + nameOf(seen));
  }
  void state(const TestState &expected) {
    if (m_window.testState() != expected)
      m_lines.push_back("counters and scores are " + stateText(m_window.testState()) + "not " + stateText(expected));
  }
  std::vector<std::string> lines() const { return m_lines; }

private:
  const WindowView &m_window;
  std::vector<std::string> m_lines;
};
}  // namespace

bool ExpectedWindow::isShown(Control c) const {
  using enum TestPhase;
  // "Ok" shows only before a test and on the grade; the other two buttons show in exactly the
  // remaining phases.
  if (c == Command3) return m_phase == Start || m_phase == GradeShown;
  if (c == Command1 || c == Command2) return m_phase != Start && m_phase != GradeShown;
  // Of what can lie over a button, only "Ok" is ever hidden; frames, their buttons and labels
  // are always shown, and no picture or tile lies over a button.
  return true;
}

bool ExpectedWindow::canClick(Control c) const {
  using enum TestPhase;
  // A hidden control takes no click. Of the shown controls, "Ok" always takes one, Command2 takes
  // one only before or during answering, and Command1 only after the test has ended. Options 1 to
  // 3 take one only while choosing, and options from 4 on only while answering.
  if (!isShown(c)) return false;
  if (c == Command3) return true;
  if (c == Command2) return m_phase == LevelChosen || m_phase == Answering;
  if (c == Command1) return m_phase == TestEnded;
  if (c.kind == ControlKind::Option)
    return c.number <= 3 ? m_phase == ChoosingLevel || m_phase == LevelChosen : m_phase == Answering;
  return false;
}

bool ExpectedWindow::click(Control c) {
  using enum TestPhase;
  if (!canClick(c)) return false;
  // "Ok" keeps the level and the selected letter, so a letter chosen in one test is still selected
  // when the next test begins.
  if (c == Command3) {
    m_phase = ChoosingLevel;
    m_score = 0;
  } else if (c.kind == ControlKind::Option && c.number <= 3) {
    m_level = static_cast<Level>(c.number - 1);
    m_levelEverChosen = true;
    m_phase = LevelChosen;
  } else if (c.kind == ControlKind::Option) {
    // Answer options follow the three level options, so option 4 becomes the letter of underlying
    // value 0.
    m_letter = static_cast<AnswerLetter>(c.number - 4);
  } else if (c == Command2 && m_phase == LevelChosen) {
    m_phase = Answering;
    m_question = 1;
    m_judged = {};
  } else if (c == Command2) {
    judgeQuestion();
    if (m_question == QuestionsPerTest)
      m_phase = TestEnded;
    else
      ++m_question;
  } else if (c == Command1) {
    m_phase = GradeShown;
  }
  return true;
}

void ExpectedWindow::judgeQuestion() {
  // With no letter selected, the empty m_letter equals no correct letter, so the question counts
  // as wrong.
  const bool right = m_letter == QuestionBank::question(*m_level, m_question).correctLetter;
  m_judged[static_cast<std::size_t>(m_question - 1)] = right;
  if (right) ++m_score;
}

TestState ExpectedWindow::expectedState() const {
  using enum TestPhase;
  // Worked out from the phase alone: counters become 0 once any level is chosen, and scores once
  // "Ok" is clicked. Answering question 3 sets the chosen counter to 3, and an ended test sets it
  // to QuestionsPerTest + 1. On the grade the counter is 0 again while the score remains.
  TestState s;
  if (m_levelEverChosen)
    for (Level l : AllLevels) s.counter(l) = 0;
  if (m_phase != Start)
    for (Level l : AllLevels) s.score(l) = 0;
  if (m_phase == Answering || m_phase == TestEnded)
    s.counter(*m_level) = static_cast<std::int16_t>(m_phase == Answering ? m_question : QuestionsPerTest + 1);
  if (m_phase == Answering || m_phase == TestEnded || m_phase == GradeShown)
    s.score(*m_level) = static_cast<std::int16_t>(m_score);
  return s;
}

std::vector<std::string> ExpectedWindow::differences(const WindowView &window) const {
  using enum TestPhase;
  const TestPhase p = m_phase;
  const bool inTest = p == Answering || p == TestEnded;
  Comparison check(window);

  // Command1 must be enabled on the grade too, though it is hidden there; Command2 reads "ввод"
  // from the first question on.
  check.shownAndEnabled(Command3, p == Start || p == GradeShown, true);
  check.shown(Command1, p != Start && p != GradeShown);
  check.enabled(Command1, p == TestEnded || p == GradeShown);
  check.shownAndEnabled(Command2, p != Start && p != GradeShown, p == LevelChosen || p == Answering);
  check.caption(Command2, p == Answering || p == TestEnded || p == GradeShown ? "ввод" : "начать");
  check.caption(Command1, "оценка");
  check.caption(Command3, "Ok");

  const bool choosing = p == ChoosingLevel || p == LevelChosen;
  for (Control c : {Frame1, option(1), option(2), option(3)}) check.shownAndEnabled(c, true, choosing);
  // The level selection follows m_level in every phase, since a choice is never undone.
  for (Level l : AllLevels) check.selected(levelButton(l), m_level == l);
  for (Control c : {Frame2, Frame3}) check.shownAndEnabled(c, true, p == Answering);
  for (AnswerLetter a : AllAnswerLetters) {
    check.shownAndEnabled(answerButton(a), true, p == Answering);
    check.selected(answerButton(a), m_letter == a);
  }

  const Question *shown = p == Answering ? &QuestionBank::question(*m_level, m_question) : nullptr;
  check.caption(Label1, shown ? shown->questionText : "");
  for (AnswerLetter a : AllAnswerLetters) check.caption(answerLabel(a), shown ? shown->answerText(a) : "");

  // While answering question 3, tiles 1 to 3 are shown: 1 and 2 in their judged colours, 3 still
  // neutral. Outside a test every tile is neutral, though m_judged keeps the last results.
  const int tilesShown = p == Answering ? m_question : p == TestEnded ? QuestionsPerTest : 0;
  for (int n = 1; n <= QuestionsPerTest; ++n) {
    check.shown(progressTile(n), n <= tilesShown);
    const auto judged = inTest ? m_judged[static_cast<std::size_t>(n - 1)] : std::nullopt;
    check.backColor(progressTile(n), !judged ? NeutralColor : *judged ? CorrectColor : WrongColor);
  }
  check.shown(label(16), true);

  check.shown(TitlePicture, true);
  for (Level l : AllLevels) check.shown(levelPicture(l), (p == LevelChosen || inTest) && m_level == l);
  // Question pictures pile up, each shown from its own question on, and pictureSeen below names
  // which one must be on top.
  for (const Question &q : QuestionBank::all())
    check.shown(q.picture, inTest && q.level == m_level && (p == TestEnded || q.number <= m_question));
  // On the grade, the Two picture is always shown beneath the one earned.
  const Grade grade = p == GradeShown ? GradeTable::gradeFor(*m_level, m_score) : Grade::Two;
  for (Grade g : {Grade::Two, Grade::Three, Grade::Four, Grade::Five})
    check.shown(gradePicture(g), p == GradeShown && (g == Grade::Two || g == grade));
  check.shown(EndPicture, p == TestEnded);

  Control seen = TitlePicture;
  if (p == LevelChosen) seen = levelPicture(*m_level);
  if (p == Answering) seen = shown->picture;
  if (p == TestEnded) seen = EndPicture;
  if (p == GradeShown) seen = gradePicture(grade);
  check.pictureSeen(seen);

  check.state(expectedState());
  return check.lines();
}

std::optional<Control> ExpectedWindow::controlAt(int x, int y) const {
  // Twips become pixels field by field by integer division, as when the window is built; the box
  // is half-open on its right and bottom.
  const auto contains = [&](const ControlDescription &d, int originX, int originY) {
    const int px = WindowDescription::TwipsPerPixel;
    const int left = originX + d.left / px, top = originY + d.top / px;
    return x >= left && x < left + d.width / px && y >= top && y < top + d.height / px;
  };
  std::optional<Control> found;
  // The description lists each control above those after it, so the first shown top-level control
  // holding the point is the top one; a hidden control lets the click through.
  for (const ControlDescription &d : WindowDescription::controls()) {
    if (!d.container && isShown(d.control) && contains(d, 0, 0)) {
      found = d.control;
      break;
    }
  }
  // A click on a frame reaches a shown control it holds, measured from the frame's own pixel
  // corner, or else the frame itself.
  if (!found || found->kind != ControlKind::Frame) return found;
  const ControlDescription &frame = WindowDescription::control(*found);
  const int px = WindowDescription::TwipsPerPixel;
  for (const ControlDescription &d : WindowDescription::controls())
    if (d.container == *found && isShown(d.control) && contains(d, frame.left / px, frame.top / px)) return d.control;
  return found;
}

// Rules that must hold in every state, read off the window alone.
std::vector<std::string> brokenRules(const WindowView &window) {
  std::vector<std::string> broken;
  const TestState &state = window.testState();
  int running = 0;
  for (Level level : AllLevels) {
    const int counter = numberIn(state.counter(level));
    const int score = numberIn(state.score(level));
    const bool chosen = window.isSelected(levelButton(level));
    if ((counter != 0 || score != 0) && !chosen) broken.push_back("a level not chosen has a counter or score");
    // A counter of 3 requires tiles 1 and 2 coloured, tile 3 neutral, and tiles 1 to 3 shown with
    // the rest hidden.
    if (counter == 0) continue;
    ++running;
    int green = 0;
    for (int n = 1; n <= QuestionsPerTest; ++n) {
      const Rgb color = window.backColor(progressTile(n));
      green += color == CorrectColor;
      const bool judged = n < counter;
      if (judged && color != CorrectColor && color != WrongColor) broken.push_back("a judged tile is neutral");
      if (!judged && color != NeutralColor) broken.push_back("a tile not yet judged is coloured");
      if (window.isShown(progressTile(n)) != (n <= counter)) broken.push_back("a tile is shown out of turn");
    }
    if (green != score) broken.push_back("the score is not the number of green tiles");
  }
  if (running > 1) broken.push_back("more than one counter runs");

  // The Two picture together with "Ok" marks the grade phase.
  const bool graded = window.isShown(Command3) && window.isShown(gradePicture(Grade::Two));
  if (graded) {
    // The selected level option names the level taken; the last level is taken when neither of the
    // first two is selected.
    const Level taken = window.isSelected(option(1))   ? Level::Easy
                        : window.isSelected(option(2)) ? Level::Medium
                                                       : Level::Hard;
    if (window.pictureSeen() != gradePicture(GradeTable::gradeFor(taken, numberIn(state.score(taken)))))
      broken.push_back("the grade seen is not the grade earned");
  }
  return broken;
}
