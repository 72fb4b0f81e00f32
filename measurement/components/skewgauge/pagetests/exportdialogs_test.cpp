// exportdialogs_test.cpp - the export entry points of a real output timing control, run modally
// while a user on another thread works in them: the format options open the framework's format
// dialog over the export's header and answer S_OK; the export dialog's OK exports to the file it
// names, Cancel exports nothing and answers E_FAIL
#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "dutpagefixture.h"
#include "pages/exportthroughdialog.h"
#include "pages/modalrun.h"
#include "pages/textproperty.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "sharedserver.h"
#include "testfiles.h"
#include "vyrbuildtree.h"
#include "winlite/testdriver.h"

namespace {

class DutExportDialogsTest : public DutPageFixture<CqzDUTOutputPropPageView> {
 protected:
  void SetUp() override {
    // The export's header names the class registered in the shared server's registry.
    SharedDemoServer();
    DutPageFixture::SetUp();
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    PutTextProperty<ITavMeasureBase>(*dut.Get(), &ITavMeasureBase::put_ExportDelimiter, ";");
  }
  void TearDown() override {
    DutPageFixture::TearDown();
    com::RegisterServerLibrary(library_, true);
  }

  const std::string library_ = VyrBuildTreePath("lib/libskewgauge_server.so");
  winlite::TestDriver driver_{this->backend_};
};

TEST_F(DutExportDialogsTest, TheFormatOptionsShowTheExportsHeaderInTheFrameworksFormatDialog) {
  std::string example;
  EXPECT_EQ(RunModal(driver_, "Export/Logfile Format", [&] { return dut->ShowExportFormatOptions(); },
                     [&](winlite::HWND shown) {
                       example = driver_.Text(winlite::GetDlgItem(shown, CqzMeasExportFormatDialog::kSample));
                       driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
                     }),
            S_OK);
  EXPECT_EQ(example.rfind("Date:;", 0), 0u) << example;
  EXPECT_NE(example.find("\r\nType:;DUT Output Timing - Jitter"), std::string::npos) << example;
}

TEST_F(DutExportDialogsTest, TheExportDialogEditsTheSettingsAndTheExportWritesTheFileTheyName) {
  TempFolder folder;
  const std::string file = folder.File("timing.txt");
  PutTextProperty<ITavMeasureBase>(*dut.Get(), &ITavMeasureBase::put_ExportFileName, file);
  const std::string text = ExportThroughTheDialog(driver_, *dut.Get(), file);
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nType:;DUT Output Timing - Jitter"), std::string::npos) << text;
}

}  // namespace
