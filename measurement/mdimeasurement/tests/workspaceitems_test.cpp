// workspaceitems_test.cpp - the workspace's measurements through the real template: spectral-
// jitter windows on the firmware server program recorded as items, saved, reopened with their
// workspace, found after a move, removed and closed with their questions
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "compoundwriter.h"
#include "connectutiluser.h"
#include "workspaceitemsfixture.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mfclite/cexception.h"
#include "mfclite/cwnd.h"
#include "printing/qzPrintDlg.h"
#include "printing/qzPrintMgr.h"
#include "printing/qzPrintPreviewView.h"
#include "registry/scopedregistryroot.h"
#include "winlite/clipboard.h"
#include "winlite/controls/combobox.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/printdoc.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceMenuCommands.h"
#include "workspacemodel/qzFileInformation.h"

namespace {

using WorkspaceItemsTest = WorkspaceItemsFixture;

TEST_F(WorkspaceItemsTest, ANewMeasurementIsAnItemUntilItsPathComesWithItsSave) {
  CqzMeasureDoc* doc = NewMeasurement("Eye 1");
  ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
  // The workspace started untitled for it.
  EXPECT_NE(model_->GetRootStorage(), nullptr);
  EXPECT_EQ(model_->GetTitle().rfind("Workspace", 0), 0u);
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  const CqzMDICollectionItem* item = model_->GetItem(0);
  EXPECT_EQ(item->m_measurement, doc->GetWindow());
  EXPECT_TRUE(item->m_open);
  EXPECT_EQ(item->m_path, "");
  EXPECT_EQ(item->m_title, "Eye 1");
  EXPECT_EQ(item->m_classId, kJitterControl);
  EXPECT_TRUE(model_->IsModified());

  chosen_ = {File("Eye 1.mcp")};
  ASSERT_TRUE(doc->DoSave("", true)) << testing::PrintToString(boxes_);
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_path, File("Eye 1.mcp"));
  EXPECT_EQ(model_->FindItem(doc->GetWindow()), model_->GetItem(0));
}

TEST_F(WorkspaceItemsTest, ASavedWorkspaceReopensItsOpenMeasurementsAndAnOpenFileOnlyComesUp) {
  SaveBench({"Eye1", "Eye2"});
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(model_->m_items.Value().empty());

  ASSERT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_) << testing::PrintToString(boxes_);
  EXPECT_EQ(model_->GetTitle(), "Bench");
  ASSERT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_EQ(OpenWindows(), 2);
  for (const CqzMDICollectionItem& item : model_->m_items.Value()) {
    EXPECT_TRUE(item.m_open);
    ASSERT_NE(item.m_measurement, nullptr);
    EXPECT_EQ(item.m_measurement->GetDocument()->GetPathName(), item.m_path);
    EXPECT_FALSE(item.m_measurement->GetDocument()->IsModified());
  }
  EXPECT_FALSE(model_->IsModified());
  EXPECT_EQ(model_->GetItem(0)->m_title, "Eye1");

  // The workspace itself, and an item's open file, open nothing new.
  EXPECT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_);
  mfclite::COleDocument* second = model_->OpenDocumentFile(File("Eye2.mcp"));
  EXPECT_EQ(second, model_->GetItem(1)->m_measurement->GetDocument());
  EXPECT_EQ(OpenWindows(), 2);
  EXPECT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, AnActivatedMeasurementBecomesTheActiveOneAndItsItemTheSelectedOne) {
  CqzMeasureDoc* first = NewMeasurement("Eye1");
  CqzMeasureDoc* second = NewMeasurement("Eye2");
  ASSERT_TRUE(first && second) << testing::PrintToString(boxes_);
  model_->m_selectedItem.SetValue(model_->GetItem(1));
  ASSERT_TRUE(model_->GetItem(0)->m_measurement->ActivateFrame(-1));
  EXPECT_EQ(model_->m_selectedItem.Value(), model_->GetItem(0));
  EXPECT_EQ(measurements_.FindWindow(model_->m_activeMeasurement.Value()), model_->GetItem(0)->m_measurement);
}

TEST_F(WorkspaceItemsTest, AnOpenMeasurementRenamedThroughItsItemRenamesItsWindowAndItsFile) {
  ASSERT_NE(NewMeasurement("Eye1"), nullptr) << testing::PrintToString(boxes_);
  CqzMDICollectionItem* item = model_->GetItem(0);
  model_->SetModifiedFlag(false);
  // Never saved: only the title changes.
  EXPECT_TRUE(item->Rename("Bench eye"));
  EXPECT_EQ(item->m_title, "Bench eye");
  EXPECT_EQ(item->m_measurement->GetTitle(), "Bench eye");
  EXPECT_TRUE(item->m_path.empty());
  EXPECT_TRUE(model_->IsModified());
  // Saved: the file moves and the item follows it.
  ASSERT_TRUE(item->m_measurement->GetDocument()->DoSave(File("Bench eye.mcp"), true)) << testing::PrintToString(boxes_);
  EXPECT_TRUE(item->Rename("Moved eye"));
  EXPECT_EQ(item->m_path, File("Moved eye.mcp"));
  EXPECT_EQ(item->m_measurement->GetTitle(), "Moved eye");
  EXPECT_TRUE(std::filesystem::exists(File("Moved eye.mcp")));
  EXPECT_FALSE(std::filesystem::exists(File("Bench eye.mcp")));
  EXPECT_FALSE(item->Rename("Moved eye"));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, ActivatingAnOpenItemWithoutTheFlagLeavesItsWindowAndACutWhoseCopyFailsKeepsTheItem) {
  ASSERT_NE(NewMeasurement("Eye1"), nullptr);
  ASSERT_NE(NewMeasurement("Eye2"), nullptr);
  const CqzMeasureView* active = model_->m_activeMeasurement.Value();
  EXPECT_TRUE(model_->GetItem(0)->Activate(false));
  EXPECT_EQ(model_->m_activeMeasurement.Value(), active);
  EXPECT_TRUE(model_->GetItem(0)->Activate(true));
  EXPECT_NE(model_->m_activeMeasurement.Value(), active);

  // A closed item whose file has gone cannot be copied: nothing is removed and nothing asked.
  CqzMDICollectionItem closed(File("Gone.mcp"));
  model_->m_items.Lock();
  model_->m_items.Value().push_back(closed);
  model_->m_items.Unlock(true);
  boxes_.clear();
  answer_ = winlite::IDYES;
  EXPECT_FALSE(model_->GetItem(2)->Cut(model_->m_clipboardFormat, true));
  EXPECT_EQ(model_->m_items.Value().size(), 3u);
  for (const std::string& box : boxes_) EXPECT_EQ(box.find("deleted"), std::string::npos) << box;
}

TEST_F(WorkspaceItemsTest, AnOpenedFileLeavesItsItemForTheNextNewMeasurement) {
  CqzMeasureItem item = measurements_.m_pendingItem;
  item.name = "Saved eye";
  item.analyzerSystem = item.generatorSystem = "DEMO";
  CqzMeasureDoc* doc = model_->CreateMeasurement(item);
  ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
  ASSERT_TRUE(doc->DoSave(File("Saved eye.mcp"), true)) << testing::PrintToString(boxes_);
  doc->GetWindow()->Close();
  measurements_.m_pendingItem.name = "Other";
  measurements_.m_pendingItem.control = {};
  ASSERT_NE(model_->OpenDocumentFile(File("Saved eye.mcp")), nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(measurements_.m_pendingItem.name, "Saved eye");
  EXPECT_EQ(measurements_.m_pendingItem.control.clsidText, kJitterControl);
}

TEST_F(WorkspaceItemsTest, FindDocumentTakesExactlyTheSavedPathAndNoPathFindsNone) {
  CqzMeasureDoc* saved = NewMeasurement("Eye");
  ASSERT_NE(saved, nullptr) << testing::PrintToString(boxes_);
  ASSERT_TRUE(saved->DoSave(File("Eye.mcp"), true)) << testing::PrintToString(boxes_);
  ASSERT_NE(NewMeasurement("Unsaved"), nullptr) << testing::PrintToString(boxes_);
  const struct {
    std::string path;
    CqzMeasureDoc* found;
  } cases[] = {{File("Eye.mcp"), saved}, {File("eye.mcp"), nullptr}, {"", nullptr}};
  for (const auto& c : cases) EXPECT_EQ(measurements_.FindDocument(c.path), c.found) << c.path;
}

TEST_F(WorkspaceItemsTest, TheTemplatesLoadFlagIsTheOpenedDocumentsSilentFlag) {
  CqzMeasureDoc* doc = NewMeasurement("Quiet");
  ASSERT_NE(doc, nullptr) << testing::PrintToString(boxes_);
  ASSERT_TRUE(doc->DoSave(File("Quiet.mcp"), true)) << testing::PrintToString(boxes_);
  doc->GetWindow()->Close();
  for (const bool silent : {true, false}) {
    CqzMeasureDoc* opened = measurements_.OpenDocumentFile(File("Quiet.mcp"), true, nullptr, silent);
    ASSERT_NE(opened, nullptr) << testing::PrintToString(boxes_);
    // The document hands the flag to its view when the control is loaded.
    EXPECT_EQ(opened->m_bSilent, silent);
    opened->GetWindow()->Close();
  }
}

TEST_F(WorkspaceItemsTest, AClosedMeasurementKeepsItsItemAndANeverSavedOneLeavesTheWorkspace) {
  CqzMeasureDoc* saved = NewMeasurement("Kept");
  ASSERT_NE(saved, nullptr);
  ASSERT_TRUE(saved->DoSave(File("Kept.mcp"), true));
  CqzMeasureDoc* unsaved = NewMeasurement("Scratch");
  ASSERT_NE(unsaved, nullptr);
  ASSERT_EQ(model_->m_items.Value().size(), 2u);

  const winlite::HWND savedFrame = saved->GetWindow()->GetFrameHandle();
  winlite::MoveWindow(savedFrame, {10, 20, 310, 220});
  winlite::SendMessage(savedFrame, winlite::WM_CLOSE, 0, 0);
  ASSERT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_FALSE(model_->GetItem(0)->m_open);
  EXPECT_EQ(model_->GetItem(0)->m_measurement, nullptr);
  // The placement was read from the window as it closed, as a record that counts.
  EXPECT_EQ(model_->GetItem(0)->m_placement.length, 44u);
  EXPECT_EQ(model_->GetItem(0)->m_placement.rcNormalPosition.left, 10);
  EXPECT_EQ(model_->GetItem(0)->m_placement.rcNormalPosition.bottom, 220);

  answer_ = winlite::IDNO;
  winlite::SendMessage(unsaved->GetWindow()->GetFrameHandle(), winlite::WM_CLOSE, 0, 0);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Save changes to Scratch?"});
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_title, "Kept");

  // A closed item opens again from its file.
  ASSERT_NE(model_->OpenDocumentFile(File("Kept.mcp")), nullptr) << testing::PrintToString(boxes_);
  EXPECT_TRUE(model_->GetItem(0)->m_open);
  const winlite::RECT box = winlite::GetWindowRect(model_->GetItem(0)->m_measurement->GetFrameHandle());
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.right, 310);
  EXPECT_EQ(model_->m_items.Value().size(), 1u);
}

TEST_F(WorkspaceItemsTest, RemovingAsksAndAClosedItemGoesWithoutChangingTheWorkspace) {
  SaveBench({"Eye1", "Eye2"});
  ASSERT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_);
  CqzMDICollectionItem* first = model_->GetItem(0);
  model_->m_selectedItem.SetValue(first);

  answers_ = {winlite::IDNO};
  EXPECT_FALSE(model_->RemoveItem(first));
  EXPECT_EQ(model_->m_items.Value().size(), 2u);

  // An open, changed measurement whose save question is cancelled stays.
  first->m_measurement->GetDocument()->SetModifiedFlag(true);
  answers_ = {winlite::IDYES, winlite::IDCANCEL};
  EXPECT_FALSE(model_->RemoveItem(first));
  EXPECT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_EQ(OpenWindows(), 2);
  EXPECT_FALSE(model_->IsModified());

  answers_ = {winlite::IDYES, winlite::IDNO};
  EXPECT_TRUE(model_->RemoveItem(first));
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->m_selectedItem.Value(), nullptr);
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_TRUE(model_->IsModified());

  CqzMDICollectionItem* second = model_->GetItem(0);
  winlite::SendMessage(second->m_measurement->GetFrameHandle(), winlite::WM_CLOSE, 0, 0);
  model_->SetModifiedFlag(false);
  answers_ = {winlite::IDYES};
  EXPECT_FALSE(model_->RemoveItem(second));
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_FALSE(model_->IsModified());
  EXPECT_FALSE(model_->RemoveItem(nullptr));
}

TEST_F(WorkspaceItemsTest, ClosingTheWorkspaceAsksEveryChangedMeasurementAndACancelClosesNothing) {
  CqzMeasureDoc* first = NewMeasurement("First");
  CqzMeasureDoc* second = NewMeasurement("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // First is saved at its question, Second's question is cancelled.
  chosen_ = {File("First.mcp")};
  answers_ = {winlite::IDYES, winlite::IDCANCEL};
  EXPECT_EQ(model_->CloseWorkspace(true), winlite::IDCANCEL);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Save changes to First?", "Save changes to Second?"}));
  EXPECT_EQ(OpenWindows(), 2);
  EXPECT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_FALSE(first->IsModified());
  EXPECT_TRUE(std::filesystem::exists(File("First.mcp")));

  answers_ = {winlite::IDNO, winlite::IDNO};
  EXPECT_EQ(model_->CloseWorkspace(true), winlite::IDYES);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_EQ(model_->m_activeMeasurement.Value(), nullptr);
  EXPECT_EQ(model_->GetRootStorage(), nullptr);
}

TEST_F(WorkspaceItemsTest, MarkingTheMeasurementsSavedClearsEveryDocumentAndTheWorkspaceOnlyWithItsFlag) {
  CqzMeasureDoc* first = NewMeasurement("First");
  CqzMeasureDoc* second = NewMeasurement("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(first->IsModified() && second->IsModified() && model_->IsModified());
  model_->MarkMeasurementsSaved(false);
  EXPECT_FALSE(first->IsModified());
  EXPECT_FALSE(second->IsModified());
  EXPECT_TRUE(model_->IsModified());
  first->SetModifiedFlag(true);
  model_->MarkMeasurementsSaved(true);
  EXPECT_FALSE(first->IsModified());
  EXPECT_FALSE(model_->IsModified());
  // Nothing is left to ask about.
  EXPECT_EQ(model_->CloseWorkspace(true), winlite::IDYES);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, MovedFilesAreFoundNextToTheWorkspaceAndInTheFolderLastFound) {
  SaveBench({"Eye1", "Eye2", "Eye3"});
  // The workspace moves with Eye1; Eye2 and Eye3 go to another folder; the first asked for is
  // found there by the user, the second then silently.
  const std::filesystem::path moved = folder_ / "moved", other = folder_ / "other";
  std::filesystem::create_directories(moved);
  std::filesystem::create_directories(other);
  std::filesystem::rename(File("Bench.mws"), moved / "Bench.mws");
  std::filesystem::rename(File("Eye1.mcp"), moved / "Eye1.mcp");
  std::filesystem::rename(File("Eye2.mcp"), other / "Eye2.mcp");
  std::filesystem::rename(File("Eye3.mcp"), other / "Eye3.mcp");
  chosen_ = {(other / "Eye2.mcp").string()};

  ASSERT_EQ(model_->OpenDocumentFile((moved / "Bench.mws").string()), model_) << testing::PrintToString(boxes_);
  EXPECT_EQ(dialogs_, std::vector<std::string>{"Find Measurement: Eye2.mcp"});
  ASSERT_EQ(model_->m_items.Value().size(), 3u);
  EXPECT_EQ(model_->GetItem(0)->m_path, (moved / "Eye1.mcp").string());
  EXPECT_EQ(model_->GetItem(1)->m_path, (other / "Eye2.mcp").string());
  EXPECT_EQ(model_->GetItem(2)->m_path, (other / "Eye3.mcp").string());
  EXPECT_EQ(OpenWindows(), 3);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, AWrongFileChosenRemovesTheItemAndACancelKeepsItClosed) {
  SaveBench({"Eye1", "Eye2"});
  const std::filesystem::path other = folder_ / "other";
  std::filesystem::create_directories(other);
  std::filesystem::rename(File("Eye1.mcp"), other / "Eye1.mcp");
  std::filesystem::remove(File("Eye2.mcp"));
  std::ofstream(other / "Wrong.mcp") << "x";
  chosen_ = {(other / "Wrong.mcp").string()};

  ASSERT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_) << testing::PrintToString(boxes_);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Incorrect file specified - item will be removed from collection"});
  // Eye2's dialog was cancelled: it stays, closed, with its old path.
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_path, File("Eye2.mcp"));
  EXPECT_FALSE(model_->GetItem(0)->m_open);
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(WorkspaceItemsTest, FilesOpenByTheKindTheyHold) {
  // A plain text file without a kind: its type is refused and nothing is closed.
  CqzMeasureDoc* kept = NewMeasurement("Kept");
  ASSERT_NE(kept, nullptr);
  std::ofstream(File("notes.mws")) << "plain text";
  EXPECT_EQ(model_->OpenDocumentFile(File("notes.mws")), nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("is an invalid file type"), std::string::npos) << boxes_[0];
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_EQ(model_->m_items.Value().size(), 1u);

  // A compound file whose information stream is empty has no kind: nothing opens, and with no
  // workspace an untitled one starts.
  WriteCompound(File("blank.mcp"), {{u"QZ File Information", ""}});
  ASSERT_EQ(model_->CloseWorkspace(true), winlite::IDYES);
  boxes_.clear();
  ASSERT_EQ(model_->GetRootStorage(), nullptr);
  EXPECT_EQ(model_->OpenDocumentFile(File("blank.mcp")), nullptr);
  EXPECT_NE(model_->GetRootStorage(), nullptr);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // The plain text file chosen as a workspace closes the current one with its questions first,
  // then cannot be opened and leaves a new, empty workspace.
  kept = NewMeasurement("Kept");
  ASSERT_NE(kept, nullptr);
  answers_ = {winlite::IDNO, winlite::IDNO};
  const std::string workspace = model_->GetTitle();
  EXPECT_EQ(model_->OpenDocumentFile(File("notes.mws"), SqzFileInformation::kWorkspace), nullptr);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Save changes to Kept?", "Save changes to " + workspace + "?",
                                              "Unable to Open File " + File("notes.mws") + " "}))
      << testing::PrintToString(boxes_);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_NE(model_->GetRootStorage(), nullptr);
  EXPECT_EQ(model_->GetPathName(), "");

  // A measurement file given as a workspace while running opens nothing and shows nothing.
  kept = NewMeasurement("Kept");
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(kept->DoSave(File("Kept.mcp"), true));
  boxes_.clear();
  GetSystemState()->m_running.SetValue(true);
  EXPECT_EQ(model_->OpenDocumentFile(File("Kept.mcp"), SqzFileInformation::kWorkspace), nullptr);
  GetSystemState()->m_running.SetValue(false);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, ACopiedMeasurementPastesAsANewChangedItemWithTheSameControlState) {
  CqzMeasureDoc* copied = NewMeasurement("Eye1");
  ASSERT_NE(copied, nullptr);
  const unsigned format = model_->m_clipboardFormat;
  ASSERT_EQ(format, winlite::RegisterClipboardFormat("Tav Measure Document"));
  ASSERT_TRUE(copied->GetWindow()->Copy(format, true));

  EXPECT_EQ(model_->PasteMeasurement(winlite::CF_TEXT), nullptr);
  CqzMeasureDoc* pasted = model_->PasteMeasurement(format);
  ASSERT_NE(pasted, nullptr) << testing::PrintToString(boxes_);
  EXPECT_TRUE(pasted->IsModified());
  ASSERT_EQ(model_->m_items.Value().size(), 2u);
  EXPECT_EQ(model_->GetItem(1)->m_measurement, pasted->GetWindow());
  // Titled with the copied measurement's name and the count after the one new measurement.
  EXPECT_EQ(model_->GetItem(1)->m_title, "Eye12");
  EXPECT_EQ(measurements_.m_pendingItem.name, "Eye1");
  EXPECT_EQ(model_->GetItem(1)->m_classId, kJitterControl);
  EXPECT_EQ(pasted->CreateClipboardData(), copied->CreateClipboardData());
}

// A measurement window's paste: the workspace's block becomes a new measurement, and the
// clipboard keeps the block unless it is to be emptied afterwards.
TEST_F(WorkspaceItemsTest, PastingIntoAMeasurementWindowAddsTheCopiedMeasurementAndEmptiesTheClipboardWhenAsked) {
  CqzMeasureDoc* copied = NewMeasurement("Eye1");
  ASSERT_NE(copied, nullptr);
  const unsigned format = model_->m_clipboardFormat;
  IqzMDI* window = copied->GetWindow();
  ASSERT_TRUE(window->Copy(format, true));
  for (const bool emptyAfter : {false, true}) {
    const std::size_t before = model_->m_items.Value().size();
    EXPECT_TRUE(window->Paste(format, emptyAfter)) << testing::PrintToString(boxes_);
    ASSERT_EQ(model_->m_items.Value().size(), before + 1) << emptyAfter;
    EXPECT_EQ(model_->GetItem(static_cast<int>(before))->m_classId, kJitterControl);
    EXPECT_EQ(winlite::IsClipboardFormatAvailable(format), !emptyAfter);
  }
  // Nothing of the workspace's format left: nothing more is added.
  EXPECT_TRUE(window->Paste(format, false));
  EXPECT_EQ(model_->m_items.Value().size(), 3u);
  // The workspace's own paste empties the clipboard once it read the block, when asked.
  ASSERT_TRUE(window->Copy(format, true));
  ASSERT_NE(model_->PasteMeasurement(format, true), nullptr);
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(format));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(WorkspaceItemsTest, AClosedItemIsCopiedFromItsFileAndStaysClosedAndSelected) {
  SaveBench({"Eye1"});
  // The workspace opens with its measurement closed.
  chosen_.clear();
  ASSERT_EQ(model_->OpenDocumentFile(File("Bench.mws")), model_);
  CqzMDICollectionItem* item = model_->GetItem(0);
  winlite::SendMessage(item->m_measurement->GetFrameHandle(), winlite::WM_CLOSE, 0, 0);
  ASSERT_EQ(OpenWindows(), 0);
  model_->m_selectedItem.SetValue(item);
  winlite::OpenClipboard(nullptr);
  winlite::EmptyClipboard();
  winlite::CloseClipboard();

  ASSERT_TRUE(model_->CopyClosedItem(item, model_->m_clipboardFormat, true)) << testing::PrintToString(boxes_);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_FALSE(item->m_open);
  EXPECT_EQ(model_->m_selectedItem.Value(), item);
  EXPECT_TRUE(winlite::IsClipboardFormatAvailable(model_->m_clipboardFormat));
  ASSERT_NE(model_->PasteMeasurement(model_->m_clipboardFormat), nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(model_->m_items.Value().size(), 2u);
}

TEST_F(WorkspaceItemsTest, TheMenuCommandsSaveCloseOpenAndRemoveThroughTheWorkspace) {
  mfclite::CWnd target;
  InstallWorkspaceMenuCommands(target);
  const auto command = [&target](int id) {
    winlite::LRESULT result = 0;
    EXPECT_TRUE(target.OnWndMsg(winlite::WM_COMMAND, static_cast<winlite::WPARAM>(id), 0, result)) << id;
  };
  CqzMeasureDoc* doc = NewMeasurement("Eye1");
  ASSERT_NE(doc, nullptr);
  // Save Measurement As, then Save, go to the active measurement.
  chosen_ = {File("Eye1.mcp")};
  command(32778);
  EXPECT_TRUE(std::filesystem::exists(File("Eye1.mcp")));
  EXPECT_EQ(model_->GetItem(0)->m_path, File("Eye1.mcp"));
  doc->SetModifiedFlag(true);
  command(32777);
  EXPECT_FALSE(doc->IsModified());
  // Ctrl+S sends the framework's Save, which saves the active measurement as well.
  doc->SetModifiedFlag(true);
  command(57603);
  EXPECT_FALSE(doc->IsModified());
  // Save Workspace asks for a path for an untitled workspace.
  chosen_ = {File("Bench.mws")};
  command(32771);
  EXPECT_EQ(model_->GetPathName(), File("Bench.mws"));
  EXPECT_FALSE(model_->IsModified());

  // Close Measurement is posted; the item stays, closed.
  command(32816);
  EXPECT_EQ(OpenWindows(), 1);
  winlite::MSG message;
  while (OpenWindows() > 0 && winlite::PeekMessage(message)) winlite::DispatchMessage(message);
  EXPECT_EQ(OpenWindows(), 0);
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_FALSE(model_->GetItem(0)->m_open);

  // Close Workspace, then Open Workspace and Open Measurement by their dialogs.
  command(32775);
  EXPECT_TRUE(model_->m_items.Value().empty());
  chosen_ = {File("Bench.mws")};
  command(32807);
  EXPECT_EQ(model_->GetPathName(), File("Bench.mws"));
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  // It was saved while its measurement was open, so the measurement opens with it; opening
  // the file again only brings it up.
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_TRUE(model_->GetItem(0)->m_open);
  chosen_ = {File("Eye1.mcp")};
  command(32776);
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_EQ(model_->m_items.Value().size(), 1u);
  // The untitled workspace's number depends on the workspaces made before in the process.
  ASSERT_EQ(dialogs_.size(), 4u);
  EXPECT_EQ(dialogs_[0], "Save Measurement: Eye1");
  EXPECT_EQ(dialogs_[1].rfind("Save Workspace: Workspace", 0), 0u) << dialogs_[1];
  EXPECT_EQ(dialogs_[2], "Open Workspace: ");
  EXPECT_EQ(dialogs_[3], "Open Measurement: ");

  // Remove Measurement acts on the selected item and asks first.
  model_->m_selectedItem.SetValue(model_->GetItem(0));
  answers_ = {winlite::IDYES};
  command(32814);
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(boxes_.size(), 1u) << testing::PrintToString(boxes_);
}

// The connection utility on a file gaugedesk saved, the user confirming the server shown with the
// firmware server program's port; the file is then opened into the workspace on Yes only.
TEST_F(WorkspaceItemsTest, AMeasurementWhoseConnectionChangedOpensIntoTheWorkspaceOnYes) {
  SaveBench({"Eye1"});
  mfclite::CWnd target;
  InstallWorkspaceMenuCommands(target);
  const auto editConnection = [&] {
    chosen_ = {File("Eye1.mcp")};
    RunWhileUserConfirmsConnection(backend_, "127.0.0.1", DemoJitterSession::Port(), [&] {
      winlite::LRESULT result = 0;
      EXPECT_TRUE(target.OnWndMsg(winlite::WM_COMMAND, 32836, 0, result));
    });
  };

  answers_ = {winlite::IDNO};
  editConnection();
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Do you want to open the file:\n" + File("Eye1.mcp")}));
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(model_->m_items.Value().empty());

  answers_ = {winlite::IDYES};
  editConnection();
  ASSERT_EQ(boxes_.size(), 2u) << testing::PrintToString(boxes_);
  EXPECT_EQ(OpenWindows(), 1);
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_path, File("Eye1.mcp"));
  EXPECT_EQ(model_->GetItem(0)->m_title, "Eye1");
}

TEST_F(WorkspaceItemsTest, PrintPreviewPrintAndPageSetupGoToThePrintManagerForTheActiveMeasurement) {
  mfclite::AfxSetAppName("Velmora 38605 Measurements");
  CqzPrintMgr::Create();
  CqzPrintMgr& manager = *CqzPrintMgr::Get();
  manager.SetMainWindow(frame_);
  manager.SetPrinter(winlite::kPdfPrinter);
  mfclite::CWnd target;
  InstallWorkspaceMenuCommands(target);
  winlite::TestDriver driver(backend_);
  // Runs the command while the steps answer its dialog, shown under the title, from another
  // thread.
  const auto commandWithDialog = [&](int id, const std::string& title, const std::function<void(winlite::HWND)>& steps) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const winlite::HWND shown = driver.WaitForWindow(title);
      if (shown != nullptr) steps(shown);
      done = true;
    });
    winlite::LRESULT result = 0;
    EXPECT_TRUE(target.OnWndMsg(winlite::WM_COMMAND, static_cast<winlite::WPARAM>(id), 0, result)) << id;
    driver.ServeUntil([&] { return done.load(); });
    user.join();
  };
  ASSERT_NE(NewMeasurement("Eye1"), nullptr) << testing::PrintToString(boxes_);
  CqzMeasureView* eye1 = model_->m_activeMeasurement.Value();
  ASSERT_NE(NewMeasurement("Eye2"), nullptr) << testing::PrintToString(boxes_);
  CqzMeasureView* eye2 = model_->m_activeMeasurement.Value();
  ASSERT_EQ(manager.GetPrintableCount(), 2u);
  model_->SetActiveItem(eye1);

  // Print Preview shows the active measurement's page.
  winlite::LRESULT result = 0;
  ASSERT_TRUE(target.OnWndMsg(winlite::WM_COMMAND, 57609, 0, result));
  ASSERT_NE(manager.Preview(), nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(manager.GetPrintable(static_cast<unsigned>(manager.GetCurrentIndex())), eye1);
  // Its page: the caption in the printing font above the control's picture.
  winlite::UpdateWindow(frame_);
  const std::vector<display::RecordedOp>& ops = static_cast<display::HeadlessSurface*>(winlite::GetSurface(frame_))->Ops();
  const auto caption = std::find_if(ops.begin(), ops.end(), [](const display::RecordedOp& op) {
    return op.kind == display::RecordedOp::Kind::Text && op.text == "Eye1" && op.font.find("Mono") != std::string::npos;
  });
  ASSERT_NE(caption, ops.end());
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&caption](const display::RecordedOp& op) {
    return op.kind == display::RecordedOp::Kind::Image && op.box.x == caption->box.x && op.box.y > caption->box.y;
  }));
  winlite::SendMessage(manager.Window(), CqzPrintMgr::NotifyMessage(), CqzPrintMgr::kEndPreview, 0);
  EXPECT_EQ(manager.Preview(), nullptr);

  // Print offers both measurements with the active one chosen; OK prints it to a file.
  std::vector<std::string> rows;
  int chosen = -1;
  chosen_ = {File("eye.pdf")};
  model_->SetActiveItem(eye1);
  commandWithDialog(57607, "Velmora 38605 Measurements", [&](winlite::HWND dialog) {
    driver.OnGui([&] {
      const winlite::HWND list = winlite::GetDlgItem(dialog, CqzPrintDlg::kPrintWhat);
      const winlite::LRESULT count = winlite::SendMessage(list, winlite::CB_GETCOUNT, 0, 0);
      for (winlite::LRESULT row = 0; row < count; ++row) {
        std::string text;
        winlite::SendMessage(list, winlite::CB_GETLBTEXT, static_cast<winlite::WPARAM>(row), reinterpret_cast<winlite::LPARAM>(&text));
        rows.push_back(text);
      }
      chosen = static_cast<int>(winlite::SendMessage(list, winlite::CB_GETCURSEL, 0, 0));
    });
    driver.Click(winlite::GetDlgItem(dialog, winlite::IDOK));
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"Eye1", "Eye2"}));
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(dialogs_, (std::vector<std::string>{"Print to File: "})) << testing::PrintToString(dialogs_);
  EXPECT_TRUE(chosen_.empty());

  // The direct print (a print start's) goes to the held printer without the print dialog: the
  // active measurement's file is asked for only.
  dialogs_.clear();
  chosen_ = {File("direct.pdf")};
  model_->SetActiveItem(eye2);
  ASSERT_TRUE(target.OnWndMsg(winlite::WM_COMMAND, 57608, 0, result));
  EXPECT_EQ(dialogs_, (std::vector<std::string>{"Print to File: "})) << testing::PrintToString(dialogs_);
  EXPECT_TRUE(chosen_.empty());
  EXPECT_EQ(manager.GetPrintable(static_cast<unsigned>(manager.GetCurrentIndex())), eye2);

  // Page Setup opens the manager's printer choice.
  commandWithDialog(57605, "Print Setup", [&](winlite::HWND dialog) { driver.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL)); });
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // A closed measurement is no longer printable.
  measurements_.CloseAllDocuments();
  EXPECT_EQ(manager.GetPrintableCount(), 0u);
}

}  // namespace
