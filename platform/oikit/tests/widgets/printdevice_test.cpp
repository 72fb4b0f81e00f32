// printdevice_test.cpp - the default printer's profile string, devices a job opens on, and the
// HTML viewer's anchors and printing on the headless backend
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "oikit/ndprint.h"
#include "oikit/ndwebw.h"
#include "wgtfixture.h"

namespace {

class PrintDevice : public WgtTest {
protected:
  void TearDown() override {
    unsetenv("VYRKESSPRINTER");
    WgtTest::TearDown();
  }
};

TEST_F(PrintDevice, TheDeviceStringIsTheSettingOrNoPrinterHeadless) {
  unsetenv("VYRKESSPRINTER");
  EXPECT_EQ(",,,", NDGetProfileString("windows", "device", ",,,"));
  EXPECT_EQ("dflt", NDGetProfileString("windows", "other", "dflt"));
  setenv("VYRKESSPRINTER", "pdf:/tmp/x.pdf", 1);
  EXPECT_EQ("pdf:/tmp/x.pdf", NDGetProfileString("windows", "device", ",,,"));
  setenv("VYRKESSPRINTER", "", 1);  // set but empty counts as not set
  EXPECT_EQ(",,,", NDGetProfileString("windows", "device", ",,,"));
}

TEST_F(PrintDevice, JobsOpenOnPdfDevicesAndNotOnUnknownPrinters) {
  const std::string path = ::testing::TempDir() + "oikit_device.pdf";
  NDPrintJob pdf;
  ASSERT_EQ(1, pdf.BeginOnDevice("pdf:" + path + ",,,", "Report"));
  EXPECT_EQ(1, pdf.End());
  NDPrintJob none;
  EXPECT_EQ(0, none.BeginOnDevice(",,,", "Report"));
  NDPrintJob unknown;  // the headless backend reaches no printer
  EXPECT_EQ(0, unknown.BeginOnDevice("Office,,,", "Report"));
}

TEST_F(PrintDevice, TheViewerKeepsTheAnchorAndPrintsOnlyWithAPageAndAPrinter) {
  const std::string page = ::testing::TempDir() + "oikit_anchor.html";
  std::ofstream(page) << "<html><head><title>Report</title></head><body><a name=\"Error2\"></a></body></html>";
  auto* viewer = Place(new NDWebW(), "WebReport", 10, 10, 300, 200);
  Show();
  EXPECT_EQ(0, viewer->Print("Job"));  // nothing shown yet
  EXPECT_EQ(1, viewer->Load(("file://" + page + "#Error2").c_str()));
  EXPECT_EQ("file://" + page + "#Error2", viewer->GetAddress());
  EXPECT_EQ("Error2", viewer->GetAnchor());
  EXPECT_EQ("Report", viewer->GetTitle());
  unsetenv("VYRKESSPRINTER");
  EXPECT_EQ(0, viewer->Print("Job"));
  setenv("VYRKESSPRINTER", ("pdf:" + ::testing::TempDir() + "oikit_viewer.pdf").c_str(), 1);
  EXPECT_EQ(1, viewer->Print("Job"));
  setenv("VYRKESSPRINTER", "pdf:/nonexistent-folder/x.pdf", 1);
  EXPECT_EQ(0, viewer->Print("Job"));
  EXPECT_EQ(1, viewer->Load(page.c_str()));
  EXPECT_EQ("", viewer->GetAnchor());
  std::remove(page.c_str());
}

}  // namespace
