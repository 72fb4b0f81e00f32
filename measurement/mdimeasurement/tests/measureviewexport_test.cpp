// measureviewexport_test.cpp - Export Result Data of a measurement window: the hosted
// spectral-jitter control's export dialog, then its export in the export's locale, which the
// process keeps out of; a control whose locale cannot be read raises the failure
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "com/bstr.h"
#include "com/server.h"
#include "display/headless.h"
#include "jitterviewfixture.h"
#include "pages/modalrun.h"
#include "qzcommon/qzException.h"
#include "scopedlang.h"
#include "winlite/dialog.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

class MeasureViewExportTest : public JitterViewFixture {
 protected:
  void SetUp() override {
    JitterViewFixture::SetUp();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    JitterViewFixture::TearDown();
  }

  void Put(HRESULT (ITavMeasureBase::*put)(BSTR), const std::string& text) {
    BSTR value = com::BstrFromUtf8(text);
    EXPECT_EQ((view_->m_control->*put)(value), S_OK) << text;
    SysFreeString(value);
  }
  // Export Result Data with the export dialog closed by the button.
  void ExportClosingWith(int button) {
    RunModal(
        driver_, "Export",
        [&] {
          view_->OnExportResultData();
          return 0;
        },
        [&](winlite::HWND shown) { driver_.Click(winlite::GetDlgItem(shown, button)); });
  }
  std::string Exported() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  winlite::TestDriver driver_{backend_};
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("viewexport-" + std::to_string(getpid()));
  const std::string file_ = (folder_ / "results.txt").string();
};

TEST_F(MeasureViewExportTest, OkExportsInTheExportsLocaleWhileTheProcessKeepsItsOwnCancelExportsNothing) {
  // German is offered where the user's locale is German.
  const ScopedLang german("de_DE.UTF-8");
  ASSERT_TRUE(OpenView()) << testing::PrintToString(boxes_);
  Put(&ITavMeasureBase::put_ExportFileName, file_);
  Put(&ITavMeasureBase::put_ExportDelimiter, ";");
  Put(&ITavMeasureBase::put_ExportLocale, "German (Germany)");
  const std::string processLocale = std::setlocale(LC_ALL, nullptr);
  const std::string decimalPoint = std::localeconv()->decimal_point;

  ExportClosingWith(winlite::IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing exported";

  ExportClosingWith(winlite::IDOK);
  const std::string text = Exported();
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text.substr(0, 300);
  // The number in the export's locale.
  EXPECT_NE(text.find("\r\nNoise Threshold;1,000000E-004\r\n"), std::string::npos) << text.substr(0, 300);
  // The process was never switched, and the thread is back in its own.
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
  EXPECT_EQ(std::localeconv()->decimal_point, decimalPoint);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

// The framework's test control keeps no export settings: its locale cannot be read.
TEST(MeasureViewExportFailureTest, ALocaleThatCannotBeReadRaisesTheFailureOnceTheDialogIsConfirmed) {
  display::HeadlessBackend backend;
  winlite::Startup(backend);
  const std::string library = VyrBuildTreePath("lib/libqzframework_testcontrol.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  winlite::RegisterClass({"ExportFailureFrame", winlite::DefWindowProc});
  const winlite::HWND frame =
      winlite::CreateWindow("ExportFailureFrame", "Frame", winlite::WS_CAPTION, {0, 0, 640, 480}, nullptr, 0);
  {
    CqzMeasureView view;
    ASSERT_TRUE(view.Create(frame));
    ASSERT_TRUE(view.CreateControl("{6D1B4C31-2F0A-4E55-9A31-5C0E7B421109}"));
    // As binding takes them.
    IUnknown* unknown = view.m_controlWnd->GetControlUnknown();
    ASSERT_EQ(unknown->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&view.m_control)), S_OK);
    ASSERT_EQ(unknown->QueryInterface(ITavMeasureBaseCustom::Iid(), reinterpret_cast<void**>(&view.m_controlCustom)),
              S_OK);
    winlite::TestDriver driver(backend);
    HRESULT raised = S_OK;
    RunModal(
        driver, "Export",
        [&] {
          try {
            view.OnExportResultData();
          } catch (CqzException* failure) {
            raised = failure->GetCode();
            delete failure;
          }
          return 0;
        },
        [&](winlite::HWND shown) { driver.Click(winlite::GetDlgItem(shown, winlite::IDOK)); });
    EXPECT_EQ(raised, E_UNEXPECTED);
    view.OnDestroy();
  }
  CoFreeUnusedLibraries();
  CoUninitialize();
  com::RegisterServerLibrary(library, true);
  winlite::Shutdown();
}

}  // namespace
