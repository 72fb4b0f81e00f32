// printmgr_test.cpp - the print manager's objects and their choice in the print dialog, and
// print jobs recorded on the headless backend
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "display/headless.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/profile.h"
#include "registry/scopedregistryroot.h"
#include "winlite/htmlhelp.h"
#include "mfclite/cexception.h"
#include "printing/qzPrintDlg.h"
#include "printing/qzPrintMgr.h"
#include "testprintable.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/printdoc.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

namespace fs = std::filesystem;
using winlite::HWND;

// Runs each test on a headless backend with its own print manager. Message boxes and file dialogs
// are answered by handlers that record what was asked, so no test waits for a person.
class PrintMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    // The print dialog carries this name as its caption, and PrintThroughDialog looks for it by
    // the same text. The two strings must stay equal.
    mfclite::AfxSetAppName("Velmora 38605 Measurements");
    // The process id keeps test processes that run side by side out of each other's folder.
    folder_ = fs::temp_directory_path() / ("printmgr-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    previousBox_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.caption + "|" + request.text);
      return winlite::IDOK;
    });
    // outputs_ works as a queue: each request takes the path at the front. An empty queue answers
    // like a user who cancels, so a test that expects a file must fill it first.
    previousFile_ = winlite::SetFileDialogHandler([this](const winlite::FileDialogRequest& request, std::string& path) {
      fileRequests_.push_back(request.title);
      if (outputs_.empty()) return false;
      path = outputs_.front();
      outputs_.erase(outputs_.begin());
      return true;
    });
  }
  void TearDown() override {
    // The handlers capture this fixture, so the former ones go back before it is destroyed.
    winlite::SetMessageBoxHandler(previousBox_);
    winlite::SetFileDialogHandler(previousFile_);
    winlite::Shutdown();
    fs::remove_all(folder_);
  }

  // Prints (or sets the page up) through the print dialog, which the steps drive from another
  // thread.
  int PrintThroughDialog(const std::function<void(HWND)>& steps, bool setup = false) {
    // Print does not return until the dialog is closed, so the steps need a thread of their own.
    // This flag tells the calling thread that they have finished.
    std::atomic<bool> done{false};
    std::thread user([&] {
      const HWND shown = driver_.WaitForWindow(setup ? "Print Setup" : "Velmora 38605 Measurements");
      // If the window never shows up the steps are skipped, but done is still set, so the wait
      // below ends and the test fails on its own checks.
      if (shown != nullptr) steps(shown);
      done = true;
    });
    const int printed = setup ? manager_->PrintSetup() : manager_->Print(FALSE);
    // The steps may still have a call waiting for this thread when the dialog closes. Serving
    // until done lets it finish; a bare join could then wait for ever.
    driver_.ServeUntil([&] { return done.load(); });
    user.join();
    return printed;
  }
  std::vector<std::string> Rows(HWND dialog, int id) {
    std::vector<std::string> rows;
    // The steps run on the helper thread, so the list is read over on the GUI thread. The
    // references stay valid because the rows are returned only after the call.
    driver_.OnGui([&] {
      const HWND list = winlite::GetDlgItem(dialog, id);
      const LRESULT count = winlite::SendMessage(list, winlite::CB_GETCOUNT, 0, 0);
      for (LRESULT row = 0; row < count; ++row) {
        std::string text;
        // The text comes back in a std::string whose address travels in lParam, not in a character
        // buffer.
        winlite::SendMessage(list, winlite::CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text));
        rows.push_back(text);
      }
    });
    return rows;
  }
  void Choose(HWND dialog, int id, int row) {
    // This only moves the selection. A test that needs the dialog to react to the new choice sends
    // the WM_COMMAND itself, as the options test does.
    driver_.OnGui([&] { winlite::SendMessage(winlite::GetDlgItem(dialog, id), winlite::CB_SETCURSEL, static_cast<WPARAM>(row), 0); });
  }
  std::string Output(const char* name) { return (folder_ / name).string(); }

  display::HeadlessBackend backend_;
  // Built from backend_, which therefore has to be declared before it.
  winlite::TestDriver driver_{backend_};
  CqzPrintMgr own_;
  CqzPrintMgr* manager_ = &own_;
  fs::path folder_;
  std::vector<std::string> boxes_;
  std::vector<std::string> fileRequests_;
  std::vector<std::string> outputs_;
  winlite::MessageBoxHandler previousBox_;
  winlite::FileDialogHandler previousFile_;
};

TEST_F(PrintMgrTest, ObjectsAreRegisteredOnceAndRemovingTheCurrentOneLeavesNoneCurrent) {
  TestPrintable first("First"), second("Second");
  EXPECT_EQ(manager_->AddPrintable(&first), 1);
  // Adding an object again also returns 1, but the count below shows that it was not stored twice:
  // three calls leave two objects.
  EXPECT_EQ(manager_->AddPrintable(&first), 1);
  EXPECT_EQ(manager_->AddPrintable(&second), 1);
  EXPECT_EQ(manager_->GetPrintableCount(), 2u);
  EXPECT_EQ(manager_->GetPrintable(1), &second);
  EXPECT_EQ(manager_->GetPrintable(2), nullptr);
  TestPrintable stranger("Stranger");
  EXPECT_EQ(manager_->RemovePrintable(&stranger), 0);
  EXPECT_FALSE(manager_->SelectPrintable(&stranger));
  ASSERT_TRUE(manager_->SelectPrintable(&first));
  EXPECT_EQ(manager_->GetCurrentIndex(), 0);
  EXPECT_EQ(manager_->RemovePrintable(&first), 1);
  // Left at 0 it would name the second object.
  EXPECT_EQ(manager_->GetCurrentIndex(), -1);
  // The cast turns -1 into the largest unsigned value, which lies past every position, so the
  // lookup gives nullptr.
  EXPECT_EQ(manager_->GetPrintable(static_cast<unsigned>(manager_->GetCurrentIndex())), nullptr);
}

TEST(PrintMgrSingletonTest, TheProgramsManagerIsMadeOnceAndGoneAfterDestroy) {
  CqzPrintMgr::Create();
  CqzPrintMgr* made = CqzPrintMgr::Get();
  ASSERT_NE(made, nullptr);
  // A second Create keeps the existing manager, so pointers taken earlier stay good.
  CqzPrintMgr::Create();
  EXPECT_EQ(CqzPrintMgr::Get(), made);
  CqzPrintMgr::Destroy();
  EXPECT_EQ(CqzPrintMgr::Get(), nullptr);
  // Destroy is final for the process: Create makes no new manager after it. A test that needs
  // Get() to return one cannot run later in the same process.
  CqzPrintMgr::Create();
  EXPECT_EQ(CqzPrintMgr::Get(), nullptr);
}

TEST_F(PrintMgrTest, TheListSkipsEmptyNamesAndEndsAtTheFirstObjectThatIsNotPrintable) {
  TestPrintable first("First"), unnamed(""), third("Third"), stop("Stop"), after("After");
  // An empty name is merely passed over, while an object that is not printable ends the list.
  // "After" is therefore missing although nothing is wrong with it, and two of the five objects
  // remain.
  stop.printable = FALSE;
  for (IqzPrintCtrl* object : std::vector<IqzPrintCtrl*>{&first, &unnamed, &third, &stop, &after}) manager_->AddPrintable(object);
  const std::vector<CqzPrintMgr::Entry> entries = manager_->GetPrintEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "First");
  EXPECT_EQ(entries[1].name, "Third");
  // Entry 1 points to the object at position 2, so entry numbers and manager positions part after
  // the first skipped name.
  EXPECT_EQ(entries[1].object, &third);
}

TEST_F(PrintMgrTest, TheChosenEntryPrintsItsOwnObjectAfterAnEmptyName) {
  TestPrintable first("First"), unnamed(""), third("Third");
  for (IqzPrintCtrl* object : std::vector<IqzPrintCtrl*>{&first, &unnamed, &third}) manager_->AddPrintable(object);
  // The PDF printer asks for a file, and this is the answer it will get. Without it the print
  // would count as cancelled.
  outputs_ = {Output("third.pdf")};
  std::vector<std::string> rows, printers;
  const int printed = PrintThroughDialog([&](HWND dialog) {
    rows = Rows(dialog, CqzPrintDlg::kPrintWhat);
    printers = Rows(dialog, CqzPrintDlg::kPrinterList);
    // Row 1 of the list is "Third", since the unnamed object has no row.
    Choose(dialog, CqzPrintDlg::kPrintWhat, 1);
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDOK));
  });
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(rows, (std::vector<std::string>{"First", "Third"}));
  EXPECT_EQ(printers, (std::vector<std::string>{winlite::kPdfPrinter}));
  // Entry 1 is the third object, not the unnamed one at position 1.
  EXPECT_EQ(manager_->GetCurrentIndex(), 2);
  EXPECT_EQ(third.printed, (std::vector<unsigned>{1}));
  EXPECT_TRUE(first.printed.empty());
  EXPECT_TRUE(unnamed.printed.empty());
  // A print through the dialog tells the three objects of a selection three times in total; a
  // direct print, tested further down, tells its object nothing.
  EXPECT_EQ(first.selections + unnamed.selections + third.selections, 3);
  EXPECT_EQ(third.begun, 1);
  EXPECT_EQ(third.ended, 1);
  EXPECT_EQ(fileRequests_, (std::vector<std::string>{"Print to File"}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PrintMgrTest, CancelPrintsNothingAndTellsEveryObject) {
  TestPrintable first("First"), second("Second");
  manager_->AddPrintable(&first);
  manager_->AddPrintable(&second);
  const int printed = PrintThroughDialog([&](HWND dialog) { driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL)); });
  EXPECT_EQ(printed, 0);
  // Both registered objects hear of the cancel, not just the one chosen in the list.
  EXPECT_EQ(first.cancels + second.cancels, 2);
  EXPECT_TRUE(first.printed.empty());
  EXPECT_TRUE(fileRequests_.empty());
}

TEST_F(PrintMgrTest, PageSetupOffersThePrinterAloneAndOkKeepsTheChoice) {
  TestPrintable object("Jitter1");
  manager_->AddPrintable(&object);
  // A name that the list does not offer, so the PDF printer can be held afterwards only if OK took
  // it from the dialog.
  manager_->SetPrinter("Other");
  std::vector<std::string> printers;
  // Both start as true, so the false expected below has to come from the dialog itself.
  bool listShown = true, fileShown = true;
  std::string caption;
  const int set = PrintThroughDialog(
      [&](HWND dialog) {
        printers = Rows(dialog, CqzPrintDlg::kPrinterList);
        driver_.OnGui([&] {
          caption = winlite::GetWindowText(dialog);
          listShown = winlite::IsWindowVisible(winlite::GetDlgItem(dialog, CqzPrintDlg::kPrintWhat));
          fileShown = winlite::IsWindowVisible(winlite::GetDlgItem(dialog, CqzPrintDlg::kPrintToFile));
        });
        Choose(dialog, CqzPrintDlg::kPrinterList, 0);
        driver_.Click(winlite::GetDlgItem(dialog, winlite::IDOK));
      },
      true);
  EXPECT_EQ(set, 1);
  EXPECT_EQ(caption, "Print Setup");
  EXPECT_FALSE(listShown);
  EXPECT_FALSE(fileShown);
  EXPECT_EQ(printers, (std::vector<std::string>{winlite::kPdfPrinter}));
  EXPECT_EQ(manager_->GetPrinter(), winlite::kPdfPrinter);
  EXPECT_TRUE(object.printed.empty());
  // Put back to the unlisted name, so that a Cancel which stored the dialog's printer would show.
  manager_->SetPrinter("Other");
  EXPECT_EQ(PrintThroughDialog([&](HWND dialog) { driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL)); }, true), 0);
  EXPECT_EQ(manager_->GetPrinter(), "Other");
}

TEST_F(PrintMgrTest, TheDialogReopensWhereItWasLastClosed) {
  // Both stay at -1 until a dialog has been closed for the first time.
  EXPECT_EQ(manager_->dialogLeft, -1);
  EXPECT_EQ(manager_->dialogTop, -1);
  const auto moveAndCancel = [&](HWND dialog) {
    // The rectangle holds edges, not a size: left 123 and right 423 make it 300 wide, top 45 and
    // bottom 245 make it 200 high.
    driver_.OnGui([&] { winlite::MoveWindow(dialog, {123, 45, 123 + 300, 45 + 200}); });
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  };
  // Cancel is enough to store the position; nothing has to be printed.
  PrintThroughDialog(moveAndCancel);
  EXPECT_EQ(manager_->dialogLeft, 123);
  EXPECT_EQ(manager_->dialogTop, 45);
  winlite::RECT reopened{};
  PrintThroughDialog([&](HWND dialog) {
    driver_.OnGui([&] { reopened = winlite::GetWindowRect(dialog); });
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  });
  EXPECT_EQ(reopened.left, 123);
  EXPECT_EQ(reopened.top, 45);
}

TEST_F(PrintMgrTest, TheOptionsButtonFollowsWhetherTheChosenObjectOffersOptions) {
  TestPrintable plain("Plain"), offering("Offering");
  plain.options = FALSE;
  manager_->AddPrintable(&plain);
  manager_->AddPrintable(&offering);
  std::vector<bool> enabled;
  PrintThroughDialog([&](HWND dialog) {
    const HWND options = winlite::GetDlgItem(dialog, CqzPrintDlg::kOptions);
    // Taken before any choice is made, so it shows the state for the first entry, which offers no
    // options.
    driver_.OnGui([&] { enabled.push_back(winlite::IsWindowEnabled(options)); });
    for (const int row : {1, 0}) {
      Choose(dialog, CqzPrintDlg::kPrintWhat, row);
      driver_.OnGui([&] {
        // Stands for the notice a list sends when the user picks a row; the button is updated in
        // answer to it.
        winlite::SendMessage(dialog, winlite::WM_COMMAND, CqzPrintDlg::kPrintWhat, 0);
        enabled.push_back(winlite::IsWindowEnabled(options));
      });
    }
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  });
  // In order: the dialog as opened on "Plain", then row 1 "Offering", then row 0 "Plain" again.
  // The last value shows that the button is also switched off again.
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
}

TEST_F(PrintMgrTest, EnterHeldInTheCopiesGoesOnToTheNextFieldAndTheDialogStaysOpen) {
  TestPrintable object("Eye");
  manager_->AddPrintable(&object);
  bool open = false;
  HWND focus = nullptr, collate = nullptr;
  const int printed = PrintThroughDialog([&](HWND dialog) {
    driver_.OnGui([&] {
      const HWND copies = winlite::GetDlgItem(dialog, CqzPrintDlg::kCopies);
      collate = winlite::GetDlgItem(dialog, CqzPrintDlg::kCollate);
      winlite::FocusDialogControl(copies);
      // Return counts as held only while its key-down message is translated. Releasing it at once
      // keeps the Cancel click below free of it.
      winlite::SetKeyHeld(winlite::VK_RETURN, true);
      winlite::TranslateDialogMessage({copies, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0});
      winlite::SetKeyHeld(winlite::VK_RETURN, false);
      // Read inside the step, because the dialog is gone once Print has returned.
      open = winlite::IsWindow(dialog) && winlite::IsWindowVisible(dialog);
      focus = winlite::GetFocus();
    });
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  });
  // The 0 comes from the Cancel click; had Return pressed the default button, the dialog would
  // have closed before that.
  EXPECT_EQ(printed, 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(focus, collate);
}

TEST_F(PrintMgrTest, WithNoObjectTheListIsEmptyAndDisabledAndOkPrintsNothing) {
  bool listEnabled = true;
  std::vector<std::string> rows;
  const int printed = PrintThroughDialog([&](HWND dialog) {
    rows = Rows(dialog, CqzPrintDlg::kPrintWhat);
    driver_.OnGui([&] { listEnabled = winlite::IsWindowEnabled(winlite::GetDlgItem(dialog, CqzPrintDlg::kPrintWhat)); });
    driver_.Click(winlite::GetDlgItem(dialog, winlite::IDOK));
  });
  // OK without an object gives the same 0 as Cancel, and no output file is asked for.
  EXPECT_EQ(printed, 0);
  EXPECT_TRUE(rows.empty());
  EXPECT_FALSE(listEnabled);
  EXPECT_TRUE(fileRequests_.empty());
}

TEST_F(PrintMgrTest, ADirectPrintUsesTheHeldPrinterAndCancellingTheFilePrintsNothing) {
  // The page range is taken before the object sets its own: the job prints page 1.
  TestPrintable object("Direct", 3);
  manager_->AddPrintable(&object);
  manager_->SelectPrintable(&object);
  // A new manager already holds the PDF printer, so a direct print works without a visit to the
  // dialog.
  EXPECT_EQ(manager_->GetPrinter(), winlite::kPdfPrinter);
  // outputs_ is still empty, so the file dialog is refused: it was shown once, and the result is
  // 0.
  EXPECT_EQ(manager_->Print(TRUE), 0);
  EXPECT_EQ(fileRequests_.size(), 1u);
  outputs_ = {Output("direct.pdf")};
  EXPECT_EQ(manager_->Print(TRUE), 1);
  EXPECT_EQ(object.printed, (std::vector<unsigned>{1}));
  EXPECT_EQ(object.selections, 0);
}

TEST_F(PrintMgrTest, TheMainWindowIsDisabledWhileAJobRuns) {
  const HWND main = winlite::CreateWindow(winlite::WC_STATIC, "Main", 0, {0, 0, 200, 100}, nullptr, 0);
  ASSERT_NE(main, nullptr);
  manager_->SetMainWindow(main);
  TestPrintable object("Jitter1");
  object.watched = main;
  manager_->AddPrintable(&object);
  manager_->SelectPrintable(&object);
  // The first job gets a path it can write, the second a folder that does not exist, so the same
  // object goes through a good and a failing start.
  outputs_ = {Output("main.pdf"), "/no/such/folder/out.pdf"};
  EXPECT_EQ(manager_->Print(TRUE), 1);
  // Recorded by the object while its job runs; the window is disabled then and enabled again once
  // Print has returned.
  EXPECT_EQ(object.watchedEnabled, (std::vector<bool>{false}));
  EXPECT_TRUE(winlite::IsWindowEnabled(main));
  // A job that cannot start gives the window back too.
  EXPECT_EQ(manager_->Print(TRUE), 1);
  EXPECT_TRUE(winlite::IsWindowEnabled(main));
  winlite::DestroyWindow(main);
}

TEST_F(PrintMgrTest, AFailingStartShowsThePromptAndEndsTheObjectsPrinting) {
  TestPrintable object("Unwritable");
  manager_->AddPrintable(&object);
  manager_->SelectPrintable(&object);
  outputs_ = {"/no/such/folder/out.pdf"};
  // The result is 1 although nothing was printed: a failed start is reported by the box, while 0
  // stands for a print the user cancelled.
  EXPECT_EQ(manager_->Print(TRUE), 1);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Velmora 38605 Measurements|Failed to start printing."}));
  EXPECT_TRUE(object.printed.empty());
  // Ending has to follow a failed start too, or the object would stay prepared for a job that
  // never ran.
  EXPECT_EQ(object.ended, 1);
  manager_->SetPrinter("No Such Printer");
  // outputs_ is used up by now, so a file dialog would be refused and give 0. The 1 and the second
  // box show that the start itself failed.
  EXPECT_EQ(manager_->Print(TRUE), 1);
  EXPECT_EQ(boxes_.size(), 2u);
}

TEST_F(PrintMgrTest, TheStatusDialogNamesAnOutputFileByItsTitle) {
  TestPrintable object("Jitter1");
  // Equals the caption that CqzPrintStatusDlg::Show takes from the program's name.
  object.statusCaption = "Velmora 38605 Measurements";
  manager_->AddPrintable(&object);
  manager_->SelectPrintable(&object);
  outputs_ = {Output("status.pdf")};
  EXPECT_EQ(manager_->Print(TRUE), 1);
  // The job gets the full path, but the folder is dropped for display: ".../status.pdf" is shown
  // as "to status.pdf".
  EXPECT_EQ(object.statusOutputs, (std::vector<std::string>{"to status.pdf"}));
}

// Help in the print dialog opens the program's help at the dialog's context.
TEST_F(PrintMgrTest, HelpOpensTheProgramsHelpAtThePrintDialogsContext) {
  // Set up before the registry key is chosen, so the settings of this test go to the scoped root.
  registry::ScopedRegistryRoot registry;
  mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
  fs::create_directories(folder_ / "bin");
  fs::create_directories(folder_ / "Help");
  // The help file is looked for beside the program's folder: "bin/gaugedesk" leads to
  // "Help/gaugedesk.CHM". The name and the place both have to match the path given to LoadFrame.
  const std::string helpFile = (folder_ / "Help" / "gaugedesk.CHM").string();
  std::ofstream(helpFile) << "help";
  // Requests are collected outside the fixture, so they are cleared before the test and again
  // after it.
  winlite::ClearHelpRequests();
  {
    CqzTavMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame({0, 0, 800, 600}, (folder_ / "bin" / "gaugedesk").string()));
    // The dialog is found by its caption, the program's name, which the frame shares.
    winlite::SetWindowText(frame.GetSafeHwnd(), "Frame");
    TestPrintable object("Jitter1");
    manager_->AddPrintable(&object);
    const int printed = PrintThroughDialog([&](HWND dialog) {
      driver_.Click(winlite::GetDlgItem(dialog, CqzPrintDlg::kHelp));
      driver_.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
    });
    EXPECT_EQ(printed, 0);
  }
  // Compares the whole list, so a second request from a single click would fail as well.
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{
                                         {helpFile + ">$global_context", winlite::HH_HELP_CONTEXT, CqzPrintDlg::kHelpContext}}));
  winlite::ClearHelpRequests();
}

}  // namespace
