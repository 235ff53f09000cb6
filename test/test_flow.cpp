#include "test_flow.h"

#include "question_bank.h"

namespace {
constexpr int EndOfTest = QuestionsPerTest + 1;
constexpr std::array<Control, 3> LevelButtons{levelButton(Level::Easy), levelButton(Level::Medium),
                                              levelButton(Level::Hard)};
constexpr std::array<Control, 4> AnswerButtons{answerButton(AnswerLetter::A), answerButton(AnswerLetter::B),
                                               answerButton(AnswerLetter::C), answerButton(AnswerLetter::D)};
constexpr int FirstTile = 1;
constexpr int FirstHiddenPicture = 2;  // the title picture is never touched
constexpr int LastPicture = 39;

void setEnabled(ControlOperations &controls, std::span<const Control> group, bool enabled) {
  for (Control control : group) controls.setEnabled(control, enabled);
}
}  // namespace

void ResetTest(TestState &state, ControlOperations &controls) {
  controls.setVisible(Command3, false);
  controls.setVisible(Command1, true);
  controls.setEnabled(Command1, false);
  // "начать" is shown, but only a level click enables it.
  controls.setVisible(Command2, true);
  controls.setCaption(Command2, "начать");
  controls.setEnabled(Frame1, true);
  setEnabled(controls, LevelButtons, true);
  for (Grade grade : {Grade::Two, Grade::Three, Grade::Four, Grade::Five})
    controls.setVisible(gradePicture(grade), false);
  for (Level level : AllLevels) state.score(level) = 0;
}

void ChooseLevel(Level level, TestState &state, ControlOperations &controls) {
  controls.setVisible(levelPicture(level), true);
  for (Level other : AllLevels)
    if (other != level) controls.setVisible(levelPicture(other), false);
  controls.setEnabled(Command2, true);
  for (Level each : AllLevels) state.counter(each) = 0;
}

void ChooseEasy(TestState &state, ControlOperations &controls) { ChooseLevel(Level::Easy, state, controls); }
void ChooseMedium(TestState &state, ControlOperations &controls) { ChooseLevel(Level::Medium, state, controls); }
void ChooseHard(TestState &state, ControlOperations &controls) { ChooseLevel(Level::Hard, state, controls); }

void NextQuestion(TestState &state, ControlOperations &controls) {
  OpenAnswerArea(controls);
  AdvanceCounter(state, controls);
  ShowQuestion(state, controls);
  for (Level level : AllLevels)
    if (numberIn(state.counter(level)) == EndOfTest) EndTest(controls);
  // Judging comes after the display, so the tenth answer is judged after the test has ended,
  // by the selection that the disabled answer buttons keep.
  for (Level level : AllLevels) {
    const int counter = numberIn(state.counter(level));
    if (counter >= 2 && counter <= EndOfTest) JudgeAnswer(level, counter, state, controls);
  }
}

void OpenAnswerArea(ControlOperations &controls) {
  controls.setEnabled(Frame1, false);
  setEnabled(controls, LevelButtons, false);
  controls.setEnabled(Frame2, true);
  controls.setEnabled(Frame3, true);
  setEnabled(controls, AnswerButtons, true);
  controls.setCaption(Command2, "ввод");
}

void AdvanceCounter(TestState &state, const ControlOperations &controls) {
  // The level is read off the level buttons at every press; no variable keeps it.
  for (Level level : AllLevels)
    if (controls.value(levelButton(level))) increase(state.counter(level));
}

void ShowQuestion(const TestState &state, ControlOperations &controls) {
  for (Level level : AllLevels) {
    const int number = numberIn(state.counter(level));
    if (number < 1 || number > QuestionsPerTest) continue;
    const Question &question = QuestionBank::question(level, number);
    // Nothing is hidden: the new picture lies above the earlier ones.
    controls.setVisible(progressTile(number), true);
    controls.setVisible(question.picture, true);
    controls.setCaption(Label1, question.questionText);
    for (AnswerLetter letter : AllAnswerLetters) controls.setCaption(answerLabel(letter), question.answerText(letter));
  }
}

void EndTest(ControlOperations &controls) {
  controls.setEnabled(Command2, false);
  controls.setEnabled(Command1, true);
  controls.setEnabled(Frame2, false);
  controls.setEnabled(Frame3, false);
  setEnabled(controls, AnswerButtons, false);
  controls.setVisible(EndPicture, true);
  controls.setCaption(Label1, "");
  for (AnswerLetter letter : AllAnswerLetters) controls.setCaption(answerLabel(letter), "");
}

void JudgeAnswer(Level level, int counter, TestState &state, ControlOperations &controls) {
  const int number = counter - 1;
  const Control keyedButton = answerButton(QuestionBank::question(level, number).correctLetter);
  // No letter selected at all counts as wrong, like any other letter.
  if (controls.value(keyedButton)) {
    controls.setBackColor(progressTile(number), CorrectColor);
    increase(state.score(level));
  } else {
    controls.setBackColor(progressTile(number), WrongColor);
  }
}

void ShowGrade(TestState &state, ControlOperations &controls) {
  ClearTestDisplay(state, controls);
  AwardGrade(state, controls);
}

void ClearTestDisplay(TestState &state, ControlOperations &controls) {
  for (int n = FirstTile; n <= QuestionsPerTest; ++n) controls.setVisible(progressTile(n), false);
  controls.setVisible(Command1, false);
  controls.setVisible(Command2, false);
  controls.setVisible(Command3, true);
  for (int n = FirstHiddenPicture; n <= LastPicture; ++n) controls.setVisible(image(n), false);
  for (int n = FirstTile; n <= QuestionsPerTest; ++n) controls.setBackColor(progressTile(n), NeutralColor);
  for (Level level : AllLevels) state.counter(level) = 0;
}

void AwardGrade(const TestState &state, ControlOperations &controls) {
  // Every level's grade is shown, hiding none: the levels not taken earn a 2, and a higher
  // grade's picture lies above a lower one's, so the pupil sees the grade of the level taken.
  for (Grade grade : awardedGrades(state)) controls.setVisible(gradePicture(grade), true);
}

std::array<Grade, 3> awardedGrades(const TestState &state) {
  std::array<Grade, 3> grades{};
  for (Level level : AllLevels)
    grades[static_cast<std::size_t>(indexOf(level))] = GradeTable::gradeFor(level, numberIn(state.score(level)));
  return grades;
}
