/*
 * Tests what happens after a failure. An operation returns 0 or an error number; a failure goes to
 * the installed handler, whose answer either runs the operation again or gives it up. With no
 * handler, or with one already at work, the failure ends the program through an EndProgram
 * exception. A scoped handler takes the place of the installed one until its block is left,
 * whether normally or by an exception.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(ErrorsTest, RetryRunsTheOperationAgainUntilItSucceeds) {
  Errors errors;
  std::vector<int> seen;
  errors.Install([&](int e) {
    seen.push_back(e);
    return Answer::Retry;
  });
  int tries = 0;
  // Tries 1 and 2 fail and the third returns 0, so the handler is called twice. The later success
  // does not reset the current error number.
  EXPECT_TRUE(errors.Attempt([&] { return ++tries < 3 ? err::kDiskNotReady : 0; }));
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(seen, (std::vector<int>{71, 71}));
  EXPECT_EQ(errors.CurrentError(), 71);
}

TEST(ErrorsTest, NextStepReturnsHavingHadNoEffect) {
  Errors errors;
  errors.Install([](int) { return Answer::NextStep; });
  int tries = 0;
  EXPECT_FALSE(errors.Attempt([&] {
    ++tries;
    return err::kFileNotFound;
  }));
  EXPECT_EQ(tries, 1);
  // Giving up one operation does not hinder the next.
  EXPECT_TRUE(errors.Attempt([] { return 0; }));
}

TEST(ErrorsTest, WithoutAHandlerAFailureEndsTheProgramWithItsConditionText) {
  Errors errors;
  EXPECT_FALSE(errors.HandlerInstalled());
  try {
    errors.Attempt([] { return err::kPathNotFound; });
    FAIL() << "the failure did not end the program";
  } catch (const EndProgram& end) {
    EXPECT_EQ(end.message, "Path not found");
    EXPECT_NE(end.exitCode, 0);
  }
}

TEST(ErrorsTest, AFailureWhileTheHandlerIsAtWorkEndsTheProgram) {
  Errors errors;
  errors.Install([&](int) {
    // This error comes up while the first is still being answered, and its text, not the first
    // one's, is what the program ends with.
    errors.Raise(err::kDiskFull);
    return Answer::NextStep;
  });
  try {
    errors.Raise(err::kFileNotFound);
    FAIL() << "the second failure did not end the program";
  } catch (const EndProgram& end) {
    EXPECT_EQ(end.message, "Disk full");
  }
  // The handler is usable again afterwards.
  errors.Install([](int) { return Answer::NextStep; });
  EXPECT_EQ(errors.Raise(err::kFileNotFound), Answer::NextStep);
}

TEST(ErrorsTest, AScopedHandlerStandsInFrontWhileItLives) {
  Errors errors;
  std::vector<std::string> who;
  errors.Install([&](int) {
    who.push_back("program");
    return Answer::NextStep;
  });
  {
    ScopedHandler local(errors, [&](int) {
      who.push_back("local");
      return Answer::NextStep;
    });
    errors.Raise(err::kFileNotFound);
  }
  // The local handler went with the block above, so this error reaches the program's handler.
  errors.Raise(err::kFileNotFound);
  EXPECT_EQ(who, (std::vector<std::string>{"local", "program"}));
}

TEST(ErrorsTest, BackToMainMenuPropagatesThroughAScopedHandlerAndPopsIt) {
  Errors errors;
  int programCalls = 0;
  // The return type must be written out, because a lambda that only throws would be deduced to
  // return void.
  errors.Install([&](int) -> Answer {
    ++programCalls;
    throw BackToMainMenu{};
  });
  bool reachedNextStatement = false;
  EXPECT_THROW(
      {
        ScopedHandler local(errors, [](int) -> Answer { throw BackToMainMenu{}; });
        errors.Attempt([] { return err::kPathFileAccessError; });
        reachedNextStatement = true;
      },
      BackToMainMenu);
  EXPECT_FALSE(reachedNextStatement);
  // The exception passes out of the block without the outer handler being asked.
  EXPECT_EQ(programCalls, 0);
  // The local handler is gone and nothing is left busy: the program's handler
  // answers the next failure.
  EXPECT_THROW(errors.Raise(err::kFileNotFound), BackToMainMenu);
  EXPECT_EQ(programCalls, 1);
}

TEST(ErrorsTest, ConditionTexts) {
  EXPECT_EQ(ConditionText(5), "Illegal function call");
  EXPECT_EQ(ConditionText(6), "Overflow");
  EXPECT_EQ(ConditionText(53), "File not found");
  EXPECT_EQ(ConditionText(61), "Disk full");
  EXPECT_EQ(ConditionText(76), "Path not found");
  EXPECT_EQ(ConditionText(255), "Unprintable error");
}

}  // namespace
}  // namespace platform
