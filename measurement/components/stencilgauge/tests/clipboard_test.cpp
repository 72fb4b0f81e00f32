// clipboard_test.cpp - marked fast eye-mask data through the clipboard into copied data sets, and
// the clear of a copied set
#include <gtest/gtest.h>

#include <string>

#include "femmodelfixture.h"
#include "winlite/clipboard.h"

namespace {

std::string ClipboardBlock() {
  const unsigned format = winlite::RegisterClipboardFormat(CqzFEMMeasModel::kClipboardFormat);
  return winlite::GetClipboardData(format).value_or("none");
}

using FemClipboardTest = FemModelFixture;

TEST_F(FemClipboardTest, NothingMarkedPutsTheEndByteAlonePastingItAddsNothing) {
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  EXPECT_EQ(ClipboardBlock(), std::string(1, '\0'));
  ASSERT_EQ(model.PasteData(), S_OK);
  EXPECT_FALSE(model.HasCopiedData());
}

TEST_F(FemClipboardTest, AMarkedTerminalComesBackAsACopiedSetWithItsPointsAndVerdicts) {
  JudgeAgainst(1e-9);
  Append(*first, {MaskResult(-0.1, 1e9, 0), MaskResult(0.1, 1e9, 10)});
  first->SetMarkedForCopy(true, false);
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  CqzFEMMeasModel target;
  target.Initalize();
  {
    CqzFEMMeasModelAttributes::PassFailLock lock(target.GetAttributes().GetPassFailAnalysis());
    lock.GetObject() = model.GetAttributes().GetPassFailAnalysis().Value();
  }
  ASSERT_EQ(target.PasteData(), S_OK);
  ASSERT_EQ(target.GetCopiedDataSets().size(), 1u);
  CqzFEMDataMgr& set = target.GetCopiedDataSets().front();
  EXPECT_TRUE(set.IsCopied());
  ASSERT_EQ(set.GetTerminalList().size(), 1u);
  CqzFEMDataTerminal& copied = set.GetTerminalList().front();
  EXPECT_EQ(copied.GetPointCount(), 2);
  EXPECT_EQ(copied.GetDisplayName(), "[1:1] A (Copied)");
  EXPECT_FALSE(copied.GetPassFailResults().Value().Get(1));
  EXPECT_TRUE(copied.GetPassFailResults().Value().Get(0));
  ASSERT_EQ(target.ClearCopiedData(), S_OK);
  EXPECT_FALSE(target.HasCopiedData());
  target.Finalize();
}

}  // namespace
