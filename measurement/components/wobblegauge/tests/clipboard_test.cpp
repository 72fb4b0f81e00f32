// clipboard_test.cpp - marked spectra copied to the clipboard and pasted as copied data, and the
// boxes in which the model shows a failure
#include <gtest/gtest.h>

#include <string>

#include "clipboardblock.h"
#include "pages/recordedboxes.h"
#include "qzframework/persist/qzStreamFields.h"
#include "specjitmodelfixture.h"
#include "winlite/clipboard.h"

namespace {

constexpr char kSpecJitClipboardFormat[] = "SPECJIT Data Internal Format";

TEST(SpecJitClipboard, NothingMarkedPutsTheEndByteAloneAndPastingItAddsNothing) {
  SpecJitModelFixture f;
  f.AddTerminal(f.AddPort(1), 1);
  ExpectNothingMarkedCopiesTheEndByteAlone(f.model, kSpecJitClipboardFormat);
}

TEST(SpecJitClipboard, CopiedSpectraPasteIntoAnotherModel) {
  SpecJitModelFixture source;
  source.MarkTheFirstOfTwoTerminals(2, [](CqzSPECJITDataTerminal& first) { SpecJitModelFixture::Fill(first, {1.0f, 2.0f, 3.0f}); });
  ASSERT_EQ(source.model.CopyDataToClipboard(), S_OK);

  SpecJitModelFixture target;
  ASSERT_NO_FATAL_FAILURE(ExpectPastesAppendCopiesOfOneTerminal(
      target.model, target.model.GetCopiedData(), 2, [](CqzSPECJITDataMgr&, const CqzSPECJITDataTerminal& pasted) {
        EXPECT_EQ(pasted.GetDisplayName(), "[2:1] In (Copied)");
        EXPECT_EQ(pasted.GetSpectrum().points.size(), 3u);
        EXPECT_EQ(pasted.GetReducedSets().cellSet.size(), 3u);
      }));
  EXPECT_EQ(target.model.GetTotalPointCount(), 0.0);  // copied data do not count
  EXPECT_EQ(source.model.GetTotalPointCount(), 3.0);
  // Copy all takes the pasted managers along.
  ASSERT_EQ(target.model.CopyAllToClipboard(), S_OK);
  SpecJitModelFixture third;
  ASSERT_EQ(third.model.PasteData(), S_OK);
  EXPECT_EQ(third.model.GetCopiedData().size(), 2u);
  EXPECT_EQ(target.model.ClearCopiedData(), S_OK);
  EXPECT_FALSE(target.model.HasCopiedData());
}

TEST(SpecJitClipboard, CopyingWhileARunGoesOnDoesNothing) {
  SpecJitModelFixture f;
  ExpectACopyDuringARunLeavesNothingToPaste(f.model, f.model.GetRunState().Running());
}

// Another format on the clipboard stays there, and a paste without the model's format succeeds
// with nothing added, no last error and no box.
TEST(SpecJitClipboard, PastingWithoutTheFormatDoesNothing) {
  SpecJitModelFixture f;
  f.model.SetSilentMode(false);
  EmptyTheClipboard();
  const unsigned other = winlite::RegisterClipboardFormat("Some Other Format");
  winlite::OpenClipboard(nullptr);
  winlite::SetClipboardData(other, std::string("kept"));
  winlite::CloseClipboard();
  f.MarkTheFirstOfTwoTerminals(1, [](CqzSPECJITDataTerminal& first) { SpecJitModelFixture::Fill(first, {1.0f}); });
  RecordedBoxes boxes;
  EXPECT_FALSE(f.model.CanPasteData());
  EXPECT_EQ(f.model.PasteData(), S_OK);
  EXPECT_FALSE(f.model.HasCopiedData());
  EXPECT_TRUE(boxes.boxes.empty());
  std::string text;
  EXPECT_EQ(f.model.GetLastError(text), S_OK);
  ASSERT_EQ(f.model.CopyDataToClipboard(), S_OK);
  EXPECT_EQ(winlite::GetClipboardData(other).value_or("none"), "kept");
  EmptyTheClipboard();
}

TEST(SpecJitClipboard, BrokenEntryIsDroppedAndItsFailureReturned) {
  SpecJitModelFixture f;
  ExpectABrokenEntryIsDropped(f.model);
}

// A block of the format that does not hold a data manager: the paste fails with the stream's
// code, which becomes the last error and is shown in a box; a silent model shows nothing.
TEST(SpecJitClipboard, AFailingPasteIsTheLastErrorAndShownInItsBox) {
  for (const bool silent : {false, true}) {
    SpecJitModelFixture f;
    f.model.SetSilentMode(silent);
    winlite::OpenClipboard(nullptr);
    winlite::SetClipboardData(winlite::RegisterClipboardFormat(kSpecJitClipboardFormat),
                              std::string("\x01not a tag at all", 17));
    winlite::CloseClipboard();
    RecordedBoxes boxes;
    const HRESULT result = f.model.PasteData();
    EXPECT_EQ(result, NqzPersist::kDocfileCorrupt);
    EXPECT_FALSE(f.model.HasCopiedData());
    std::string text;
    EXPECT_EQ(f.model.GetLastError(text), result);
    if (silent) {
      EXPECT_TRUE(boxes.boxes.empty());
    } else {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0], "PasteData from Clipboard Error: " + text);
    }
  }
  EmptyTheClipboard();
}

TEST(SpecJitClipboard, ABoxWithoutACaptionCarriesTheComponentsName) {
  SpecJitModelFixture f;
  f.model.SetSilentMode(false);
  RecordedBoxes boxes;
  EXPECT_EQ(f.model.ShowMessage("No room", "", winlite::MB_OK, winlite::IDCANCEL), winlite::IDOK);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0], "wobblegauge: No room");
}

}  // namespace
