// logformatdialog_test.cpp - the "Export/Logfile Format" dialog of a real bit-error-ratio
// control, run modally while a user on another thread works in it: opened from the Parameters
// page its example is the log's layout and UseLogFile reads as before afterwards; opened through
// ShowExportFormatOptions the example is the export's; Cancel puts the opening choices back but
// keeps the sample file name; OK applies the choices; a German example leaves this thread's
// numbers with a decimal point; the export dialog's OK takes the settings, and the export then
// writes the file it names
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "berpagefixture.h"
#include "pages/exportthroughdialog.h"
#include "testfiles.h"
#include "errgauge/qzBerLogFileFormatDialog.h"
#include "com/server.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"
#include "winlite/controls/combobox.h"
#include "display/keycodes.h"
#include "winlite/window.h"

namespace {

// The example's version line after its label and delimiter ("Version:;"), without the line end;
// empty when there is none.
std::string VersionLine(const std::string& example) {
  const std::string label = "\r\nVersion:;";
  const std::size_t at = example.find(label);
  if (at == std::string::npos) return {};
  const std::size_t start = at + label.size();
  return example.substr(start, example.find("\r\n", start) - start);
}

using Params = CqzBerPropPageParameters;
using Dialog = CqzBerLogFileFormatDialog;

class BerLogFormatDialogTest : public BerPageFixture<Params> {
 protected:
  void SetUp() override {
    // The firmware server shared by the program's tests, which also gives the program a registry
    // of its own for the registrations below.
    SharedDemoServer();
    BerPageFixture::SetUp();
    PutText(&IqzMeasureBer::put_ExportDelimiter, ";");
    ASSERT_EQ(ber->put_RunMode(ModeRepetitive), S_OK);
  }
  void PutText(HRESULT (IqzMeasureBer::*put)(BSTR), const std::string& text) {
    BSTR value = com::BstrFromUtf8(text);
    ASSERT_EQ((ber.Get()->*put)(value), S_OK);
    SysFreeString(value);
  }
  std::string GetText(HRESULT (IqzMeasureBer::*get)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((ber.Get()->*get)(&value), S_OK);
    const std::string text = com::Utf8FromBstr(value);
    SysFreeString(value);
    return text;
  }
  // The example of the dialog opened from the page's button, closed with Cancel.
  std::string ExampleFromThePage() {
    std::string example;
    RunModal(
        "Export/Logfile Format", [&] { Click(Params::kLogFormatId); return 0; },
        [&](winlite::HWND shown) {
          example = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
          driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
        });
    return example;
  }
};

TEST_F(BerLogFormatDialogTest, FromThePageTheExampleIsTheLogsLayoutAndUseLogFileStaysAsItWas) {
  // A measurement on the demonstration system with the eye port's first terminal involved.
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoEyeSession::Port()),
                   com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
  const HRESULT created = ber->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
  for (BSTR text : texts) SysFreeString(text);
  ASSERT_EQ(created, S_OK);
  short port = 0;
  InvolvePortOnly(ber.Get(), "EYERX", true, port);
  ASSERT_EQ(ber->put_RunMode(ModeRepetitive), S_OK);
  ASSERT_EQ(ber->put_UseRepetitiveResyncMode(VARIANT_FALSE), S_OK);
  for (VARIANT_BOOL before : {VARIANT_FALSE, VARIANT_TRUE}) {
    ASSERT_EQ(ber->put_UseLogFile(before), S_OK);
    Open();
    const std::string example = ExampleFromThePage();
    EXPECT_EQ(example.rfind("Date:;", 0), 0u) << example;
    EXPECT_TRUE(VersionLine(example).ends_with(";")) << "each log cell ends with the delimiter: " << example;
    EXPECT_EQ(example.find("Resync Threshold:"), std::string::npos) << example;
    // The name row, then the heading row of the port and its terminal.
    EXPECT_NE(example.find("\r\n;;[1] EYERX;[1:1] T1;;\r\n"), std::string::npos) << example;
    EXPECT_NE(example.find("\r\nInterval Number;Elapsed Time (s);BER(All);"), std::string::npos) << example;
    EXPECT_NE(example.find(";Resync;\r\n"), std::string::npos) << example;
    VARIANT_BOOL after = VARIANT_BOOL(7);
    ASSERT_EQ(ber->get_UseLogFile(&after), S_OK);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Checked(Params::kUseLogId), before == VARIANT_TRUE);
    page->Deactivate();
  }
}

TEST_F(BerLogFormatDialogTest, ThroughTheControlTheExampleIsTheExportsAndCancelKeepsTheSettings) {
  // The export's header names the registered class.
  const std::string library = VyrBuildTreePath("lib/liberrgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  PutText(&IqzMeasureBer::put_ExportFileName, "/tmp/results.txt");
  std::string example;
  bool hasExtrapolated = true;
  EXPECT_EQ(RunModal("Export/Logfile Format", [&] { return ber->ShowExportFormatOptions(); },
                     [&](winlite::HWND shown) {
                       example = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
                       hasExtrapolated =
                           winlite::GetDlgItem(shown, CqzMeasExportFormatDialog::kExtrapolated) != nullptr;
                       driver_.Click(winlite::GetDlgItem(shown, Dialog::kAllData));
                       driver_.Click(winlite::GetDlgItem(shown, Dialog::kErrorsOf1s));
                       driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
                     }),
            S_OK);
  EXPECT_EQ(example.rfind("Date:;", 0), 0u) << example;
  EXPECT_FALSE(VersionLine(example).ends_with(";")) << "the export's header has no last delimiter: " << example;
  EXPECT_EQ(example.find("Interval Number"), std::string::npos) << example;
  EXPECT_FALSE(hasExtrapolated);
  LONG type = -1;
  VARIANT_BOOL ones = VARIANT_TRUE;
  ASSERT_EQ(ber->get_ExportDataType(&type), S_OK);
  ASSERT_EQ(ber->get_ExportUse1s(&ones), S_OK);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(ones, VARIANT_FALSE);
  EXPECT_EQ(GetText(&IqzMeasureBer::get_ExportDelimiter), ";");
  EXPECT_EQ(GetText(&IqzMeasureBer::get_ExportFileName), "exportSample.txt");
  EXPECT_NE(example.find("Type:;Bit Error Rate\r\n"), std::string::npos) << example;
  com::RegisterServerLibrary(library, true);
}

// The first key typed replaces the chosen delimiter, selected in the field, while the example
// keeps the chosen one; it catches up with the typed one when the field is left.
TEST_F(BerLogFormatDialogTest, LeavingTheTypedDelimiterShowsTheExampleWithIt) {
  // The export's header names the registered class.
  const std::string library = VyrBuildTreePath("lib/liberrgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  std::string whileTyping;
  std::string afterLeaving;
  EXPECT_EQ(RunModal("Export/Logfile Format", [&] { return ber->ShowExportFormatOptions(); },
                     [&](winlite::HWND shown) {
                       const winlite::HWND field = winlite::GetDlgItem(shown, Dialog::kDelimiter);
                       driver_.OnGui([&] { winlite::SetFocus(field); });
                       driver_.Type(field, "|");
                       whileTyping = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
                       driver_.Key(field, display::key_code::kTab);
                       afterLeaving = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
                       driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
                     }),
            S_OK);
  EXPECT_EQ(whileTyping.rfind("Date:;", 0), 0u) << whileTyping;
  EXPECT_EQ(afterLeaving.rfind("Date:|", 0), 0u) << afterLeaving;
  EXPECT_EQ(GetText(&IqzMeasureBer::get_ExportDelimiter), "|");
  com::RegisterServerLibrary(library, true);
}

TEST_F(BerLogFormatDialogTest, OkAppliesTheChoicesAndAGermanExampleLeavesThisThreadsDecimalPoint) {
  ASSERT_EQ(ber->put_UseRepetitiveResyncMode(VARIANT_TRUE), S_OK);
  ASSERT_EQ(ber->put_RepetitiveResyncBER(1e-6), S_OK);
  // The export offers the user's locale beside English; LANG is put back however the test ends.
  const struct GermanUser {
    GermanUser() : kept(std::getenv("LANG") != nullptr ? std::getenv("LANG") : "") { setenv("LANG", "de_DE.UTF-8", 1); }
    ~GermanUser() { kept.empty() ? unsetenv("LANG") : setenv("LANG", kept.c_str(), 1); }
    std::string kept;
  } german;
  PutText(&IqzMeasureBer::put_ExportLocale, "German (Germany)");
  Open();
  std::string example;
  RunModal(
      "Export/Logfile Format", [&] { Click(Params::kLogFormatId); return 0; },
      [&](winlite::HWND shown) {
        example = driver_.Text(winlite::GetDlgItem(shown, Dialog::kSample));
        driver_.Click(winlite::GetDlgItem(shown, Dialog::kAllData));
        driver_.Click(winlite::GetDlgItem(shown, Dialog::kErrorsOf0s));
        driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
      });
  EXPECT_NE(example.find("Resync Threshold:;1,000000E-006;"), std::string::npos) << example;
  char number[16];
  std::snprintf(number, sizeof number, "%.1f", 0.5);
  EXPECT_STREQ(number, "0.5");
  LONG type = -1;
  VARIANT_BOOL zeros = VARIANT_FALSE;
  ASSERT_EQ(ber->get_ExportDataType(&type), S_OK);
  ASSERT_EQ(ber->get_ExportUse0s(&zeros), S_OK);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(zeros, VARIANT_TRUE);
  EXPECT_EQ(GetText(&IqzMeasureBer::get_ExportLocale), "German (Germany)");
}

TEST_F(BerLogFormatDialogTest, TheExportDialogsOkTakesTheSettingsTheExportThenWritesTheFileItNames) {
  const std::string library = VyrBuildTreePath("lib/liberrgauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  TempFolder folder;
  const std::string file = folder.File("results.txt");
  PutText(&IqzMeasureBer::put_ExportFileName, file);
  const std::string text = ExportThroughTheDialog(driver_, *ber.Get(), file);
  EXPECT_EQ(text.rfind("Date:;", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nType:;Bit Error Rate\r\n"), std::string::npos) << text;
  com::RegisterServerLibrary(library, true);
}

}  // namespace
