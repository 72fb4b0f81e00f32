// filedlg_test.cpp - the kit's file dialog driven by clicks and keys: listing, filters,
// folders entered, a file chosen, cancel, and a folder that cannot be read
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "oikit/ndfiledlg.h"
#include "oikit/ndwin.h"
#include "wgtfixture.h"

namespace {

namespace fs = std::filesystem;

class FileDialog : public WgtTest {
protected:
  void SetUp() override {
    WgtTest::SetUp();
    root = fs::path(::testing::TempDir()) / ("oikit_filedlg_" + std::to_string(::getpid()));
    fs::create_directories(root / "sub");
    for (const char* name : {"b.set", "a.set", "notes.txt", "sub/inner.set"}) std::ofstream(root / name) << "x";
  }
  void TearDown() override {
    fs::remove_all(root);
    WgtTest::TearDown();
  }
  // The middle of list row n in the dialog (rows 17 high from y 52 + 1).
  static int RowY(int n) { return 52 + 1 + n * 17 + 8; }
  void DoubleClick(int surface, int x, int y) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::MouseDown;
    e.surface = surface;
    e.at = {x, y};
    e.button = 1;
    backend.Queue().Inject(e);
    e.kind = display::InputEvent::Kind::MouseUp;
    backend.Queue().Inject(e);
    e.kind = display::InputEvent::Kind::MouseDown;
    e.clicks = 2;
    backend.Queue().Inject(e);
  }
  fs::path root;
};

TEST_F(FileDialog, ListsFiltersAndReturnsTheChosenFile) {
  NDFileDlg dlg("Load setting", "Load", root.string(), {{"*.set", "", ""}, {"*", "", ""}}, "");
  EXPECT_EQ((std::vector<std::string>{"../", "sub/", "a.set", "b.set"}), dlg.GetEntries());
  const int id = dlg.GetWin()->GetId();
  Click(id, 50, RowY(3));  // b.set into the name field
  Click(id, 260, 300);     // "Load"
  std::string path;
  ASSERT_EQ(1, dlg.Run(path));
  EXPECT_EQ((root / "b.set").string(), path);
}

TEST_F(FileDialog, TheFilterBoxShowsTheDescriptionsAndThePatternsOfFiltersWithout) {
  NDFileDlg dlg("Load setting", "Load", root.string(), {{"*.set", "Settings (*.set)", ""}, {"*", "", ""}}, "");
  EXPECT_EQ((std::vector<std::string>{"Settings (*.set)", "*"}), dlg.GetFilterLabels());
  EXPECT_EQ((std::vector<std::string>{"../", "sub/", "a.set", "b.set"}), dlg.GetEntries());
}

TEST_F(FileDialog, FoldersAreEnteredAndTheFilterChangesTheList) {
  NDFileDlg dlg("Save as", nullptr, root.string(), {{"*.set", "", ""}, {"*", "", ""}}, "new.set");
  const int id = dlg.GetWin()->GetId();
  DoubleClick(id, 50, RowY(1));  // "sub/"
  Click(id, 50, RowY(1));        // inner.set
  Click(id, 260, 300);           // "OK"
  std::string path;
  ASSERT_EQ(1, dlg.Run(path));
  EXPECT_EQ((root / "sub" / "inner.set").string(), path);

  NDFileDlg all("Open", "Open", root.string(), {{"*.set", "", ""}, {"*", "", ""}}, "");
  all.GetWin()->Show();
  const int list = all.GetWin()->GetId();
  Click(list, 300, 240);  // the filter box opens its list window
  NDEvent::ProcessPending();
  ASSERT_NE(nullptr, backend.SurfaceOf(backend.NewestSurface()));
  Click(backend.NewestSurface(), 20, 1 + 19 + 5);  // "*"
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<std::string>{"../", "sub/", "a.set", "b.set", "notes.txt"}), all.GetEntries());
}

TEST_F(FileDialog, CancelAndAnUnreadableFolder) {
  NDFileDlg dlg("Load", "Load", (root / "missing").string(), {}, "x.set");
  EXPECT_NE(std::string::npos, dlg.GetError().find("Cannot read")) << dlg.GetError();
  EXPECT_TRUE(dlg.GetEntries().empty());
  dlg.GetWin()->Show();
  NDEvent::ProcessPending();
  bool shown = false;
  for (const auto& op : backend.SurfaceOf(dlg.GetWin()->GetId())->Ops()) shown |= op.text == dlg.GetError();
  EXPECT_TRUE(shown);
  Click(dlg.GetWin()->GetId(), 360, 300);  // "Cancel"
  std::string path = "unchanged";
  EXPECT_EQ(0, dlg.Run(path));
  EXPECT_EQ("unchanged", path);
}

}  // namespace
