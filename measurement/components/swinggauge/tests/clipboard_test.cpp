// clipboard_test.cpp - marked output level data through the clipboard into copied data sets
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clipboardblock.h"
#include "memstream.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "winlite/clipboard.h"

namespace {

// A model holding one port of two terminals, the first with a few points.
struct Source {
  // The two pointers below refer to objects owned by this model's data manager, so they are usable
  // only as long as the model lives.
  CqzOLEVMeasModel model;
  CqzOLEVDataPort* port;
  CqzOLEVDataTerminal* first;
  // The model is initialized before ports are added. Terminals get their port from AddPort, so the
  // port has to come first.
  Source() {
    model.Initalize();
    port = model.GetDataMgr().AddPort("Port", 3);
    first = model.GetDataMgr().AddTerminal(port, "Out", 0, true);
    model.GetDataMgr().AddTerminal(port, "Other", 1, true);
    // The first point has 5e8 errors in 1e9, an error ratio of 0.5, and the second has none.
    const CqzOLEVDataPoint points[] = {{0.1, 1e9, 5e8, 5e8, 0, false}, {0.5, 1e9, 0, 0, 0, false}};
    first->DataAppend(points, 2);
  }
};

TEST(SwingClipboard, NothingMarkedPutsTheEndByteAlonePastingItAddsNothing) {
  Source f;
  ExpectNothingMarkedCopiesTheEndByteAlone(f.model, CqzOLEVMeasModel::kClipboardFormat);
}

// Only one of the two terminals is marked, so each pasted set must hold one port with one terminal
// and leave "Other" out.
TEST(SwingClipboard, CopyingOneTerminalAndPastingTwiceAppendsTwoSets) {
  Source source;
  source.first->SetMarkedForCopy(true, false);
  ASSERT_EQ(source.model.CopyDataToClipboard(), S_OK);
  // Copying uses up the mark; a second copy would need the terminal marked again.
  EXPECT_FALSE(source.first->IsMarkedForCopy());

  CqzOLEVMeasModel target;
  target.Initalize();
  // The helper expects two sets after its pastes and runs the lambda on what was pasted. The
  // wrapper ends the test if a fatal check fails inside, since the steps below build on that
  // state.
  ASSERT_NO_FATAL_FAILURE(ExpectPastesAppendCopiesOfOneTerminal(
      target, target.GetCopiedDataSets(), 2, [](CqzOLEVDataMgr& set, const CqzOLEVDataTerminal& pasted) {
        EXPECT_EQ(set.GetName().rfind("Copied ", 0), 0u);
        EXPECT_EQ(pasted.GetAnalysis().Points().size(), 2u);
        ASSERT_EQ(set.GetPortList().size(), 1u);
        EXPECT_EQ(set.GetPortList().front().GetTerminalList().size(), 1u);
      }));
  // Clearing removes the pasted sets from the model but leaves the clipboard as it was, so the
  // next paste works without another copy.
  ASSERT_EQ(target.ClearCopiedData(), S_OK);
  EXPECT_FALSE(target.HasCopiedData());

  // Copy all takes the copied sets too.
  ASSERT_EQ(target.PasteData(), S_OK);
  // The target has no ports of its own and one pasted set, with nothing marked. The third model
  // receives exactly that one set.
  ASSERT_EQ(target.CopyAllToClipboard(), S_OK);
  CqzOLEVMeasModel third;
  third.Initalize();
  ASSERT_EQ(third.PasteData(), S_OK);
  EXPECT_EQ(third.GetCopiedDataSets().size(), 1u);
}

// Emptying the clipboard first removes the block that an earlier test may have left there. A
// missing format is an ordinary case and gives S_OK, so callers must use CanPasteData to tell
// whether there is anything to paste.
TEST(SwingClipboard, PastingWithoutTheFormatOnTheClipboardSucceedsAndAddsNothing) {
  winlite::OpenClipboard(nullptr);
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
  CqzOLEVMeasModel target;
  target.Initalize();
  EXPECT_FALSE(target.CanPasteData());
  EXPECT_EQ(target.PasteData(), S_OK);
  EXPECT_FALSE(target.HasCopiedData());
}

// Entries are read one after another, and a failure stops the reading without undoing the sets
// already complete. The call reports failure even though one set was added.
TEST(SwingClipboard, AnEntryThatFailsToLoadIsDroppedAndTheSetsBeforeItStay) {
  Source source;
  source.first->SetMarkedForCopy(true, false);
  ASSERT_EQ(source.model.CopyDataToClipboard(), S_OK);
  const std::string block = ClipboardBlock(CqzOLEVMeasModel::kClipboardFormat);
  // Two entries: the whole first one, then the first one again cut short.
  std::vector<std::uint8_t> bytes(block.begin(), block.end() - 1);
  // The end byte was left off above so that reading goes on into a second entry, which breaks off
  // after half the block's length.
  bytes.insert(bytes.end(), block.begin(), block.begin() + std::ptrdiff_t(block.size() / 2));
  MemStream stream;
  stream.Append(bytes);
  stream.Rewind();
  CqzOLEVMeasModel target;
  target.Initalize();
  EXPECT_TRUE(FAILED(target.ReadCopiedData(stream)));
  EXPECT_EQ(target.GetCopiedDataSets().size(), 1u);
}

}  // namespace
