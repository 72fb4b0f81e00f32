// databaseexercise_test.cpp - the settings-database exercises of :CONFiguratio:HHTest?
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"

namespace {

using Strings = std::vector<std::string>;

// One exercise with its number, on segment SEGA of setting HHSET, and the verdict it answers.
struct ExerciseStep {
  const char* test;
  unsigned long number;
  const char* verdict;
};

// The demo system behind _GEN; its settings database lives in a temporary folder.
class DatabaseExerciseTest : public DemoModelFixture {
 protected:
  void RunSteps(const std::vector<ExerciseStep>& steps) {
    for (const ExerciseStep& step : steps)
      EXPECT_EQ(Exercise(step.test, step.number), step.verdict) << step.test << " " << step.number;
  }
  std::string Exercise(const std::string& test, unsigned long number, const char* segment = "SEGA",
                       const char* setting = "HHSET") {
    return Answer(":_GEN:CONF:HHT? " + test + "," + std::to_string(number) + ",\"" + segment +
                  "\",\"" + setting + "\",\"unused\"");
  }
};

TEST_F(DatabaseExerciseTest, SegmentExercisesWriteListFindAndRemove) {
  RunSteps({
      {"T2", 0, "\"No segment names!\""},
      {"T1", 0, "Test passed"},
      {"T1", 1, "Test passed"},  // written and read back
      {"T5", 0, "Setting<HHSET>: Segment<SEGA> exists."},
      {"T2", 0, "\"SEGA\""},
      {"T3", 0, " OK"},
      {"T13", 0, "Test passed"},
      {"T6", 2, "Test passed"},
      {"T2", 0, "\"SEGA\",\"SEGA000000\",\"SEGA000001\""},
      {"T6", 0, "Test passed"},
      {"T4", 0, "Setting<HHSET>: Segment<SEGA> was deleted."},
      {"T5", 0, "Setting<HHSET>: Segment<SEGA> doesn't exists."},
      {"T14", 0, "This test is not yet implemented."},
      {"T15", 0, "This test is not yet implemented."},
  });
}

TEST_F(DatabaseExerciseTest, CopiesAboveOneThousandAreRefused) {
  EXPECT_EQ(Refused(":_GEN:CONF:HHT? T6,1001,\"SEGA\",\"HHSET\",\"\""),
            Strings{"KESS_HHTEST_TOO_MANY_COPIES"});
  EXPECT_EQ(Exercise("T2", 0), "\"No segment names!\"") << "nothing was copied";
}

TEST_F(DatabaseExerciseTest, SettingAndProfileExercisesStoreWhatTheyReport) {
  RunSteps({
      {"T7", 0, "Test passed"},
      {"T8", 0, "Test passed"},
      {"T12", 0, "Test passed"},
      {"T9", 0, "Setting exists Test passed"},
      {"T10", 0, "Test passed"},
      {"T2", 1, "\"HHSET\""},
      {"T9", 1, "Setting exists Test passed"},  // stored, then removed
      {"T2", 1, "\"No segment names!\""},
      {"T11", 0, "Test passed"},
  });
  EXPECT_EQ(Answer(":_GEN:CONF:PROF:LIST?"), "\"Parameter1\"") << "Parameter2 was removed again";
}

}  // namespace
