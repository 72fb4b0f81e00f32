// clipboard_test.cpp - copying marked eye data to the clipboard and pasting it as copied data
#include <gtest/gtest.h>

#include "clipboardblock.h"
#include "eyemodelfixture.h"
#include "memstream.h"

namespace {

// A port and a terminal exist but neither is marked, so the copy is empty for want of marks and
// not for want of objects.
TEST(EyeClipboard, NothingMarkedPutsTheEndByteAlonePastingItAddsNothing) {
  EyeModelFixture f;
  f.AddTerminal(f.AddPort(1), 1);
  ExpectNothingMarkedCopiesTheEndByteAlone(f.model, CqzEYEMeasModel::kClipboardFormat);
}

TEST(EyeClipboard, CopyingOneTerminalAndPastingTwiceAppendsTwoCopies) {
  EyeModelFixture source;
  // Terminal 1 of port 2 is marked and given data, while terminal 2 stays unmarked and must not
  // appear in the copy. The source fixture stays alive to the end, so the pointer can be used in
  // the comparison below.
  CqzEYEDataTerminal* terminal = source.MarkTheFirstOfTwoTerminals(
      2, [](CqzEYEDataTerminal& first) { EyeModelFixture::Append(first, EyeModelFixture::Records(21, DiamondBer)); });
  ASSERT_EQ(source.model.CopyDataToClipboard(), S_OK);

  EyeModelFixture target;
  ASSERT_NO_FATAL_FAILURE(ExpectPastesAppendCopiesOfOneTerminal(
      target.model, target.model.GetCopiedData(), 2, [&](CqzEYEDataMgr& copied, const CqzEYEDataTerminal& pasted) {
        EXPECT_EQ(pasted.GetDisplayName(), "[2:1] Data In (Copied)");
        // Records(21, ...) makes a grid of 21 by 21 points, hence 441.
        EXPECT_EQ(pasted.GetPointCount(), 441);
        EXPECT_DOUBLE_EQ(pasted.GetTimeEyeOpening(), terminal->GetTimeEyeOpening());
        EXPECT_EQ(copied.GetTerminalCount(2), 1);
      }));
  // The copied data are saved with the state and come back.
  MemStream stream;
  ASSERT_EQ(target.model.PersistSave(stream, TRUE, 11), S_OK);
  stream.Rewind();
  EyeModelFixture reloaded;
  ASSERT_EQ(reloaded.model.PersistLoad(stream, 11), S_OK);
  // Both pastes are kept as separate entries in the saved state; they are not merged although
  // their contents are equal.
  EXPECT_EQ(reloaded.model.GetCopiedData().size(), 2u);
  EXPECT_EQ(reloaded.model.ClearCopiedData(), S_OK);
  EXPECT_FALSE(reloaded.model.HasCopiedData());
}

TEST(EyeClipboard, CopyingWhileARunGoesOnDoesNothing) {
  EyeModelFixture f;
  // The model's own running subject is switched, so the copy is refused by the state the model
  // itself consults.
  ExpectACopyDuringARunLeavesNothingToPaste(f.model, f.model.GetRunState().Running());
}

TEST(EyeClipboard, BrokenEntryIsDroppedAndItsFailureReturned) {
  EyeModelFixture f;
  ExpectABrokenEntryIsDropped(f.model);
}

}  // namespace
