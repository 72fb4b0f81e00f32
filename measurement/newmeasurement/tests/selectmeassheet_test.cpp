// selectmeassheet_test.cpp - the new-measurement sheet on the headless backend against the
// firmware server program: the types the server supports with rising names, the media of a
// capability, the systems, the result on OK and the choices proposed again
#include <gtest/gtest.h>


#include <stdexcept>
#include <string>
#include <vector>

#include "framework/qzRegistryPaths.h"
#include "jitterviewfixture.h"
#include "mfclite/ccombobox.h"
#include "newmeasurement/qzSelectMeasSheet.h"
#include "pages/modalrun.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzCMDBase.h"

namespace {

// Exercises the selection sheet and the commands that open it, with messages in place of a user.
// Open creates the sheet without a modal loop, so a test can set controls through the helpers,
// call OnOK or OnBrowse directly and read the result from the pages. Commands that do show a modal
// sheet run through RunModal, whose callback works the windows while Execute blocks. The sheet
// picks its pages and proposals up when it opens, so registry values and the model's measurement
// set must be changed before the Open that is to see them.
class SelectMeasSheetTest : public JitterViewFixture {
 protected:
  void SetUp() override {
    JitterViewFixture::SetUp();
    ASSERT_TRUE(measurements_.EnumMeasurementControls());
    // The sheet has a New page only while the model reports measurement controls. Two tests set
    // this pointer back to null to take the page away.
    GetWorkspaceModel()->m_measurements = &measurements_;
  }
  // A shown sheet in measurement mode (or the mode given); its New page filled.
  CqzSelectMeasSheet& Open(int mode = 1) {
    // The new sheet is constructed before the assignment deletes the old one, so a test that opens
    // twice destroys the first window beforehand.
    sheet_ = std::make_unique<CqzSelectMeasSheet>(mode, nullptr);
    // An ASSERT macro needs a void function, so a failed Create is recorded here and the sheet is
    // returned all the same.
    EXPECT_TRUE(sheet_->Create()) << testing::PrintToString(boxes_);
    return *sheet_;
  }
  CqzListMeasPage& Page() { return sheet_->m_newPage; }
  // The property sheet's caption of the measurement the next sheet proposes.
  static std::string NextPropertiesTitle() {
    // Asking for a unique name uses up a number, and the sheet opened next proposes the one after
    // it. If "4" comes back, the title is built from "Spectral Jitter5". Call this before the
    // sheet opens, or the expected number is off.
    const std::string taken = CqzWorkspaceModel::MakeUniqueName("");
    return PropertiesTitle("Spectral Jitter" + std::to_string(std::stoi(taken) + 1));
  }
  std::vector<std::string> Entries(int id) {
    mfclite::CComboBox box(Page().GetDlgItem(id));
    std::vector<std::string> entries;
    for (int index = 0; index < box.GetCount(); ++index) entries.push_back(box.GetLBText(index));
    return entries;
  }
  std::string Selected(int id) {
    mfclite::CComboBox box(Page().GetDlgItem(id));
    // An empty string stands for no selection, so index -1 is not passed on to GetLBText.
    return box.GetCurSel() < 0 ? "" : box.GetLBText(box.GetCurSel());
  }
  void Choose(int id, const std::string& text) {
    mfclite::CComboBox box(Page().GetDlgItem(id));
    box.SetCurSel(box.FindStringExact(text));
  }
  // BM_CLICK makes the button notify its page as a user's click would, so the page's m_medium
  // follows the button.
  void Click(int id) { winlite::SendMessage(Page().GetDlgItem(id), winlite::BM_CLICK, 0, 0); }
  bool Checked(int id) {
    return winlite::SendMessage(Page().GetDlgItem(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
  }
  bool Enabled(int id) { return winlite::IsWindowEnabled(Page().GetDlgItem(id)); }
  void TearDown() override {
    // The sheet goes before the base fixture is torn down. The handle test covers tests that
    // opened no sheet or whose window is already gone.
    if (sheet_ && sheet_->m_hWnd) sheet_->DestroyWindow();
    sheet_.reset();
    JitterViewFixture::TearDown();
  }

  // gtest builds a new fixture object for each test, so this is created anew each time and lives
  // while the test stores values under HKEY_CURRENT_USER.
  registry::ScopedRegistryRoot registry_;
  std::unique_ptr<CqzSelectMeasSheet> sheet_;
};

TEST_F(SelectMeasSheetTest, TheSupportedTypeComesWithARisingNameAllMediaAndTheServersSystems) {
  Open();
  EXPECT_EQ(sheet_->GetWindowText(), "Measurement");
  EXPECT_EQ(Entries(CqzListMeasPage::kType), std::vector<std::string>{"Spectral Jitter"});
  const std::string first = Page().GetDlgItemText(CqzListMeasPage::kName);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The number that follows depends on the names taken earlier.
  ASSERT_EQ(first.rfind("Spectral Jitter", 0), 0u);
  for (int id : {CqzListMeasPage::kElectrical, CqzListMeasPage::kOptical, CqzListMeasPage::kAll})
    EXPECT_TRUE(Enabled(id)) << id;
  // With no earlier choice stored, the electrical medium is the one proposed.
  EXPECT_TRUE(Checked(CqzListMeasPage::kElectrical));
  const std::vector<std::string> systems = Entries(CqzListMeasPage::kAnalyzer);
  ASSERT_FALSE(systems.empty());
  EXPECT_EQ(Selected(CqzListMeasPage::kAnalyzer), systems.front());
  // The generator list is the analyzer list with one extra entry in front, and that entry is the
  // default.
  std::vector<std::string> generators = {"Same as Analyzer"};
  generators.insert(generators.end(), systems.begin(), systems.end());
  EXPECT_EQ(Entries(CqzListMeasPage::kGenerator), generators);
  EXPECT_EQ(Selected(CqzListMeasPage::kGenerator), "Same as Analyzer");

  // The next sheet proposes the next number.
  sheet_->DestroyWindow();
  Open();
  // The first sheet was closed without OK, so a number counts as taken once it is proposed. If
  // first is "Spectral Jitter7", the text after the 15-character prefix gives 7 and the second
  // sheet must show "Spectral Jitter8".
  const int number = std::stoi(first.substr(std::string("Spectral Jitter").size()));
  EXPECT_EQ(Page().GetDlgItemText(CqzListMeasPage::kName), "Spectral Jitter" + std::to_string(number + 1));
}

TEST_F(SelectMeasSheetTest, OkGivesTheItemAsShownAndTheChoicesComeBackNextTime) {
  Open();
  Page().SetDlgItemText(CqzListMeasPage::kName, "Bench jitter");
  Choose(CqzListMeasPage::kAnalyzer, "DEMO");
  Click(CqzListMeasPage::kAll);
  // OnOK lets the active New page fill m_item and then saves its choices, so both can be checked
  // from here on.
  sheet_->OnOK();
  ASSERT_EQ(sheet_->m_result, &Page());
  const CqzMeasureItem& item = Page().m_item;
  EXPECT_EQ(item.control.clsidText, kJitterControl);
  EXPECT_EQ(item.name, "Bench jitter");
  EXPECT_EQ(item.analyzerSystem, "DEMO");
  // "Same as Analyzer" takes the analyzer's system; All is the medium 1.
  EXPECT_EQ(item.generatorSystem, "DEMO");
  EXPECT_EQ(item.measType, 1);
  CqzRegKey recent(HKEY_CURRENT_USER, RegistryPaths::kProductKey);
  // The stored name is that of the measurement type, not the "Bench jitter" typed for this one
  // item.
  EXPECT_EQ(recent.ReadString("Recent New Measurement", "Measurement Name"), "Spectral Jitter");
  // The registry keeps the position of the button (electrical 0, optical 1, all 2), while measType
  // in the item uses 1 for All.
  EXPECT_EQ(recent.ReadInt("Recent New Measurement", "Measurement Type", -1), 2);
  EXPECT_EQ(recent.ReadString("Recent New Measurement", "Generator"), "Same as Analyzer");

  sheet_->DestroyWindow();
  // The lower-case text differs from both the entry and the default "Same as Analyzer", so
  // selecting DEMO proves that the stored value was read and matched without regard to case.
  recent.WriteString("Recent New Measurement", "Generator", "demo");
  Open();
  EXPECT_TRUE(Checked(CqzListMeasPage::kAll));
  EXPECT_FALSE(Checked(CqzListMeasPage::kElectrical));
  // Stored texts find the first entry they begin, ignoring case.
  EXPECT_EQ(Selected(CqzListMeasPage::kGenerator), "DEMO");
}

TEST_F(SelectMeasSheetTest, ACapabilityEnablesItsMediaAndMovesADisabledChoice) {
  // One capability applied while a medium is chosen. Both chosen and becomes index the ids array
  // below: 0 electrical, 1 optical, 2 all. The three flags say which buttons must end up enabled.
  struct Case {
    int capability;
    int chosen;
    bool electrical, optical, all;
    int becomes;
  };
  // The capability is a sum of bits: 4 electrical, 2 optical, 1 all. A choice that stays enabled
  // is kept, otherwise the first enabled medium in index order takes over. For 3 = 2 + 1
  // electrical is off, so a chosen 0 becomes 1, while a chosen 2 stays 2.
  const Case cases[] = {
      {7, 2, true, true, true, 2},    {6, 2, true, true, false, 0}, {5, 1, true, false, true, 0},
      {4, 2, true, false, false, 0},  {3, 0, false, true, true, 1}, {2, 2, false, true, false, 1},
      {1, 1, false, false, true, 2},  {3, 2, false, true, true, 2},
  };
  Open();
  const int ids[] = {CqzListMeasPage::kElectrical, CqzListMeasPage::kOptical, CqzListMeasPage::kAll};
  for (const Case& c : cases) {
    // All three buttons are enabled first, because the case before may have disabled the one to be
    // clicked.
    Page().ApplyCapability(7);
    Click(ids[c.chosen]);
    Page().ApplyCapability(c.capability);
    EXPECT_EQ(Enabled(CqzListMeasPage::kElectrical), c.electrical) << c.capability;
    EXPECT_EQ(Enabled(CqzListMeasPage::kOptical), c.optical) << c.capability;
    EXPECT_EQ(Enabled(CqzListMeasPage::kAll), c.all) << c.capability;
    EXPECT_EQ(Page().m_medium, c.becomes) << c.capability;
    EXPECT_TRUE(Checked(ids[c.becomes])) << c.capability;
  }
  // Any other value changes nothing.
  Page().ApplyCapability(7);
  Click(CqzListMeasPage::kOptical);
  // 9 contains the bit for All but neither of the other two. Were it masked to its low bits,
  // optical would be disabled and the choice would move to 2.
  Page().ApplyCapability(9);
  EXPECT_EQ(Page().m_medium, 1);
  EXPECT_TRUE(Enabled(CqzListMeasPage::kAll));
}

TEST_F(SelectMeasSheetTest, WithoutControlsNewMeasurementShowsWhyAndNoSheet) {
  GetWorkspaceModel()->m_measurements = nullptr;
  // No driver is running here, so Execute has to return by itself, before any modal sheet opens.
  EXPECT_FALSE(CqzCMDAddNewMeas().Execute());
  EXPECT_EQ(boxes_, std::vector<std::string>{"Unable to invoke new measurement dialog - no measurement controls registered"});
}

TEST_F(SelectMeasSheetTest, NewMeasurementOpensTheNewControlsPropertySheet) {
  measurements_.SetClientArea(frame_);
  winlite::TestDriver driver(backend_);
  // The sheet names the measurement with the next number, and its property sheet is titled so.
  const std::string expected = NextPropertiesTitle();
  std::string sheetTitle;
  // Execute blocks until both sheets are closed, so the callback must finish each of them for
  // RunModal to return.
  const bool made = RunModal(driver, "Measurement", [] { return CqzCMDAddNewMeas().Execute(); },
                             [&](winlite::HWND sheet) {
                               driver.Click(winlite::GetDlgItem(sheet, winlite::IDOK));
                               const winlite::HWND pages = driver.WaitForWindow(expected);
                               // If the property sheet never appears, sheetTitle stays empty and
                               // the comparison after the run reports it.
                               if (pages == nullptr) return;
                               sheetTitle = driver.Text(pages);
                               // Cancelling the property sheet does not take the measurement back:
                               // Execute still reports success and the model holds one item.
                               driver.Click(winlite::GetDlgItem(pages, winlite::IDCANCEL));
                             });
  EXPECT_TRUE(made) << testing::PrintToString(boxes_);
  EXPECT_EQ(sheetTitle, expected);
  EXPECT_EQ(GetWorkspaceModel()->m_items.Value().size(), 1u);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  measurements_.CloseAllDocuments();
}

TEST_F(SelectMeasSheetTest, NewWorkspaceAsksAboutTheChangedWorkspaceAndACancelKeepsItWithoutASheet) {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  // A fresh workspace gives a known title to compare with after the cancel.
  ASSERT_TRUE(model->NewWorkspace());
  const std::string title = model->GetTitle();
  model->SetModifiedFlag(true);
  // This is the reply given to the question about the changed workspace.
  answer_ = winlite::IDCANCEL;
  // A sheet shown here would wait for a user that never comes.
  EXPECT_FALSE(CqzCMDNewWorkspace().Execute());
  EXPECT_EQ(boxes_.size(), 1u) << testing::PrintToString(boxes_);
  // The same title and a modified flag still set show that the cancel came before anything was
  // replaced.
  EXPECT_EQ(model->GetTitle(), title);
  EXPECT_TRUE(model->IsModified());
}

TEST_F(SelectMeasSheetTest, NewWorkspaceReplacesTheWorkspaceByOneHoldingTheNewMeasurement) {
  measurements_.SetClientArea(frame_);
  // PendJitter prepares the pending item from which CreateMeasurement builds the old workspace's
  // measurement.
  ASSERT_TRUE(PendJitter(1));
  CqzWorkspaceModel* model = GetWorkspaceModel();
  ASSERT_NE(model->CreateMeasurement(measurements_.m_pendingItem), nullptr);
  // With its measurement marked as saved, the old workspace can be closed without a question,
  // which the empty boxes_ confirms later.
  model->MarkMeasurementsSaved(true);
  const std::string oldTitle = model->GetTitle();
  winlite::TestDriver driver(backend_);
  // Computed before the command runs, because opening the sheet takes the next number.
  const std::string expected = NextPropertiesTitle();
  std::string sheetTitle;
  bool sheetGoneFirst = false;
  const bool made = RunModal(driver, "Workspace", [] { return CqzCMDNewWorkspace().Execute(); },
                             [&](winlite::HWND sheet) {
                               driver.Click(winlite::GetDlgItem(sheet, winlite::IDOK));
                               const winlite::HWND pages = driver.WaitForWindow(expected);
                               if (pages == nullptr) return;
                               // This has to be checked while the property sheet is still up.
                               // After Execute returns both windows are gone, and the order could
                               // no longer be told.
                               sheetGoneFirst = !winlite::IsWindow(sheet);
                               sheetTitle = driver.Text(pages);
                               driver.Click(winlite::GetDlgItem(pages, winlite::IDCANCEL));
                             });
  EXPECT_TRUE(made) << testing::PrintToString(boxes_);
  EXPECT_EQ(sheetTitle, expected);
  EXPECT_TRUE(sheetGoneFirst);
  // The closed workspace asked nothing; the new one is untitled and holds the new measurement only.
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_NE(model->GetTitle(), oldTitle);
  EXPECT_EQ(model->GetTitle().rfind("Workspace", 0), 0u);
  // The old workspace held one measurement too, so a count of 1 means it was dropped and not added
  // to.
  ASSERT_EQ(model->m_items.Value().size(), 1u);
  EXPECT_EQ(model->m_items.Value().front().m_title.rfind("Spectral Jitter", 0), 0u);
  measurements_.CloseAllDocuments();
}

TEST_F(SelectMeasSheetTest, WorkspaceModeListsTheExamplesUpToTheFirstGapAndABrowsedFileWins) {
  CqzRegKey samples(HKEY_CURRENT_USER);
  // FillList opens kPreferencesKey and reads from the section "Sample File List", which is this
  // subkey.
  ASSERT_TRUE(samples.Create((std::string(RegistryPaths::kPreferencesKey) + "\\Sample File List").c_str()));
  samples.SetStringValue("File1", "/examples/Eye.mws");
  samples.SetStringValue("File2", "/examples/Jitter.mws");
  // File3 is left out, so reading stops there and File4 is not listed: two rows, not three.
  samples.SetStringValue("File4", "/examples/After the gap.mws");
  Open(0);
  EXPECT_EQ(sheet_->GetWindowText(), "Workspace");
  // Controls are registered, so the New page takes index 0 and the examples come second.
  ASSERT_EQ(sheet_->GetPage(1), &sheet_->m_samplePage);
  const winlite::HWND list = sheet_->m_samplePage.GetDlgItem(CqzListSamplePage::kList);
  // One column "Files" across the list.
  winlite::LVCOLUMN column;
  ASSERT_TRUE(winlite::SendMessage(list, winlite::LVM_GETCOLUMN, 0, winlite::LPARAM(&column)));
  EXPECT_EQ(column.text, "Files");
  EXPECT_EQ(column.cx, winlite::GetClientRect(list).right);
  EXPECT_EQ(winlite::SendMessage(list, winlite::LVM_GETCOLUMNCOUNT, 0, 0), 1);
  ASSERT_EQ(winlite::SendMessage(list, winlite::LVM_GETITEMCOUNT, 0, 0), 2);
  winlite::LVITEM second{1, 0, {}};
  winlite::SendMessage(list, winlite::LVM_GETITEMTEXT, 1, winlite::LPARAM(&second));
  EXPECT_EQ(second.text, "/examples/Jitter.mws");

  // OK on the page takes the selected entry.
  ASSERT_TRUE(sheet_->SetActivePage(1));
  // Setting the mark to row 1 selects it in this list, and TakeSelection then finds it through
  // LVM_GETNEXTITEM.
  winlite::SendMessage(list, winlite::LVM_SETSELECTIONMARK, 0, 1);
  sheet_->OnOK();
  EXPECT_EQ(sheet_->Result(), &sheet_->m_samplePage);
  EXPECT_EQ(sheet_->m_samplePage.m_path, "/examples/Jitter.mws");

  // A browsed file is the one taken, even with an entry selected.
  sheet_->DestroyWindow();
  Open(0);
  ASSERT_TRUE(sheet_->SetActivePage(1));
  // Row 0 is selected so that the list offers a path of its own, which the browsed one must beat.
  winlite::SendMessage(sheet_->m_samplePage.GetDlgItem(CqzListSamplePage::kList), winlite::LVM_SETSELECTIONMARK, 0, 0);
  std::vector<std::string> asked;
  // The handler takes the place of the file dialog: it notes the pattern of the first filter and
  // returns true as if a file had been picked.
  winlite::SetFileDialogHandler([&asked](const winlite::FileDialogRequest& request, std::string& path) {
    asked.push_back(request.filters.front().second);
    path = "/data/Chosen.mws";
    return true;
  });
  sheet_->m_samplePage.OnBrowse();
  // The handler refers to the local asked, so it must be removed before this test returns.
  winlite::SetFileDialogHandler(nullptr);
  // A single entry shows that the chooser opened once, with the workspace pattern of mode 0.
  EXPECT_EQ(asked, std::vector<std::string>{"*.mws"});
  EXPECT_EQ(sheet_->Result(), &sheet_->m_samplePage);
  EXPECT_EQ(sheet_->m_samplePage.m_path, "/data/Chosen.mws");
}

TEST_F(SelectMeasSheetTest, ADoubleClickOnAnExampleEndsTheSheetWithItAndBelowTheEntriesNothing) {
  CqzRegKey samples(HKEY_CURRENT_USER);
  ASSERT_TRUE(samples.Create((std::string(RegistryPaths::kPreferencesKey) + "\\Sample File List").c_str()));
  samples.SetStringValue("File1", "/examples/Eye.mws");
  samples.SetStringValue("File2", "/examples/Jitter.mws");
  Open(0);
  ASSERT_TRUE(sheet_->SetActivePage(1));
  const winlite::HWND list = sheet_->m_samplePage.GetDlgItem(CqzListSamplePage::kList);
  winlite::RECT second{};
  ASSERT_TRUE(winlite::SendMessage(list, winlite::LVM_GETITEMRECT, 1, winlite::LPARAM(&second)));
  // The row height places the first click clearly below the last row. For a row from 20 to 40 the
  // click lands at 40 + 20 + 2 = 62.
  const int height = second.bottom - second.top;
  // The page posts IDOK, so a double click takes effect only when the queued messages are
  // dispatched.
  const auto pump = [] {
    winlite::MSG msg;
    while (winlite::PeekMessage(msg, true)) winlite::DispatchMessage(msg);
  };
  // Below the last entry the double click hits nothing and the sheet stays.
  winlite::SendMessage(list, winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(20, second.bottom + height + 2));
  // Without this, an IDOK posted by mistake would still be waiting and the null result would prove
  // nothing.
  pump();
  EXPECT_EQ(sheet_->Result(), nullptr);
  EXPECT_TRUE(sheet_->m_samplePage.m_path.empty());

  // The middle of row 1, at 30 for a row from 20 to 40, hits the second example.
  winlite::SendMessage(list, winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(20, (second.top + second.bottom) / 2));
  pump();
  EXPECT_EQ(sheet_->Result(), &sheet_->m_samplePage);
  EXPECT_EQ(sheet_->m_samplePage.m_path, "/examples/Jitter.mws");
}

TEST_F(SelectMeasSheetTest, MeasurementModeHasTheNewPageOnlyAndWithoutControlsWorkspaceModeOnlyExamples) {
  Open(1);
  EXPECT_EQ(sheet_->GetPage(0), &sheet_->m_newPage);
  // The exception for index 1 proves that the sheet has a single page.
  EXPECT_THROW(sheet_->GetPage(1), std::out_of_range);
  sheet_->DestroyWindow();
  // The pages are chosen while the sheet is constructed, so the controls must be gone before the
  // next Open.
  GetWorkspaceModel()->m_measurements = nullptr;
  Open(0);
  EXPECT_EQ(sheet_->GetPage(0), &sheet_->m_samplePage);
  EXPECT_THROW(sheet_->GetPage(1), std::out_of_range);
}

}  // namespace
