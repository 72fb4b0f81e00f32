// clipboard_test.cpp - marked fast eye-mask data through the clipboard into copied data sets, and
// the clear of a copied set
#include <gtest/gtest.h>

#include <string>

#include "clipboardblock.h"
#include "femmodelfixture.h"

namespace {

using FemClipboardTest = FemModelFixture;

// With no terminal marked the copy still leaves a block on the clipboard, holding just the end
// byte, so a paste finds a well-formed block with nothing to add.
TEST_F(FemClipboardTest, NothingMarkedPutsTheEndByteAlonePastingItAddsNothing) {
  ExpectNothingMarkedCopiesTheEndByteAlone(model, CqzFEMMeasModel::kClipboardFormat);
}

TEST_F(FemClipboardTest, AMarkedTerminalComesBackAsACopiedSetWithItsPointsAndVerdicts) {
  JudgeAgainst(1e-9);
  // Against 1e-9 the first point has a BER of 0 and passes; the second has 10 / 1e9 = 1e-8 and
  // fails. The two differing verdicts let the check tell a judged copy from one with fresh
  // results.
  Append(*first, {MaskResult(-0.1, 1e9, 0), MaskResult(0.1, 1e9, 10)});
  first->SetMarkedForCopy(true, false);
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  CqzFEMMeasModel target;
  target.Initalize();
  {
    CqzFEMMeasModelAttributes::PassFailLock lock(target.GetAttributes().GetPassFailAnalysis());
    // The target model judges by its own settings, so it needs the source's threshold before the
    // paste for the copied points to get the same verdicts.
    lock.GetObject() = model.GetAttributes().GetPassFailAnalysis().Value();
  }
  ExpectPastesAppendCopiesOfOneTerminal(target, target.GetCopiedDataSets(), 1,
                                        [](CqzFEMDataMgr&, const CqzFEMDataTerminal& copied) {
                                          EXPECT_EQ(copied.GetPointCount(), 2);
                                          EXPECT_EQ(copied.GetDisplayName(), "[1:1] A (Copied)");
                                          EXPECT_FALSE(copied.GetPassFailResults().Value().Get(1));
                                          EXPECT_TRUE(copied.GetPassFailResults().Value().Get(0));
                                        });
  ASSERT_EQ(target.ClearCopiedData(), S_OK);
  EXPECT_FALSE(target.HasCopiedData());
  target.Finalize();
}

}  // namespace
