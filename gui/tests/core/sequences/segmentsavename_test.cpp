// segmentsavename_test.cpp - the name a segment is saved under, on the real firmware server with
// the GUI's sequence: a plain name that a block uses while it exists in the other segment
// directory is asked about (Yes picks again, No keeps it, Cancel ends)
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "segments/editor/segmentsavename.h"
#include "segments/segmentproperties.h"
#include "../segments/pickerscript.h"
#include "sequencedialogtest.h"

namespace {

using SegmentSaveNameTest = SequenceDialogTest;

TEST_F(SegmentSaveNameTest, APlainNameTheSequenceUsesInTheOtherDirectoryIsAskedAbout) {
  MakeGenerated("GlobalSegments/SAVECLASH", SEGMENT_PRBS);
  Reload();
  ASSERT_LE(1u, model_->GetNumBlocks());
  ConditionList conditions;
  ASSERT_EQ(0, model_->SetSegment(1, 1, "SAVECLASH", conditions, SeqSegNamed)) << Messages(conditions);
  ASSERT_STREQ("SAVECLASH", model_->GetSegment(1, 1).c_str());
  const struct Case {
    const char* what;
    std::vector<std::string> picks;
    int answer;
    SaveNameChoice choice;
    const char* chosen;
  } cases[] = {
      {"Yes picks again", {"SAVECLASH", "SAVEOTHER"}, nd_answer::kYes, SaveNameChoice::Chosen, "LocalSegments/SAVEOTHER"},
      {"No keeps it", {"SAVECLASH"}, nd_answer::kNo, SaveNameChoice::Chosen, "LocalSegments/SAVECLASH"},
      {"Cancel ends", {"SAVECLASH"}, nd_answer::kCancel, SaveNameChoice::UserCancelled, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picks() = c.picks;
    PresetSeen().clear();
    alerts_.Expect(NDAlrtRequest::Kind::Custom, "SAVECLASH", c.answer);
    NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
    Dstring chosen;
    SaveNameChoice choice = SaveNameChoice::PickerCancelled;
    ASSERT_EQ(0, ChooseSegmentSaveName("LocalSegments", "ABC", chosen, choice, conditions)) << Messages(conditions);
    EXPECT_EQ(0u, alerts_.Pending());
    EXPECT_EQ(c.choice, choice);
    if (c.chosen) {
      EXPECT_STREQ(c.chosen, chosen.c_str());
    }
    EXPECT_EQ(c.picks.size() == 2 ? "ABC;SAVECLASH;" : "ABC;", PresetSeen()) << "picked again with the plain name";
  }
  // Saved to the global directory, the same plain name does not clash there.
  Picks() = {"SAVECLASH"};
  NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
  Dstring chosen;
  SaveNameChoice choice = SaveNameChoice::PickerCancelled;
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "exists", nd_answer::kYes);  // it exists there: overwrite
  ASSERT_EQ(0, ChooseSegmentSaveName("GlobalSegments", "ABC", chosen, choice, conditions)) << Messages(conditions);
  EXPECT_EQ(SaveNameChoice::Chosen, choice);
  EXPECT_STREQ("GlobalSegments/SAVECLASH", chosen.c_str());
  EXPECT_EQ(0u, alerts_.Pending());
}

}  // namespace
