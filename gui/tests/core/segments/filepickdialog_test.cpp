// filepickdialog_test.cpp - the file picker dialog on the real firmware server, headless on Qt's
// offscreen platform; mode 10 saved as a PNG (gui-shots/panelcore_FilePick.png in the build tree)
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndtview.h"
#include "panelcore/classregistration.h"
#include "../qtonce.h"
#include "segments/filepickdialog.h"
#include "segmentserver.h"
#include "vyrbuildtree.h"

namespace {

class FilePickDialogTest : public SegmentServerTest {
protected:
  void SetUp() override {
    SegmentServerTest::SetUp();
    std::string error;
    display::Backend* backend = QtOnce(error);
    ASSERT_NE(nullptr, backend) << error;
    CORE_SetNDApp("panelcore_tests", backend);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  void TearDown() override {
    RES_LibExit();
    SegmentServerTest::TearDown();
  }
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

  dialog.Show();
  NDEvent::ProcessPending();
  dialog.Redraw();
  const display::Image image = dialog.GetSurface()->Grab();
  ASSERT_EQ(600, image.width);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string png = VyrBuildTreePath("gui-shots/panelcore_FilePick.png");
  ASSERT_TRUE(display::WritePng(image, png));
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) differing += image.At(x, y) != image.At(0, 0);
  EXPECT_GT(differing, 1000) << "the picture is not blank";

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

}  // namespace
