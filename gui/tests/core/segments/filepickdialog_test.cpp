// filepickdialog_test.cpp - the file picker dialog on the real firmware server, headless on Qt's
// offscreen platform; mode 10 saved as a PNG (gui-shots/panelcore_FilePick.png in the build tree)
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/backend.h"
#include "display/headless.h"
#include "display/image.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndtbar.h"
#include "oikit/ndtview.h"
#include "oikit/ndtviewtitle.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/frontdeskinst.h"
#include "segments/filepickdialog.h"
#include "segmentkit.h"

namespace {

class FilePickDialogTest : public SegmentKitTest {
protected:
  // The tree's node of that name; null when it is not listed.
  static NDTViewNode* Node(FilepickFilePick& dialog, const char* name) {
    const NDTViewNode* root = dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"))->GetRoot();
    for (int i = 0; i < root->GetChildCount(); ++i)
      if (root->GetChild(i)->GetCell(1) == name) return root->GetChild(i);
    return nullptr;
  }
  // A record of the mode starting at the initial path.
  static FilePickData Record(FilePickMode mode, const char* initialPath) {
    FilePickData record;
    record.SetMode(mode);
    record.SetInitialPath(initialPath);
    return record;
  }
  // The dialog initialised and started up on the record; a failure is added when the start-up fails.
  static std::unique_ptr<FilepickFilePick> Started(FilePickData& record) {
    auto dialog = std::make_unique<FilepickFilePick>(&record);
    dialog->Init();
    ConditionList conditions;
    EXPECT_EQ(0, dialog->InitTree(conditions)) << Messages(conditions);
    return dialog;
  }
  static std::string NameField(FilepickFilePick& dialog) {
    return dynamic_cast<NDSTEd*>(dialog.GetNamedWgt("STEdFilename"))->GetText();
  }
  // Types the text into the name field and offers the key to the dialog as the field does;
  // whether the dialog took the key.
  static int NameKey(FilepickFilePick& dialog, const char* text, int key) {
    auto* field = dynamic_cast<NDSTEd*>(dialog.GetNamedWgt("STEdFilename"));
    field->SetText(text);
    NDEventRec event{};
    event.key = key;
    return field->SendNfyData(kNDSTEdNfyKey, &event);
  }
  // The names of the listed nodes, top to bottom, joined with blanks.
  static std::string Listed(FilepickFilePick& dialog) {
    std::string names;
    for (const NDTViewNode* node : dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"))->GetRows())
      names += (names.empty() ? "" : " ") + node->GetCell(1);
    return names;
  }
  // A folder of the demonstration drive C: with the directories and files of the sizes given.
  static std::filesystem::path Folder(const char* name, const std::vector<std::string>& dirs,
                                      const std::vector<std::pair<std::string, int>>& files) {
    const std::filesystem::path folder = std::filesystem::path(DriveC()) / name;
    std::filesystem::remove_all(folder);
    for (const std::string& dir : dirs) std::filesystem::create_directories(folder / dir);
    for (const auto& [file, size] : files) std::ofstream(folder / file) << std::string(std::size_t(size), 'x');
    return folder;
  }
};

TEST_F(FilePickDialogTest, OpenSegmentListsTheSegmentsAndOkReturnsTheChosenPath) {
  MakeSegment("PICKD", "01", 8, 64);
  FilePickData record = Record(FP_OPEN_SEGMENT, "LocalSegments");
  const std::unique_ptr<FilepickFilePick> started = Started(record);
  FilepickFilePick& dialog = *started;
  EXPECT_STREQ("Open Segment", dialog.GetLabel());
  EXPECT_STREQ("Segment name:", dialog.GetNamedWgt("TAreaObjName")->GetLabel());
  EXPECT_FALSE(dialog.GetNamedWgt("CBoxFilter")->IsVisible()) << "segment modes hide the filter row";
  EXPECT_EQ(3, dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxDrives"))->GetMaxElts());
  NDTViewNode* node = Node(dialog, "PICKD");
  ASSERT_NE(nullptr, node);
  EXPECT_EQ("Object", node->GetCell(2));

  const int differing = SaveShot(dialog, "panelcore_FilePick.png");
  ASSERT_EQ(600, dialog.GetSurface()->Grab().width);
  EXPECT_GT(differing, 1000) << "the picture is not blank";
  display::RecordingCanvas drawn;
  auto* tree = dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"));
  tree->NfyRedraw(drawn);
  int icons = 0;
  for (const display::RecordedOp& op : drawn.ops) icons += op.kind == display::RecordedOp::Kind::Image && op.box.w == 16;
  EXPECT_EQ(tree->GetRoot()->GetChildCount(), icons) << "each node shows its kind's icon";

  node->SetSelected(1);
  dialog.NodeClicked();
  EXPECT_EQ("PICKD", NameField(dialog));
  ASSERT_EQ(1u, record.GetNumFilenames());
  EXPECT_STREQ("LocalSegments/PICKD", record.GetFilename(0).c_str());
  dialog.HitBOk();
  EXPECT_STREQ("LocalSegments/PICKD", record.GetSaveFilename().c_str());
  EXPECT_STREQ("LocalSegments/", record.GetInitialPath().c_str());
  dialog.Terminate();
}

TEST_F(FilePickDialogTest, FileModesWalkTheDriveAndFallBackToItsRoot) {
  const std::filesystem::path folder = std::filesystem::path(DriveC()) / "pickdlg";
  std::filesystem::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "inner.set") << "x";
  std::ofstream(folder / "top.set") << "x";
  FilePickData record = Record(FP_SAVE_FILE, "c:\\pickdlg");
  record.SetSaveFilename("new.set");
  const std::unique_ptr<FilepickFilePick> started = Started(record);
  FilepickFilePick& dialog = *started;
  EXPECT_STREQ("Save As", dialog.GetLabel());
  EXPECT_TRUE(dialog.GetNamedWgt("CBoxFilter")->IsVisible());
  EXPECT_EQ("new.set", NameField(dialog));
  EXPECT_STREQ("C:/pickdlg", dialog.Path().Current().c_str());
  ASSERT_NE(nullptr, Node(dialog, "top.set")) << "no filter given: all files";

  dialog.NodeDoubleClicked(Node(dialog, "sub"));
  EXPECT_STREQ("C:/pickdlg/sub", dialog.Path().Current().c_str());
  EXPECT_NE(nullptr, Node(dialog, "inner.set"));
  EXPECT_EQ(3, dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxDrives"))->GetMaxElts()) << "C:/, pickdlg, sub";
  const auto* deepest = static_cast<const PickRootElement*>(
      dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxDrives"))->GetEltClientData(2));
  ASSERT_NE(nullptr, deepest) << "each element carries its record for the drawing";
  EXPECT_STREQ("sub", deepest->text.c_str());
  EXPECT_STREQ("icoFolderOpen", deepest->icon);
  EXPECT_EQ(20, deepest->indent);
  dialog.EltSelectedCBoxDrives(1);
  EXPECT_STREQ("C:/pickdlg", dialog.Path().Current().c_str());
  dialog.HitIButUpDir();
  EXPECT_STREQ("C:/", dialog.Path().Current().c_str());
  dialog.EltSelectedCBoxDrives(1);
  EXPECT_STREQ("C:/", dialog.Path().Current().c_str()) << "past the elements: only the edit field is refreshed";
  dialog.EltSelectedCBoxDrives(0);
  EXPECT_STREQ("C:/", dialog.Path().Current().c_str());

  // Saving over an existing file asks first; No keeps the dialog and writes nothing.
  dialog.NodeDoubleClicked(Node(dialog, "pickdlg"));
  dynamic_cast<NDSTEd*>(dialog.GetNamedWgt("STEdFilename"))->SetText("top.set");
  alerts_.Expect(NDAlrtRequest::Kind::Question, "already exists", nd_answer::kNo);
  dialog.HitBOk();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(0u, record.GetNumFilenames());
  EXPECT_STREQ("new.set", record.GetSaveFilename().c_str());
  alerts_.Expect(NDAlrtRequest::Kind::Question, "already exists", nd_answer::kYes);
  dialog.HitBOk();
  EXPECT_STREQ("C:/pickdlg/top.set", record.GetSaveFilename().c_str());
  dialog.Terminate();

  FilePickData lost = Record(FP_OPEN_FILE, "X:/nowhere");
  const std::unique_ptr<FilepickFilePick> fallback = Started(lost);
  EXPECT_STREQ("C:/", fallback->Path().Current().c_str()) << "a failing first listing falls back to the root";
  fallback->Terminate();
  std::filesystem::remove_all(folder);
}

TEST_F(FilePickDialogTest, TitleClicksSortWithinEachKindDirectoriesFirst) {
  const std::filesystem::path folder =
      Folder("picksort", {"dirB", "dirA"}, {{"s2.set", 2}, {"s3.set", 3}, {"s1.set", 1}, {"a9.set", 9}});
  FilePickData record = Record(FP_OPEN_FILE, "C:/picksort");
  const std::unique_ptr<FilepickFilePick> started = Started(record);
  FilepickFilePick& dialog = *started;
  EXPECT_EQ("dirA dirB a9.set s1.set s2.set s3.set", Listed(dialog)) << "by name at the start";
  auto* tree = dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"));
  struct Case {
    int column;
    int sortColumn;
    bool reversed;
    const char* files;
  } cases[] = {
      {3, 4, false, "s1.set s2.set s3.set a9.set"},  // size
      {3, 4, true, "a9.set s3.set s2.set s1.set"},   // size again: descending
      {1, 2, false, "a9.set s1.set s2.set s3.set"},  // another column clears the reverse flag
      {1, 2, true, "s3.set s2.set s1.set a9.set"},
      {4, 5, false, ""},  // dates: only that directories lead is checked
  };
  for (const Case& c : cases) {
    int column = c.column;
    EXPECT_NE(0, tree->SendNfyData(kNDTViewNfyTitleClick, &column)) << "the dialog sorts, not the view";
    EXPECT_EQ(c.sortColumn, dialog.SortColumn());
    EXPECT_EQ(c.reversed, dialog.Reversed());
    const std::string listed = Listed(dialog);
    EXPECT_EQ(0u, listed.find("dir")) << listed;
    EXPECT_EQ(std::string::npos, listed.find("dir", listed.find(".set")))
        << "directories stay before files: " << listed;
    if (*c.files) {
      EXPECT_EQ(c.files, listed.substr(listed.find(".set") - 2)) << "column " << c.column;
    }
  }
  dialog.Terminate();
  std::filesystem::remove_all(folder);
}

TEST_F(FilePickDialogTest, NameFieldKeysSetACustomFilterOrTakeTheTypedName) {
  const std::filesystem::path folder =
      Folder("pickkeys", {"sub"}, {{"ac", 1}, {"abc", 1}, {"abbc", 1}, {"top.set", 1}});
  FilePickData record = Record(FP_SAVE_FILE, "C:/pickkeys");
  const std::unique_ptr<FilepickFilePick> started = Started(record);
  FilepickFilePick& dialog = *started;
  EXPECT_EQ(0, NameKey(dialog, "zz", 0)) << "other keys: the field's own handling";
  EXPECT_EQ(1, NameKey(dialog, "a?c", 7));
  EXPECT_EQ("sub abc ac", Listed(dialog)) << "? stands for at most one character";
  EXPECT_STREQ("(Custom)  a?c", dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxFilter"))->GetSTEd()->GetText());
  EXPECT_EQ("a?c", dynamic_cast<NDSTEd*>(dialog.GetNamedWgt("STEdFilename"))->GetSelectedText())
      << "the pattern stays selected in the name field";
  EXPECT_EQ(0u, record.GetNumFilenames()) << "a pattern chooses nothing";
  EXPECT_EQ(1, NameKey(dialog, "*.set", 8));
  EXPECT_EQ("sub top.set", Listed(dialog));

  // A name: key 7 takes it and stays; key 8 asks before it overwrites in mode 1.
  record.AddFilename("C:/old");
  EXPECT_EQ(1, NameKey(dialog, "new.set", 7));
  ASSERT_EQ(1u, record.GetNumFilenames());
  EXPECT_STREQ("C:/pickkeys/new.set", record.GetFilename(0).c_str());
  EXPECT_STREQ("C:/pickkeys/new.set", record.GetSaveFilename().c_str());
  alerts_.Expect(NDAlrtRequest::Kind::Question, "already exists", nd_answer::kNo);
  EXPECT_EQ(1, NameKey(dialog, "top.set", 8));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_STREQ("C:/pickkeys/top.set", record.GetFilename(0).c_str()) << "the key has written before the question";
  EXPECT_STREQ("C:/pickkeys", record.GetInitialPath().c_str()) << "only OK writes the initial path";
  dialog.Terminate();
  std::filesystem::remove_all(folder);
}

TEST_F(FilePickDialogTest, ViewButtonsSwitchTheViewAndDropTheSelection) {
  MakeSegment("PICKV", "01", 8, 64);
  FilePickData record = Record(FP_DELETE_SEGMENT, "LocalSegments");
  record.SetSelectionMode(FP_SELECT_MULTIPLE);
  const std::unique_ptr<FilepickFilePick> started = Started(record);
  FilepickFilePick& dialog = *started;
  auto icon = [&](const char* area) { return dynamic_cast<NDIArea*>(dialog.GetNamedWgt(area))->GetIcon(); };
  auto named = [](const char* name) { return dynamic_cast<NDIcon*>(NDRLib::Find("filepick", name)); };
  EXPECT_EQ(1, dialog.ViewType());
  EXPECT_EQ(NDTView::kViewIcons, dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"))->GetViewType());
  EXPECT_EQ(named("icoFViewSel"), icon("IAreaIcons"));
  EXPECT_EQ(named("icoLView"), icon("IAreaList"));
  struct Case {
    const char* button;
    int viewType;
    const char* iconsIcon;
    const char* listIcon;
  } cases[] = {{"IAreaList", 3, "icoFView", "icoLViewSel"}, {"IAreaIcons", 1, "icoFViewSel", "icoLView"}};
  for (const Case& c : cases) {
    NDTViewNode* node = Node(dialog, "PICKV");
    ASSERT_NE(nullptr, node);
    node->SetSelected(1);
    dialog.NodeClicked();
    ASSERT_EQ(1u, record.GetNumFilenames());
    dialog.GetNamedWgt(c.button)->SendNfyData(NDTBut::kNfyHit, nullptr);
    EXPECT_EQ(c.viewType, dialog.ViewType());
    EXPECT_EQ(c.viewType, dynamic_cast<NDTView*>(dialog.GetNamedWgt("TView1"))->GetViewType()) << "the tree shows it";
    EXPECT_EQ(named(c.iconsIcon), icon("IAreaIcons")) << c.button;
    EXPECT_EQ(named(c.listIcon), icon("IAreaList")) << c.button;
    EXPECT_EQ(0u, record.GetNumFilenames());
    EXPECT_EQ("", NameField(dialog));
    EXPECT_EQ(0, node->IsSelected());
  }
  for (const char* name : {"icoLView", "icoFViewSel", "icoLViewSel", "icoFView", "icoDrive", "icoFolderSm",
                           "icoFolderOpen", "icoFileSm", "icoDBRoot", "icoDBDir", "icoDBObject", "icoAnalyzerRoot",
                           "icoAnalyzerObject", "icoUnknown"})
    EXPECT_NE(nullptr, named(name)) << name;
  dialog.Terminate();
}

// How the modal run of the next test ends, and what the dialog had listed by then.
int endBy = 0;
std::size_t listedNodes = 0;

void EndPicker(void*) {
  for (NDWin* window : NDTopLevelWindows()) {
    auto* picker = dynamic_cast<FilepickFilePick*>(window);
    if (!picker || !picker->IsProcessing()) continue;
    listedNodes = picker->Entries().size();
    if (endBy == 8) {
      auto* field = dynamic_cast<NDSTEd*>(picker->GetNamedWgt("STEdFilename"));
      field->SetText("TYPED");
      NDEventRec event{};
      event.key = 8;
      field->SendNfyData(kNDSTEdNfyKey, &event);
    } else {
      picker->GetNamedWgt(endBy == 1 ? "bOk" : "bCancel")->SendNfyData(NDPBut::kNfyHit, nullptr);
    }
    return;
  }
  ADD_FAILURE() << "no picker runs";
}

TEST_F(FilePickDialogTest, LoadProcessRunsInOneBlockWithOneListingAndOneNodeQueryPerNode) {
  MakeSegment("PICKL1", "01", 8, 64);
  MakeSegment("PICKL2", "01", 8, 64);
  struct Case {
    int endBy;  // 1 OK, 8 the name field's key 8, 0 Cancel
    unsigned result;
    const char* chosen;
  } cases[] = {{1, 0, "LocalSegments/PICKL1"}, {8, 0, "LocalSegments/TYPED"}, {0, 1, ""}};
  for (const Case& c : cases) {
    FilePickData record = Record(FP_OPEN_SEGMENT, "LocalSegments");
    record.SetSaveFilename("PICKL1");
    endBy = c.endBy;
    listedNodes = 0;
    Mark();
    NDEvent::StartCBackAlarm(EndPicker, nullptr, 10);
    EXPECT_EQ(c.result, FilepickFilePick::LoadProcess(&record)) << c.endBy;
    EXPECT_EQ(c.chosen, std::string(record.GetNumFilenames() ? record.GetFilename(0).c_str() : ""));
    Dstring answer;
    ConditionList conditions;
    FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);  // flushes the log past the UNL
    const std::string log = LogSinceMark();
    EXPECT_GE(listedNodes, 2u);
    EXPECT_EQ(1, CountInLog("SYST:CLI:BLOC")) << log;
    EXPECT_EQ(1, CountInLog("SYST:CLI:UNL")) << log;
    EXPECT_EQ(1, CountInLog("MMEM:LIST?")) << "segment modes have fixed roots: " << log;
    EXPECT_EQ(int(listedNodes), CountInLog("MMEM:INF?")) << log;
    EXPECT_LT(log.find("SYST:CLI:BLOC"), log.find("MMEM:LIST?"));
    EXPECT_LT(log.rfind("MMEM:INF?"), log.find("SYST:CLI:UNL"));
  }
}

}  // namespace
