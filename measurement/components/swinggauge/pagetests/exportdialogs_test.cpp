// exportdialogs_test.cpp - the export dialogs of a real output level control, run modally while a
// user on another thread works in them: the format dialog's example is the export's header with
// the measurement type, its extrapolated box edits the control's flag by its DISPID, Cancel puts
// the opening choices back; the export dialog's OK exports to the file it names, Cancel exports
// nothing and answers E_FAIL; on a system in its plain locale the Locale list offers English
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/server.h"
#include "olevpagefixture.h"
#include "pages/exportthroughdialog.h"
#include "pages/modalrun.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "sharedserver.h"
#include "testfiles.h"
#include "vyrbuildtree.h"
#include "winlite/controls/combobox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using Dialog = CqzMeasExportFormatDialog;

class OlevExportDialogsTest : public OlevPageFixture<CqzOutputLevelPropPageView> {
 protected:
  void SetUp() override {
    // The firmware server shared by the program's tests gives the program a registry of its own;
    // the export's header names the registered class.
    SharedDemoServer();
    OlevPageFixture::SetUp();
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    PutText(&IqzMeasureOutputLevel::put_ExportDelimiter, ";");
  }
  void TearDown() override {
    OlevPageFixture::TearDown();
    com::RegisterServerLibrary(library_, true);
  }
  void PutText(HRESULT (IqzMeasureOutputLevel::*put)(BSTR), const std::string& text) {
    BSTR value = com::BstrFromUtf8(text);
    ASSERT_EQ((olev.Get()->*put)(value), S_OK);
    SysFreeString(value);
  }
  VARIANT_BOOL Extrapolated() {
    VARIANT_BOOL flag = VARIANT_BOOL(7);
    EXPECT_EQ(olev->get_ExportUseExtrapolatedFlag(&flag), S_OK);
    return flag;
  }
  // The format dialog's example, its extrapolated box clicked, closed with the button.
  std::string FormatDialog(int button) {
    std::string example;
    EXPECT_EQ(RunModal(driver_, "Export/Logfile Format", [&] { return olev->ShowExportFormatOptions(); },
                       [&](winlite::HWND shown) {
                         example = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
                         driver_.Click(winlite::GetDlgItem(shown, Dialog::kExtrapolated));
                         driver_.Click(winlite::GetDlgItem(shown, button));
                       }),
              S_OK);
    return example;
  }

  const std::string library_ = VyrBuildTreePath("lib/libswinggauge_server.so");
  winlite::TestDriver driver_{this->backend_};
};

TEST_F(OlevExportDialogsTest, TheFormatDialogShowsTheExportsHeaderAndEditsTheExtrapolatedFlag) {
  ASSERT_EQ(Extrapolated(), VARIANT_FALSE);
  const std::string example = FormatDialog(winlite::IDCANCEL);
  EXPECT_EQ(example.rfind("Date:;", 0), 0u) << example;
  EXPECT_NE(example.find("\r\nType:;Output Level-Electrical"), std::string::npos) << example;
  EXPECT_NE(example.find("\r\nThreshold Units:;Volts"), std::string::npos) << example;
  EXPECT_EQ(Extrapolated(), VARIANT_FALSE) << "Cancel puts the flag back";
  FormatDialog(winlite::IDOK);
  EXPECT_EQ(Extrapolated(), VARIANT_TRUE);
}

TEST_F(OlevExportDialogsTest, TheExportDialogEditsTheSettingsAndTheExportWritesTheFileTheyName) {
  TempFolder folder;
  const std::string file = folder.File("levels.txt");
  PutText(&IqzMeasureOutputLevel::put_ExportFileName, file);
  const std::string text = ExportThroughTheDialog(driver_, *olev.Get(), file);
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nType:;Output Level-Electrical"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nBER Threshold:;"), std::string::npos) << text;
}

// The control made while the system runs in its plain locale (as a session without LANG does).
class OlevPlainLocaleTest : public OlevExportDialogsTest {
 protected:
  void SetUp() override {
    const char* lang = std::getenv("LANG");
    kept_ = lang != nullptr ? lang : "";
    setenv("LANG", "C.UTF-8", 1);
    OlevExportDialogsTest::SetUp();
  }
  void TearDown() override {
    OlevExportDialogsTest::TearDown();
    kept_.empty() ? unsetenv("LANG") : setenv("LANG", kept_.c_str(), 1);
  }

 private:
  std::string kept_;
};

// A measurement created on the shared server's demonstration system lists the locales.
TEST_F(OlevPlainLocaleTest, TheLocaleListOffersEnglishChosen) {
  BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(std::to_string(SharedDemoServer().Port())),
                   com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
  const HRESULT created = olev->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
  for (BSTR text : texts) SysFreeString(text);
  ASSERT_EQ(created, S_OK);
  std::vector<std::string> locales;
  std::string chosen;
  EXPECT_EQ(RunModal(driver_, "Export/Logfile Format", [&] { return olev->ShowExportFormatOptions(); },
                     [&](winlite::HWND shown) {
                       driver_.OnGui([&] {
                         const winlite::HWND combo = winlite::GetDlgItem(shown, Dialog::kLocale);
                         const auto count = winlite::SendMessage(combo, winlite::CB_GETCOUNT, 0, 0);
                         for (winlite::LRESULT k = 0; k < count; ++k) {
                           std::string text;
                           winlite::SendMessage(combo, winlite::CB_GETLBTEXT, winlite::WPARAM(k), winlite::LPARAM(&text));
                           locales.push_back(text);
                         }
                         const auto selected = winlite::SendMessage(combo, winlite::CB_GETCURSEL, 0, 0);
                         if (selected >= 0 && selected < count) chosen = locales[std::size_t(selected)];
                       });
                       driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
                     }),
            S_OK);
  EXPECT_EQ(locales, std::vector<std::string>{"English (United States)"});
  EXPECT_EQ(chosen, "English (United States)");
}

}  // namespace
