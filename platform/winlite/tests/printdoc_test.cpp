// printdoc_test.cpp - documents of pages on a printer context: what is drawn on a page reaches
// the print target's page, jobs that cannot start or are ended write nothing
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "display/headless.h"
#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/printdoc.h"

namespace {

using namespace winlite;
namespace fs = std::filesystem;

// Drives a printer context through documents and pages and checks both the return codes and what
// the headless print target recorded. Each test gets its own context from SetUp. The calls must
// nest: StartDoc, then StartPage and EndPage for each page, then EndDoc or AbortDoc. The tests
// make several calls out of that order and expect SP_ERROR. Results are read back through
// Written(), which views the context's last written target as a recording.
class PrintDocTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    output_ = (fs::temp_directory_path() / ("printdoc-" + std::to_string(getpid()) + ".pdf")).string();
    dc_ = CreateDC(nullptr, kPdfPrinter, nullptr, nullptr);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override {
    DeleteDC(dc_);
    WinTest::TearDown();
  }
  DOCINFO Document(const char* name) {
    DOCINFO info;
    info.lpszDocName = name;
    info.lpszOutput = output_.c_str();
    return info;
  }
  // The cast gives null both when nothing has been written and when the target is of another type,
  // so a caller must check the pointer before reading pages from it.
  const display::RecordingPrintTarget* Written() {
    return dynamic_cast<const display::RecordingPrintTarget*>(GetWrittenPrintTarget(dc_));
  }
  std::string output_;
  HDC dc_ = nullptr;
};

// A4 is 210 x 297 mm: 210 / 25.4 * 72 = 595.3 and 297 / 25.4 * 72 = 841.9, rounded to 595 and 842.
TEST_F(PrintDocTest, APrinterContextIsAnA4PageAtSeventyTwoDotsPerInch) {
  EXPECT_EQ(GetDeviceCaps(dc_, HORZRES), 595);
  EXPECT_EQ(GetDeviceCaps(dc_, VERTRES), 842);
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSX), 72);
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSY), 72);
  EXPECT_EQ(GetDeviceCaps(dc_, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(CreateDC(nullptr, "", nullptr, nullptr), nullptr);
  // The headless backend has no printer.
  EXPECT_EQ(GetDefaultPrinter(), "");
}

TEST_F(PrintDocTest, WhatIsDrawnOnAPageReachesThatPageOfTheDocument) {
  const DOCINFO info = Document("Two pages");
  ASSERT_EQ(StartDoc(dc_, &info), 1);
  // A second start is refused without harming the open job, since StartPage still succeeds below.
  EXPECT_EQ(StartDoc(dc_, &info), SP_ERROR);
  // The document is open but no page is. This text must vanish, which the count of one operation
  // on page 0 confirms later.
  DrawText(dc_, "lost between pages", {0, 0, 200, 20}, DT_LEFT);
  ASSERT_EQ(StartPage(dc_), 1);
  EXPECT_EQ(StartPage(dc_), SP_ERROR);
  DrawText(dc_, "first", {10, 10, 200, 30}, DT_LEFT);
  ASSERT_EQ(EndPage(dc_), 1);
  ASSERT_EQ(StartPage(dc_), 1);
  FrameRect(dc_, {20, 20, 100, 100}, display::Color::Rgb(0, 0, 0));
  ASSERT_EQ(EndPage(dc_), 1);
  EXPECT_EQ(EndPage(dc_), SP_ERROR);
  ASSERT_EQ(EndDoc(dc_), 1);
  const display::RecordingPrintTarget* written = Written();
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Title(), "Two pages");
  EXPECT_EQ(written->Path(), output_);
  ASSERT_EQ(written->PageCount(), 2);
  ASSERT_EQ(written->Page(0).size(), 1u);
  EXPECT_EQ(written->Page(0)[0].text, "first");
  ASSERT_EQ(written->Page(1).size(), 1u);
  EXPECT_EQ(written->Page(1)[0].kind, display::RecordedOp::Kind::Frame);
  EXPECT_EQ(EndDoc(dc_), SP_ERROR);
}

TEST_F(PrintDocTest, APdfWithoutAFileAndAnUnknownPrinterDoNotStart) {
  // lpszOutput is left unset, so the PDF printer has nowhere to write. The failed start opens no
  // job, and StartPage fails too.
  DOCINFO info;
  info.lpszDocName = "No file";
  EXPECT_EQ(StartDoc(dc_, &info), SP_ERROR);
  EXPECT_EQ(StartPage(dc_), SP_ERROR);
  const HDC printer = CreateDC(nullptr, "Nowhere", nullptr, nullptr);
  EXPECT_EQ(StartDoc(printer, &info), SP_ERROR);
  DeleteDC(printer);
  EXPECT_EQ(GetWrittenPrintTarget(dc_), nullptr);
}

// The abort procedure is a plain function and cannot capture, so the test talks to it through
// these globals and resets them before the job starts.
BOOL g_continue = TRUE;
int g_asked = 0;
BOOL AskAbort(HDC, int) {
  ++g_asked;
  return g_continue;
}

TEST_F(PrintDocTest, TheAbortProcedureIsAskedAfterEveryPageAndCanEndTheJob) {
  ASSERT_EQ(SetAbortProc(dc_, AskAbort), 1);
  g_asked = 0;
  g_continue = TRUE;
  const DOCINFO info = Document("Stopped");
  ASSERT_EQ(StartDoc(dc_, &info), 1);
  ASSERT_EQ(StartPage(dc_), 1);
  EXPECT_EQ(EndPage(dc_), 1);
  // The first EndPage was answered TRUE and the job went on. From here the answer is FALSE, so the
  // second EndPage reports SP_ERROR and the count stands at 2.
  g_continue = FALSE;
  ASSERT_EQ(StartPage(dc_), 1);
  EXPECT_EQ(EndPage(dc_), SP_ERROR);
  EXPECT_EQ(g_asked, 2);
  // The job is gone: nothing is written.
  EXPECT_EQ(EndDoc(dc_), SP_ERROR);
  EXPECT_EQ(GetWrittenPrintTarget(dc_), nullptr);
  // An ended job leaves the context usable for a new one. AbortDoc succeeds once, then finds no
  // job.
  ASSERT_EQ(StartDoc(dc_, &info), 1);
  EXPECT_EQ(AbortDoc(dc_), 1);
  EXPECT_EQ(AbortDoc(dc_), SP_ERROR);
  EXPECT_EQ(GetWrittenPrintTarget(dc_), nullptr);
}

}  // namespace
