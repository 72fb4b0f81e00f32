// previewdc_test.cpp - a preview context answers as its printer and lays what is drawn into it
// onto its output, scaled, moved and clipped to the page
#include <gtest/gtest.h>

#include <vector>

#include "display/font.h"
#include "display/headless.h"
#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/previewdc.h"
#include "winlite/recorddc.h"

namespace {

using namespace winlite;
using Kind = display::RecordedOp::Kind;

// The printer has 300 dots per inch, 2 colours and a page of 2400 by 3200 dots. The output is a
// metafile context, so what the preview passes on can be read back as recorded operations.
class PreviewDCTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    printer_ = CreatePrinterDC(300, 300, 2, 2400, 3200);
    screen_ = CreateMetaFileDC();
    preview_ = CreatePreviewDC(printer_);
    ASSERT_NE(preview_, nullptr);
  }
  void TearDown() override {
    // The preview goes first, since it was made from the printer and may still have the screen
    // context as its output.
    DeleteDC(preview_);
    DeleteDC(screen_);
    DeleteDC(printer_);
    WinTest::TearDown();
  }
  // Returns a reference, not a copy, so a test that compares before and after must keep the size
  // as a number.
  const std::vector<display::RecordedOp>& Drawn() { return *RecordedOps(screen_); }

  HDC printer_ = nullptr;
  HDC screen_ = nullptr;
  HDC preview_ = nullptr;
};

TEST_F(PreviewDCTest, AnswersAsItsPrinter) {
  EXPECT_EQ(GetDeviceCaps(preview_, HORZRES), 2400);
  EXPECT_EQ(GetDeviceCaps(preview_, VERTRES), 3200);
  EXPECT_EQ(GetDeviceCaps(preview_, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(preview_, LOGPIXELSY), 300);
  EXPECT_EQ(GetDeviceCaps(preview_, NUMCOLORS), 2);
  EXPECT_EQ(GetDeviceCaps(preview_, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(CreatePreviewDC(nullptr), nullptr);
}

TEST_F(PreviewDCTest, DrawsNothingWithoutAnOutput) {
  // No output has been set yet, so the fill is dropped without an error and the metafile stays
  // empty.
  FillRect(preview_, {0, 0, 100, 100}, display::Color::Rgb(0, 0, 0));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PreviewDCTest, ScalesMovesAndClipsToThePage) {
  // The page rectangle is in output coordinates and is not scaled: 600 by 800 is the printer's
  // 2400 by 3200 at the scale of 1/4 set next.
  SetPreviewOutput(preview_, screen_, {10, 20, 610, 820});
  SetPreviewScale(preview_, 1, 4);
  SetPreviewOffset(preview_, {10, 20});
  FillRect(preview_, {400, 800, 800, 1200}, display::Color::Rgb(0, 0, 255));
  DrawLine(preview_, {0, 0}, {2400, 3200}, display::Color::Rgb(0, 0, 0));
  // Taking the output away ends the page clip, which is the fourth operation, Unclip.
  SetPreviewOutput(preview_, nullptr, {});
  const auto& ops = Drawn();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, Kind::Clip);
  EXPECT_EQ(ops[0].box, (display::Rect{10, 20, 600, 800}));
  EXPECT_EQ(ops[1].kind, Kind::Fill);
  // Each coordinate is scaled and then moved: 400 / 4 + 10 = 110 and 800 / 4 + 20 = 220. The
  // recorded box holds a width and a height, here 400 / 4 = 100 each.
  EXPECT_EQ(ops[1].box, (display::Rect{110, 220, 100, 100}));
  EXPECT_EQ(ops[2].kind, Kind::Line);
  // For a line the box holds the two end points instead: (2400, 3200) becomes (2400 / 4 + 10, 3200
  // / 4 + 20) = (610, 820).
  EXPECT_EQ(ops[2].box, (display::Rect{10, 20, 610, 820}));
  EXPECT_EQ(ops[3].kind, Kind::Unclip);
}

TEST_F(PreviewDCTest, TheObjectsClipStaysWithinThePage) {
  SetPreviewOutput(preview_, screen_, {0, 0, 100, 100});
  SetPreviewScale(preview_, 1, 2);
  preview_->Canvas().SetClip({100, 100, 400, 400});
  preview_->Canvas().ClearClip();
  const auto& ops = Drawn();
  ASSERT_EQ(ops.size(), 3u);
  // Halved, the clip starts at (50, 50) and would run past the page, so it is cut off at 100 and
  // 50 by 50 remains.
  EXPECT_EQ(ops[1].box, (display::Rect{50, 50, 50, 50}));
  // Clearing the drawing's own clip brings back the clip to the whole page instead of removing
  // clipping, so later drawing still cannot leave the page.
  EXPECT_EQ(ops[2].box, (display::Rect{0, 0, 100, 100}));
}

TEST_F(PreviewDCTest, TextKeepsItsSizeOnThePage) {
  SetPreviewOutput(preview_, screen_, {0, 0, 600, 800});
  SetPreviewScale(preview_, 1, 4);
  const display::Font* font = display::FontEngine::Instance().Get("Arial", 80);
  ASSERT_NE(font, nullptr);
  preview_->SelectFont(font);
  DrawText(preview_, "Eye opening", {400, 400, 2000, 600}, DT_LEFT);
  const auto& ops = Drawn();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].kind, Kind::Text);
  EXPECT_EQ(ops[1].text, "Eye opening");
  EXPECT_EQ(ops[1].box, (display::Rect{100, 100, 400, 50}));
  // The font shrinks with the box: 80 pixels at 1/4 is 20. The family is read from the font
  // obtained, which need not bear the name asked for.
  EXPECT_EQ(screen_->Canvas().GetFont(), display::FontEngine::Instance().Get(font->Family(), 20));
}

TEST_F(PreviewDCTest, TextWithoutAFontTakesTheDefaultScaled) {
  SetPreviewOutput(preview_, screen_, {0, 0, 600, 800});
  SetPreviewScale(preview_, 1, 2);
  // No font was selected into the preview, so the engine's default is used, and its pixel size is
  // halved like everything else.
  DrawText(preview_, "Channel 1", {0, 0, 400, 100}, DT_LEFT);
  const display::Font& standard = display::FontEngine::Instance().Default();
  const auto& ops = Drawn();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].kind, Kind::Text);
  EXPECT_EQ(screen_->Canvas().GetFont(),
            display::FontEngine::Instance().Get(standard.Family(), MulDiv(standard.PixelSize(), 1, 2)));
}

// A CR LF pair is one line break, as the resource texts write it ("Actual\r\nBER"), and so is
// the soft break CR CR LF of a wrapped edit text: the text drawn holds no CR to show as a glyph.
TEST_F(PreviewDCTest, ACarriageReturnLineFeedPairBreaksTheLineOnce) {
  // CRs that lead up to an LF vanish with it into one break. Two soft breaks in a row therefore
  // give two breaks and keep the empty line between them, while a CR followed by other text, as in
  // the last case, stays.
  const struct {
    const char* text;
    const char* drawn;
  } cases[] = {
      {"Select Measurement\r\nPorts", "Select Measurement\nPorts"},
      {"on another machine.\r\r\nJust", "on another machine.\nJust"},
      {"fields.\r\r\n\r\r\nHINT", "fields.\n\nHINT"},
      {"a\rb\n", "a\rb\n"},
  };
  SetPreviewOutput(preview_, screen_, {0, 0, 600, 800});
  SetPreviewScale(preview_, 1, 1);
  for (const auto& c : cases) {
    // The operations of all cases pile up in one recording. Checking that it grew makes sure that
    // the last operation is this case's text and not the one before.
    const std::size_t before = Drawn().size();
    DrawText(preview_, c.text, {0, 0, 400, 100}, DT_LEFT | DT_NOPREFIX);
    const auto& ops = Drawn();
    ASSERT_GT(ops.size(), before) << c.text;
    EXPECT_EQ(ops.back().text, c.drawn);
  }
}

}  // namespace
