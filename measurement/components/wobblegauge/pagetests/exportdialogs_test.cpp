// exportdialogs_test.cpp - the export dialogs of a spectral-jitter control of the registered
// server library after a run on the demonstration system, run modally while a user on another
// thread works in them: the format dialog offers locale and delimiter alone over the example of
// the spectrum export, shows a tab as "<Tab>" and lists it and the list separator once, takes a
// typed delimiter with OK, and Cancel puts the opening choices back; a German example leaves the
// process locale as it was; the export dialog's OK writes the spectrum to the file it names and
// Cancel writes nothing; the bit-error export choices are refused
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "pages/exportthroughdialog.h"
#include "pages/modalrun.h"
#include "pages/textproperty.h"
#include "qzframework/qzExportMgr.h"
#include "scopedlang.h"
#include "sjpagefixture.h"
#include "testfiles.h"
#include "winlite/testdriver.h"
#include "wobblegauge/qzSJLogFileFormatDialog.h"

namespace {

using Dialog = CqzSJLogFileFormatdlg;

class SpecJitExportDialogsTest : public SpecJitPageTest {
 protected:
  void SetUp() override {
    SpecJitPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Create());
    short port = 0;
    ASSERT_NO_FATAL_FAILURE(InvolvePortOnly(control.Get(), "SJRX", false, port));
    ASSERT_EQ(control->SynchronousRun(), S_OK) << LastMeasErrorText(control.Get());
    ASSERT_EQ(control->GetPowerDataPointCount(port, 1, &points_), S_OK);
    ASSERT_GT(points_, 1);
  }
  void PutText(HRESULT (IqzMeasureSpectralJitter::*put)(BSTR), const std::string& text) {
    PutTextProperty(*control.Get(), put, text);
  }
  std::string GetText(HRESULT (IqzMeasureSpectralJitter::*get)(BSTR*)) { return TextProperty(*control.Get(), get); }
  HRESULT RunFormat(const std::function<void(winlite::HWND)>& user) {
    return RunModal(driver_, "Export/Logfile Format", [&] { return control->ShowExportFormatOptions(); }, user);
  }
  std::vector<std::string> Listed(winlite::HWND combo) {
    std::vector<std::string> texts;
    driver_.OnGui([&] {
      const winlite::LRESULT count = winlite::SendMessage(combo, winlite::CB_GETCOUNT, 0, 0);
      for (winlite::LRESULT i = 0; i < count; ++i) {
        std::string text;
        winlite::SendMessage(combo, winlite::CB_GETLBTEXT, winlite::WPARAM(i), reinterpret_cast<winlite::LPARAM>(&text));
        texts.push_back(text);
      }
    });
    return texts;
  }
  void Command(winlite::HWND dialog, int id, int code) {
    driver_.OnGui([&] {
      winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, code),
                           winlite::LPARAM(winlite::GetDlgItem(dialog, id)));
    });
  }
  void SelectEntry(winlite::HWND dialog, int id, const std::string& text) {
    driver_.OnGui([&] {
      const winlite::HWND combo = winlite::GetDlgItem(dialog, id);
      winlite::SendMessage(combo, winlite::CB_SETCURSEL,
                           winlite::WPARAM(winlite::SendMessage(combo, winlite::CB_FINDSTRINGEXACT, winlite::WPARAM(-1),
                                                                reinterpret_cast<winlite::LPARAM>(text.c_str()))),
                           0);
    });
    Command(dialog, id, winlite::CBN_SELCHANGE);
  }

  // A German user, whose locale the export offers beside English (the control reads it when made).
  const ScopedLang german_{"de_DE.UTF-8"};
  winlite::TestDriver driver_{backend_};
  LONG points_ = 0;
};

TEST_F(SpecJitExportDialogsTest, TheFormatDialogShowsATabAmongItsDelimitersOnceAndTakesATypedOneWithOk) {
  PutText(&IqzMeasureSpectralJitter::put_ExportDelimiter, "\t");
  std::string example, shownDelimiter;
  std::vector<std::string> delimiters;
  bool dataChoices = true;
  EXPECT_EQ(RunFormat([&](winlite::HWND shown) {
              example = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
              shownDelimiter = driver_.Text(winlite::GetDlgItem(shown, Dialog::kDelimiter));
              delimiters = Listed(winlite::GetDlgItem(shown, Dialog::kDelimiter));
              driver_.OnGui([&] {
                dataChoices = winlite::GetDlgItem(shown, CqzMeasExportFormatDialog::kBer) != nullptr ||
                              winlite::GetDlgItem(shown, CqzMeasExportFormatDialog::kErrorsOf1s) != nullptr;
              });
              driver_.OnGui([&] { winlite::SetWindowText(winlite::GetDlgItem(shown, Dialog::kDelimiter), ";"); });
              Command(shown, Dialog::kDelimiter, winlite::CBN_EDITCHANGE);
              driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
            }),
            S_OK);
  EXPECT_FALSE(dataChoices) << "a spectrum has no data or error columns to choose";
  EXPECT_EQ(shownDelimiter, Dialog::kTabName);
  const std::string separator = UserListSeparator();
  for (const std::string& entry : {std::string(Dialog::kTabName), separator})
    EXPECT_EQ(std::count(delimiters.begin(), delimiters.end(), entry), 1) << entry;
  // The example is the export's header and heading rows, cells ended by a tab, without data rows.
  EXPECT_EQ(example.rfind("Date:\t", 0), 0u) << example;
  EXPECT_NE(example.find("\r\nType:\tSpectral Jitter-All\r\n"), std::string::npos) << example;
  EXPECT_NE(example.find("\r\nNoise Threshold\t"), std::string::npos) << example;
  EXPECT_TRUE(example.ends_with(" T1\t\t\r\nFrequency\tPower\t\r\n")) << example;
  EXPECT_EQ(GetText(&IqzMeasureSpectralJitter::get_ExportDelimiter), ";");
  EXPECT_EQ(GetText(&IqzMeasureSpectralJitter::get_ExportFileName), "exportSample.txt");
}

// Leaving the delimiter box makes the text typed last the delimiter and shows it in the example.
TEST_F(SpecJitExportDialogsTest, LeavingTheDelimiterBoxTakesTheTypedDelimiterIntoTheExample) {
  PutText(&IqzMeasureSpectralJitter::put_ExportDelimiter, ",");
  std::string typedExample, leftExample, whileOpen;
  EXPECT_EQ(RunFormat([&](winlite::HWND shown) {
              driver_.OnGui([&] { winlite::SetWindowText(winlite::GetDlgItem(shown, Dialog::kDelimiter), "|"); });
              Command(shown, Dialog::kDelimiter, winlite::CBN_EDITCHANGE);
              typedExample = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
              Command(shown, Dialog::kDelimiter, winlite::CBN_KILLFOCUS);
              leftExample = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
              whileOpen = GetText(&IqzMeasureSpectralJitter::get_ExportDelimiter);
              driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
            }),
            S_OK);
  EXPECT_EQ(typedExample.rfind("Date:,", 0), 0u) << typedExample;
  EXPECT_EQ(leftExample.rfind("Date:|", 0), 0u) << leftExample;
  EXPECT_EQ(whileOpen, "|");
  EXPECT_EQ(GetText(&IqzMeasureSpectralJitter::get_ExportDelimiter), ",");
}

TEST_F(SpecJitExportDialogsTest, CancelPutsLocaleAndDelimiterBackAndAGermanExampleLeavesTheProcessLocale) {
  PutText(&IqzMeasureSpectralJitter::put_ExportLocale, "German (Germany)");
  PutText(&IqzMeasureSpectralJitter::put_ExportDelimiter, ",");
  const std::string processLocale = std::setlocale(LC_ALL, nullptr);
  std::string germanExample, englishExample;
  std::vector<std::string> locales;
  EXPECT_EQ(RunFormat([&](winlite::HWND shown) {
              germanExample = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
              locales = Listed(winlite::GetDlgItem(shown, Dialog::kLocale));
              // The delimiter chosen goes to the control with the next example, the locale's.
              SelectEntry(shown, Dialog::kDelimiter, Dialog::kTabName);
              SelectEntry(shown, Dialog::kLocale, "English (United States)");
              englishExample = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
              driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
            }),
            S_OK);
  EXPECT_EQ(locales, (std::vector<std::string>{"German (Germany)", "English (United States)"}));
  // The threshold with a decimal comma in German, with a point in English after a tab.
  EXPECT_NE(germanExample.find("\r\nNoise Threshold,1,000000E-004\r\n"), std::string::npos) << germanExample;
  EXPECT_NE(englishExample.find("\r\nNoise Threshold\t1.000000E-004\r\n"), std::string::npos) << englishExample;
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
  EXPECT_EQ(GetText(&IqzMeasureSpectralJitter::get_ExportLocale), "German (Germany)");
  EXPECT_EQ(GetText(&IqzMeasureSpectralJitter::get_ExportDelimiter), ",");
}

TEST_F(SpecJitExportDialogsTest, TheExportDialogEditsTheSettingsAndTheExportWritesTheSpectrumToTheFileTheyName) {
  TempFolder folder;
  const std::string file = folder.File("spectrum.txt");
  PutText(&IqzMeasureSpectralJitter::put_ExportFileName, file);
  PutText(&IqzMeasureSpectralJitter::put_ExportDelimiter, ";");
  const std::string text = ExportThroughTheDialog(driver_, *control.Get(), file);
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text.substr(0, 300);
  EXPECT_NE(text.find("\r\nType:;Spectral Jitter-All\r\n"), std::string::npos) << text.substr(0, 300);
  // Header (five lines), name and heading rows, a row per point and the closing empty line.
  const auto lines = std::count(text.begin(), text.end(), '\n');
  EXPECT_EQ(lines, 5 + 2 + points_ + 1);
  EXPECT_TRUE(text.ends_with("\r\n;;\r\n")) << "the last pass writes the empty cells of the column pair";
}

// The bit-error choices of the export are refused without a change; the data type is written.
TEST_F(SpecJitExportDialogsTest, TheBitErrorExportChoicesAreRefused) {
  VARIANT_BOOL flag = VARIANT_BOOL(7);
  LONG type = 7;
  EXPECT_EQ(control->get_ExportUse1s(&flag), E_NOTIMPL);
  EXPECT_EQ(control->put_ExportUse1s(VARIANT_TRUE), E_NOTIMPL);
  EXPECT_EQ(control->get_ExportUseExtrapolatedFlag(&flag), E_NOTIMPL);
  EXPECT_EQ(control->get_ExportDataType(&type), E_NOTIMPL);
  EXPECT_EQ(flag, VARIANT_BOOL(7));
  EXPECT_EQ(type, 7);
  EXPECT_EQ(control->put_ExportDataType(1), S_OK);
}

}  // namespace
