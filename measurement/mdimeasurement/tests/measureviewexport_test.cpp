// measureviewexport_test.cpp - Export Result Data of a measurement window hosting the
// spectral-jitter control: the control's export dialog, then its export in the export's locale,
// which the process keeps out of
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "com/bstr.h"
#include "jitterviewfixture.h"
#include "pages/modalrun.h"
#include "scopedlang.h"
#include "winlite/dialog.h"
#include "winlite/testdriver.h"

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

}  // namespace
