#pragma once

#include "control_operations.h"
#include "grade_table.h"
#include "level.h"
#include "test_state.h"

#include <array>

// The handlers of the window's clicks and their steps. Each acts only through the control
// operations and on the test state, in the order the steps are listed.

// "Ok": readies the next test and lets the pupil choose a level.
void ResetTest(TestState &state, ControlOperations &controls);

// A level button: shows the level's grading picture and lets the test begin.
void ChooseLevel(Level level, TestState &state, ControlOperations &controls);
void ChooseEasy(TestState &state, ControlOperations &controls);
void ChooseMedium(TestState &state, ControlOperations &controls);
void ChooseHard(TestState &state, ControlOperations &controls);

// "начать" / "ввод": shows the next question, or ends the test after the tenth, and then judges
// the answer to the question just left by the letter selected now.
void NextQuestion(TestState &state, ControlOperations &controls);
void OpenAnswerArea(ControlOperations &controls);
void AdvanceCounter(TestState &state, const ControlOperations &controls);
void ShowQuestion(const TestState &state, ControlOperations &controls);
void EndTest(ControlOperations &controls);
// Judges question counter - 1 of the level; counter is 2 to QuestionsPerTest + 1.
void JudgeAnswer(Level level, int counter, TestState &state, ControlOperations &controls);

// "оценка": clears the test off the window and shows the grade.
void ShowGrade(TestState &state, ControlOperations &controls);
void ClearTestDisplay(TestState &state, ControlOperations &controls);
void AwardGrade(const TestState &state, ControlOperations &controls);

// The grade each level's score earns, Easy, Medium, Hard. The levels not taken score 0.
std::array<Grade, 3> awardedGrades(const TestState &state);
