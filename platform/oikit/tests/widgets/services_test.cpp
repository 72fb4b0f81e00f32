// services_test.cpp - print jobs recorded headless, and the clipboard's change notification
#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndprint.h"
#include "wgtfixture.h"

namespace {

class Services : public WgtTest {};

TEST_F(Services, PrintJobsRecordTheirPagesAndRefuseUnwritablePaths) {
  NDPrintJob job;
  EXPECT_EQ(nullptr, job.BeginPage(595, 842));  // no job yet
  EXPECT_EQ(0, job.End());
  const std::string path = ::testing::TempDir() + "report.pdf";
  ASSERT_EQ(1, job.Begin(path.c_str(), "Report"));
  EXPECT_EQ(0, job.Begin(path.c_str(), "Again"));  // one job at a time
  job.BeginPage(595, 842)->Text({50, 50, 400, 20}, "Page one", 1);
  job.BeginPage(595, 842)->Text({50, 50, 400, 20}, "Page two", 1);  // ends the first
  EXPECT_EQ(1, job.End());
  auto* recorded = static_cast<display::RecordingPrintTarget*>(job.Target());
  ASSERT_EQ(2, job.GetPageCount());
  EXPECT_EQ(path, recorded->Path());
  EXPECT_EQ("Report", recorded->Title());
  EXPECT_EQ("Page two", recorded->Page(1).at(0).text);
  NDPrintJob bad;
  EXPECT_EQ(0, bad.Begin("/nonexistent-folder/x.pdf", "Bad"));
  EXPECT_EQ(0, bad.Begin(::testing::TempDir().c_str(), "A folder"));
  EXPECT_EQ(0, bad.Begin(nullptr, "None"));
}

TEST_F(Services, AClipboardChangeReachesItsListener) {
  static int changes = 0;
  static std::string seenText;
  changes = 0;
  NDMsw::OnClipboardChange([] {
    ++changes;
    seenText = NDMsw::GetClipboardText();
  });
  NDMsw::SetClipboardText("copied");
  EXPECT_EQ(1, changes);
  EXPECT_EQ("copied", seenText);
}

}  // namespace
