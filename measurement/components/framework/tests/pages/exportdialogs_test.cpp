// exportdialogs_test.cpp - the export and export-format dialogs over the pages' test control, run
// modally while a user on another thread works in them: the clipboard choice, a file in a missing
// folder, a bare name in the component's folder, the live sample, Cancel putting the opening
// choices back, the tab entry and a delimiter typed and taken at once, and labels as wide as their
// texts
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "modalrun.h"
#include "pagefixture.h"
#include "qzframework/control/qzMeasComponentApp.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "winlite/clipboard.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

using FormatDialog = CqzMeasExportFormatDialog;
using ExportDialog = CqzMeasExportDialog;

// Shows the real modal dialogs over the test control while a user function clicks and types in
// them, then checks what the control holds afterwards. The dialogs reach the outside through
// services, whose callbacks SetUp points at the fixture: they write a sample to the clipboard,
// record help contexts and count space checks. The user function works on a thread other than the
// dialog's, so it touches windows through driver_, with OnGui for direct calls. It has to end by
// closing the dialog, since the modal call returns only then.
class ExportDialogsTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    char pattern[] = "/tmp/exportdialogsXXXXXX";
    folder_ = ::mkdtemp(pattern);
    // The callbacks capture this; services is a member of the same fixture, so they go together.
    services.executeSample = [this] { return WriteSample(); };
    services.showHelp = [this](DWORD context) { helpContexts.push_back(context); };
    services.checkDiskSpace = [this](BSTR, double*, double*, VARIANT_BOOL* enough) {
      ++spaceChecks;
      *enough = VARIANT_TRUE;
      return S_OK;
    };
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    PageFixture::TearDown();
  }
  // The sample as the control's settings make it: the delimiter between two column names.
  HRESULT WriteSample() {
    ++samples;
    BSTR delimiter = nullptr;
    control->get_ExportDelimiter(&delimiter);
    // With "," as the control's delimiter the sample is "Port,BER". Since it is read from the
    // control, the sample shows what a dialog has already stored there.
    const std::string text = longSample.empty() ? "Port" + com::Utf8FromBstr(delimiter) + "BER" : longSample;
    SysFreeString(delimiter);
    // The clipboard has to be open before it is emptied and filled. The delimiter is already
    // freed, so this early return leaks nothing.
    if (!OpenClipboard(nullptr)) return E_FAIL;
    EmptyClipboard();
    // Stored under the sample's own clipboard format, not as plain text.
    SetClipboardData(GetSampleExportClipboardFormat(), text);
    CloseClipboard();
    return S_OK;
  }
  // Returns the dialog's own result: in these tests S_OK for OK and E_FAIL for Cancel.
  HRESULT RunExport(const std::function<void(HWND)>& user) {
    return RunModal(driver_, "Export", [&] { return QzShowExportOptions(object.Get(), services, window_); }, user);
  }
  // Unlike the export dialog, this one answers S_OK after Cancel too, so the result does not tell
  // how it was closed.
  HRESULT RunFormat(const std::function<void(HWND)>& user) {
    return RunModal(driver_, "Export/Logfile Format",
                    [&] { return QzShowExportFormatOptions(object.Get(), services, window_); }, user);
  }
  std::string Text(HWND dialog, int id) { return driver_.Text(GetDlgItem(dialog, id)); }
  void SetText(HWND dialog, int id, const std::string& text) {
    driver_.OnGui([&] { SetWindowText(GetDlgItem(dialog, id), text); });
  }
  // Setting a combo box's text from code raises no CBN_EDITCHANGE in Win32, so tests that type a
  // delimiter send the notification themselves after SetText.
  void Command(HWND dialog, int id, int code) {
    driver_.OnGui([&] { SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(GetDlgItem(dialog, id))); });
  }
  // Takes the getter as a member pointer, so one helper reads any text property of the control and
  // frees its string.
  std::string Property(HRESULT (ITestPagesControl::*get)(BSTR*)) {
    BSTR text = nullptr;
    EXPECT_EQ((control->*get)(&text), S_OK);
    const std::string taken = com::Utf8FromBstr(text);
    SysFreeString(text);
    return taken;
  }
  void PutFileName(const std::string& name) {
    BSTR text = com::BstrFromUtf8(name);
    ASSERT_EQ(control->put_ExportFileName(text), S_OK);
    SysFreeString(text);
  }

  winlite::TestDriver driver_{backend_};
  QzExportDialogServices services;
  std::string folder_;
  // When set, the sample written instead of the column names.
  std::string longSample;
  int samples = 0;
  int spaceChecks = 0;
  std::vector<DWORD> helpContexts;
};

TEST_F(ExportDialogsTest, TheClipboardChoiceIsTakenWithoutAFile) {
  PutFileName(folder_ + "/results.txt");
  // Starts true so that the false expected below proves the window was really read.
  bool fileEnabled = true;
  EXPECT_EQ(RunExport([&](HWND shown) {
              driver_.Click(GetDlgItem(shown, ExportDialog::kClipboard));
              driver_.OnGui([&] { fileEnabled = IsWindowEnabled(GetDlgItem(shown, ExportDialog::kFile)); });
              driver_.Click(GetDlgItem(shown, IDOK));
            }),
            S_OK);
  EXPECT_FALSE(fileEnabled);
  VARIANT_BOOL toClipboard = VARIANT_FALSE;
  ASSERT_EQ(control->get_ExportToClipboard(&toClipboard), S_OK);
  EXPECT_EQ(toClipboard, VARIANT_TRUE);
  // A file name was set, but with the clipboard chosen the file is neither made nor asked space
  // for.
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/results.txt"));
  EXPECT_EQ(spaceChecks, 0);
}

TEST_F(ExportDialogsTest, AFileInAMissingFolderKeepsTheDialogOpenWithTheFilesError) {
  const std::string missing = folder_ + "/missing/results.txt";
  PutFileName(missing);
  bool stillOpen = false;
  EXPECT_EQ(RunExport([&](HWND shown) {
              driver_.Click(GetDlgItem(shown, IDOK));
              driver_.OnGui([&] { stillOpen = IsWindow(shown); });
              // The refused OK leaves the modal loop running, so the user has to cancel. That
              // Cancel is where the E_FAIL comes from.
              driver_.Click(GetDlgItem(shown, IDCANCEL));
            }),
            E_FAIL);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(missing), std::string::npos) << boxes[0];
  // The file's error ends the check before space is asked for.
  EXPECT_EQ(spaceChecks, 0);
}

TEST_F(ExportDialogsTest, AnExistingFileKeepsItsBytesAndABareNameGoesToTheComponentsFolder) {
  const std::string existing = folder_ + "/kept.txt";
  std::ofstream(existing) << "earlier results";
  // The library's path puts the component's folder at folder_, so the bare kept.txt becomes
  // folder_/kept.txt.
  CqzMeasComponentApp application(folder_ + "/irisgauge.so");
  services.application = &application;
  PutFileName("kept.txt");
  std::string shown;
  EXPECT_EQ(RunExport([&](HWND dialog) {
              // Read before the click on OK, while the dialog's window still exists.
              shown = Text(dialog, ExportDialog::kFile);
              driver_.Click(GetDlgItem(dialog, IDOK));
            }),
            S_OK);
  EXPECT_EQ(shown, existing);
  EXPECT_EQ(spaceChecks, 1);
  // OK stores the completed path in the control, not the bare name typed before.
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportFileName), existing);
  std::ifstream in(existing);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "earlier results");
}

TEST_F(ExportDialogsTest, BrowseTakesTheChosenTextFileFormatOptionsOpensTheFormatDialogAndF1AsksEachOnesHelp) {
  PutFileName(folder_ + "/results.txt");
  FileDialogRequest asked;
  std::string offered;
  const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& request, std::string& path) {
    asked = request;
    // The same string brings the suggested path in and carries the choice out, so the suggestion
    // is copied before it is overwritten.
    offered = path;
    // Chosen without an extension on purpose: the dialog is expected to show chosen.txt.
    path = folder_ + "/chosen";
    return true;
  });
  std::string chosen;
  HWND format = nullptr;
  EXPECT_EQ(RunExport([&](HWND shown) {
              driver_.Click(GetDlgItem(shown, ExportDialog::kBrowse));
              chosen = Text(shown, ExportDialog::kFile);
              driver_.Click(GetDlgItem(shown, ExportDialog::kFormatOptions));
              format = driver_.WaitForWindow("Export/Logfile Format");
              // If the format dialog never appears, the steps inside it are skipped and the user
              // still reaches the export dialog's Cancel, so the modal call ends.
              if (format != nullptr) {
                // F1 arrives as WM_HELP. This request comes first, so the format dialog's context
                // is the first one recorded.
                driver_.OnGui([&] { SendMessage(format, WM_HELP, 0, 0); });
                driver_.Click(GetDlgItem(format, IDCANCEL));
              }
              driver_.OnGui([&] { SendMessage(shown, WM_HELP, 0, 0); });
              driver_.Click(GetDlgItem(shown, IDCANCEL));
            }),
            E_FAIL);
  // The handler refers to locals of this test, so it must be gone before they are.
  SetFileDialogHandler(previous);
  EXPECT_TRUE(asked.save);
  constexpr DWORD kAsked = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  // Compared under the mask, so the dialog may set further flags.
  EXPECT_EQ(asked.flags & kAsked, kAsked);
  EXPECT_EQ(offered, folder_ + "/results.txt");
  EXPECT_EQ(chosen, folder_ + "/chosen.txt");
  EXPECT_NE(format, nullptr);
  EXPECT_GE(samples, 1);
  // F1 in each dialog asks for its own help context.
  EXPECT_EQ(helpContexts, (std::vector<DWORD>{136073, 136082}));
  // Cancel writes nothing of the export dialog's own.
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportFileName), "exportSample.txt");
}

TEST_F(ExportDialogsTest, CancelPutsTheOpeningChoicesBackAndLeavesTheSampleFileName) {
  BSTR comma = com::BstrFromUtf8(",");
  ASSERT_EQ(control->put_ExportDelimiter(comma), S_OK);
  SysFreeString(comma);
  PutFileName(folder_ + "/results.txt");
  std::string firstSample, laterSample;
  EXPECT_EQ(RunFormat([&](HWND shown) {
              firstSample = Text(shown, FormatDialog::kSample);
              // These clicks and the typed delimiter move the data type, the error flags and the
              // delimiter away from their opening values, so Cancel has something to put back.
              driver_.Click(GetDlgItem(shown, FormatDialog::kAllData));
              driver_.Click(GetDlgItem(shown, FormatDialog::kErrorsOf1s));
              driver_.Click(GetDlgItem(shown, FormatDialog::kExtrapolated));
              SetText(shown, FormatDialog::kDelimiter, ";");
              Command(shown, FormatDialog::kDelimiter, CBN_EDITCHANGE);
              driver_.Click(GetDlgItem(shown, FormatDialog::kAllErrors));
              laterSample = Text(shown, FormatDialog::kSample);
              driver_.Click(GetDlgItem(shown, IDCANCEL));
            }),
            S_OK);
  EXPECT_EQ(firstSample, "Port,BER");
  // The new delimiter shows before OK: choices go into the control while the dialog is open, which
  // is why Cancel must restore them.
  EXPECT_EQ(laterSample, "Port;BER");
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportDelimiter), ",");
  // -1 is not the expected value, so a getter that wrote nothing would fail the check.
  LONG type = -1;
  ASSERT_EQ(control->get_ExportDataType(&type), S_OK);
  EXPECT_EQ(type, 0);
  VARIANT_BOOL flag = VARIANT_TRUE;
  ASSERT_EQ(control->get_ExportUse1s(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  ASSERT_EQ(control->get_ExportUseExtrapolatedFlag(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  ASSERT_EQ(control->get_ExportUseAll1s0s(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  // The one setting not put back: it was results.txt in the temporary folder before the dialog
  // ran.
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportFileName), "exportSample.txt");
}

TEST_F(ExportDialogsTest, TheTabEntryStoresATabAndATypedDelimiterIsTakenByOkAtOnce) {
  EXPECT_EQ(RunFormat([&](HWND shown) {
              driver_.OnGui([&] {
                const HWND combo = GetDlgItem(shown, FormatDialog::kDelimiter);
                // -1 starts the search at the first entry, and the index found becomes the
                // selection. CB_SETCURSEL raises no CBN_SELCHANGE in Win32, so OK has to read the
                // combo box itself.
                SendMessage(combo, CB_SETCURSEL,
                            WPARAM(SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(FormatDialog::kTabName))), 0);
              });
              driver_.Click(GetDlgItem(shown, IDOK));
            }),
            S_OK);
  // The control holds the tab character, while the combo box of the next dialog shows its name.
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportDelimiter), "\t");
  std::string shownDelimiter;
  EXPECT_EQ(RunFormat([&](HWND shown) {
              shownDelimiter = Text(shown, FormatDialog::kDelimiter);
              SetText(shown, FormatDialog::kDelimiter, "|");
              Command(shown, FormatDialog::kDelimiter, CBN_EDITCHANGE);
              // OK follows the edit directly, with no other control clicked in between to take the
              // text over.
              driver_.Click(GetDlgItem(shown, IDOK));
            }),
            S_OK);
  EXPECT_EQ(shownDelimiter, FormatDialog::kTabName);
  EXPECT_EQ(Property(&ITestPagesControl::get_ExportDelimiter), "|");
}

TEST_F(ExportDialogsTest, TheSampleShowsItsFirstThousandCharactersAtMost) {
  // 1500 characters with a change of letter at 600, so the result shows both where the text starts
  // and where it is cut.
  longSample = std::string(600, 'a') + std::string(900, 'b');
  std::string shownSample;
  EXPECT_EQ(RunFormat([&](HWND shown) {
              shownSample = Text(shown, FormatDialog::kSample);
              driver_.Click(GetDlgItem(shown, IDCANCEL));
            }),
            S_OK);
  // 600 of a and 400 of b make 1000: the beginning is kept and the last 500 characters are
  // dropped.
  EXPECT_EQ(shownSample, std::string(600, 'a') + std::string(400, 'b'));
}

// Every choice's label is as wide as its text beside its box or circle (16 pixels).
TEST_F(ExportDialogsTest, EveryChoiceShowsItsWholeLabel) {
  // Collects the labels that do not fit, so a failure names them instead of only counting them.
  std::vector<std::string> cut;
  EXPECT_EQ(RunFormat([&](HWND shown) {
              driver_.OnGui([&] {
                for (int id : {FormatDialog::kBer, FormatDialog::kAllData, FormatDialog::kAllErrors,
                               FormatDialog::kErrorsOf1s, FormatDialog::kErrorsOf0s, FormatDialog::kExtrapolated}) {
                  const HWND choice = GetDlgItem(shown, id);
                  const std::string label = GetWindowText(choice);
                  // A label 90 pixels wide needs a control of at least 16 + 90 = 106 pixels; an
                  // exact fit passes.
                  if (16 + GetTextExtent(DialogFont(), label).x > GetClientRect(choice).Width()) cut.push_back(label);
                }
              });
              driver_.Click(GetDlgItem(shown, IDCANCEL));
            }),
            S_OK);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

}  // namespace
