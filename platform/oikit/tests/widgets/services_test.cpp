// services_test.cpp - print jobs recorded headless, and the clipboard's change notification
#include <cstdio>
#include <fstream>

#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndprint.h"
#include "oikit/ndwebw.h"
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

TEST_F(Services, BeepDisplaysWaitCursorAndSizes) {
  NDMsw::Beep();
  NDMsw::Beep();
  EXPECT_EQ(2, backend.Beeps());
  EXPECT_EQ(1, NDMsw::GetDisplayCount());
  NDRect16 box;
  ASSERT_EQ(1, NDMsw::GetDisplayExtent(0, &box));
  EXPECT_EQ(1920, box.ext.x);
  EXPECT_EQ(1080, box.ext.y);
  EXPECT_EQ(ND_NOT_FOUND, NDMsw::GetDisplayExtent(1, &box));
  EXPECT_EQ(ND_NOT_FOUND, NDMsw::GetDisplayExtent(-1, &box));
  Show();
  NDMsw::SetWaitCursor(1);
  EXPECT_EQ(1, backend.SurfaceOf(win->GetId())->CursorShape());
  NDMsw::SetWaitCursor(0);
  EXPECT_EQ(0, backend.SurfaceOf(win->GetId())->CursorShape());
  auto* wgt = Place(new NDWgt(), "Wgt", 5, 6, 10, 10);
  NDWgtSetHeightWidth(wgt, 30, 40);
  EXPECT_EQ(5, wgt->GetBox().ori.x);
  EXPECT_EQ(40, wgt->GetBox().ext.x);
  EXPECT_EQ(30, wgt->GetBox().ext.y);
  NDWgtSetHeightWidth(nullptr, 1, 1);
}

TEST_F(Services, HtmlViewerRecordsAddressAndTitleAndShowsNotFound) {
  const std::string path = ::testing::TempDir() + "oikit_help.html";
  {
    std::ofstream out(path);
    out << "<html><head><TITLE>Error ratio help</TITLE></head><body><p>Help text</p></body></html>";
  }
  auto* viewer = Place(new NDWebW(), "WebHelp", 10, 10, 300, 200);
  Show();
  EXPECT_EQ(1, viewer->Load(("file://" + path).c_str()));
  EXPECT_EQ("file://" + path, viewer->GetAddress());
  EXPECT_EQ("Error ratio help", viewer->GetTitle());
  NDEvent::Update();
  EXPECT_EQ(std::vector<std::string>{"Error ratio help"}, Texts());
  EXPECT_EQ(0, viewer->Load("/nonexistent/<page>.html"));
  EXPECT_EQ("Not found", viewer->GetTitle());
  EXPECT_NE(std::string::npos, viewer->GetHtml().find("/nonexistent/&lt;page&gt;.html"));
  std::remove(path.c_str());
}

}  // namespace
