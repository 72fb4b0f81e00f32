// exportdialogs_test.cpp - the export entry points of a real output timing control, run modally
// while a user on another thread works in them: the format options open the framework's format
// dialog over the export's header and answer S_OK; the export dialog's OK exports to the file it
// names, Cancel exports nothing and answers E_FAIL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/server.h"
#include "dutpagefixture.h"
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

TEST_F(DutExportDialogsTest, TheExportDialogsOkExportsToTheFileItNamesCancelExportsNothing) {
  TempFolder folder;
  const std::string file = folder.File("timing.txt");
  PutTextProperty<ITavMeasureBase>(*dut.Get(), &ITavMeasureBase::put_ExportFileName, file);
  const auto answer = [&](int button) {
    return RunModal(driver_, "Export", [&] { return dut->ShowExportOptions(); },
                    [&](winlite::HWND shown) { driver_.Click(winlite::GetDlgItem(shown, button)); });
  };
  EXPECT_EQ(answer(winlite::IDCANCEL), E_FAIL);
  EXPECT_TRUE(ReadWholeFile(file).empty()) << "nothing exported";
  EXPECT_EQ(answer(winlite::IDOK), S_OK);
  const std::vector<char> bytes = ReadWholeFile(file);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nType:;DUT Output Timing - Jitter"), std::string::npos) << text;
}

}  // namespace
