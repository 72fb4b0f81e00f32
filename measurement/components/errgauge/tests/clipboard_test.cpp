// clipboard_test.cpp - marked bit-error-ratio data through the clipboard into copied data sets,
// nothing copied while a run goes on, and a paste without the component's block refused
#include <gtest/gtest.h>

#include <string>

#include "bermodelfixture.h"
#include "clipboardblock.h"

namespace {

using BerClipboardTest = BerModelFixture;

TEST_F(BerClipboardTest, NothingMarkedPutsTheEndByteAlonePastingItAddsNothing) {
  ExpectNothingMarkedCopiesTheEndByteAlone(model, CqzBERMeasModel::kClipboardFormat);
}

TEST_F(BerClipboardTest, AMarkedTerminalComesBackAsACopiedSetWithItsTotals) {
  // The error totals of 10 and 20 have to arrive as 30 on the other side.
  Append(*first, {Interval(1, 1, 1e9, 10), Interval(2, 2, 1e9, 20)});
  first->SetMarkedForCopy(true, false);
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  // A second model, so that what it shows after the paste can have come only through the
  // clipboard.
  CqzBERMeasModel target;
  target.Initalize();
  ExpectPastesAppendCopiesOfOneTerminal(target, target.GetCopiedDataSets(), 1,
                                        [](CqzBERDataMgr&, const CqzBERDataTerminal& pasted) {
                                          EXPECT_EQ(pasted.GetPointCount(), 2);
                                          EXPECT_EQ(pasted.GetAccumNbrErrorsAll(), 30.0);
                                          EXPECT_EQ(pasted.GetDisplayName(), "[1:1] A (Copied)");
                                        });
  target.Finalize();
}

TEST_F(BerClipboardTest, DuringARunNothingIsCopiedAndTheCallSucceeds) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  // Taken while nothing is marked. The terminal is marked only afterwards, so a copy made during
  // the run would put a different block on the clipboard and the comparison would notice it.
  const std::string before = ClipboardBlock(CqzBERMeasModel::kClipboardFormat);
  model.GetPlugNPlayState().Running().SetValue(true);
  first->SetMarkedForCopy(true, false);
  EXPECT_EQ(model.CopyDataToClipboard(), S_OK);
  EXPECT_EQ(ClipboardBlock(CqzBERMeasModel::kClipboardFormat), before);
  model.GetPlugNPlayState().Running().SetValue(false);
}

TEST_F(BerClipboardTest, APasteWithoutTheBlockFailsAndAddsNothing) {
  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  ASSERT_TRUE(winlite::EmptyClipboard());
  // The clipboard is filled, but under another format than the component's, so the refusal depends
  // on the format and not on an empty clipboard. As on Windows, it is opened before it is emptied
  // and filled, and closed before the model uses it.
  ASSERT_TRUE(winlite::SetClipboardData(winlite::RegisterClipboardFormat("FEM Data Internal Format"), "\1"));
  ASSERT_TRUE(winlite::CloseClipboard());
  EXPECT_FALSE(model.CanPasteData());
  EXPECT_EQ(model.PasteData(), E_FAIL);
  // The failed paste must not leave an empty copied set behind.
  EXPECT_FALSE(model.HasCopiedData());
}

}  // namespace
