// help_test.cpp - the help table (resolve, lines, editing, saving), the help object on the
// assembled guidebook.dat with a recording viewer, the page viewer, the help keys and the about box
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "guidebook/guidebook.h"
#include "guidebook/helpeditor.h"
#include "guidebook/vyrhelp.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfileask.h"
#include "oikit/ndevent.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwin.h"
#include "vyrbuildtree.h"

namespace {

namespace fs = std::filesystem;

// A help object that keeps what it was asked to show.
class RecordingHelp : public NDUrlHelp {
public:
  void NfyHelpOn(const NDVStr& target) override { shown.push_back(target.Str()); }
  std::vector<std::string> shown;
};

// A viewer that records its calls and answers as told.
class RecordingViewer : public HelpViewer {
public:
  explicit RecordingViewer(std::vector<std::string>& calls, int answer = 1) : mCalls(calls), mAnswer(answer) {}
  int ShowContext(const std::string& file, unsigned long context) override {
    mCalls.push_back(file + "|" + std::to_string(context));
    return mAnswer;
  }

private:
  std::vector<std::string>& mCalls;
  int mAnswer;
};

class HelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("guidebook_tests", &backend_);
    RES_LibInstall();
    dir_ = fs::temp_directory_path() / ("guidebook_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    unsetenv("LEARNINGPRODUCTS");
  }
  void TearDown() override {
    guidebook::End();
    RES_LibExit();
    unsetenv("LEARNINGPRODUCTS");
    fs::remove_all(dir_);
  }
  // A module "t" with the string list "L" of lines.
  void Table(const std::vector<std::string>& lines) {
    std::string text = "module t\nstrlist L {\n";
    for (const std::string& l : lines) text += "  \"" + l + "\"\n";
    text += "}\n";
    const std::string file = (dir_ / "t.dat").string();
    std::ofstream(file) << text;
    ASSERT_EQ(1, NDRLib::LoadLibFile("tlib", file.c_str(), 1)) << NDRLib::LastError();
  }
  void LoadGuidebook() {
    VYREnvironment::SetEnv(VYRKESSHELPDIR, Dstring(dir_.string().c_str()));
    ASSERT_EQ(1, guidebook::LoadDatLib(VyrBuildTreePath("data/guidebook.dat").c_str())) << NDRLib::LastError();
    help_ = dynamic_cast<VyrHelp*>(NDHelp::Class());
    ASSERT_NE(nullptr, help_);
  }

  display::HeadlessBackend backend_;
  fs::path dir_;
  VyrHelp* help_ = nullptr;
  std::vector<std::string> calls_;
  NDAlrtScript alerts_{[](const std::string& m) { ADD_FAILURE() << m; }};
};

TEST_F(HelpTest, NamesResolveByTheirLeadingParts) {
  Table({"paramedit.ParamEd $@\\\\param.chm#100", "paramedit.ParamEd.PanelLevels =", "lonely",
         "other.Win\t=  $@/other.chm#7"});
  RecordingHelp help;
  help.Init("t", "L", "C:\\help");
  EXPECT_STREQ("C:/help", help.GetBaseDir().data());
  struct Case {
    const char* name;
    int found;
    const char* target;
  } cases[] = {
      {"paramedit.ParamEd.PanelLevels.STEdVoltage", 1, "C:/help/param.chm#100"},  // the empty value does not count
      {"paramedit.ParamEd", 1, "C:/help/param.chm#100"},
      {"paramedit", 0, ""},
      {"lonely", 0, ""},  // a line without a separator never answers
      {"lonely.child", 0, ""},
      {"other.Win.PBut", 1, "C:/help/other.chm#7"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    NDVStr target;
    EXPECT_EQ(c.found, help.resolve(c.name, target)) << c.name;
    EXPECT_EQ(c.target, target.Str()) << c.name;
  }
  EXPECT_STREQ("$@/param.chm#100", help.GetRawValue(2));
  // The static requests go through the help object.
  NDHelp::HelpOnWidget("other.Win.X");
  NDHelp::HelpContents();  // no entry: nothing shown
  EXPECT_EQ((std::vector<std::string>{"C:/help/other.chm#7"}), help.shown);
}

TEST_F(HelpTest, EditedTableIsSavedInNameOrderAndLoadsAgain) {
  Table({"b.Win = $@/b.chm#2"});
  RecordingHelp help;
  help.Init("t", "L", dir_.string().c_str());
  help.SetLibrary("tlib", (dir_ / "t.dat").string().c_str());
  help.Add("c.Win", (dir_.string() + "/c.chm#3").c_str());
  help.Add("a.Win", "$@/a.chm#1");
  help.Add("d.Win", "");
  ASSERT_EQ(4u, help.Entries());
  help.Remove(3);  // d.Win
  EXPECT_STREQ("a.Win", help.GetName(0));
  EXPECT_STREQ("$@/c.chm#3", help.GetRawValue(2));  // the base directory written as "$@"
  const std::string rc = (dir_ / "t.rc").string();
  ASSERT_EQ(1, help.SaveDatAndRC(rc.c_str()));
  const std::vector<std::string> expected = {"a.Win = $@/a.chm#1", "b.Win = $@/b.chm#2", "c.Win = $@/c.chm#3"};
  EXPECT_EQ(expected, dynamic_cast<NDStrL*>(NDRLib::Find("t", "L"))->Items());
  for (const std::string& file : {(dir_ / "t.dat").string(), rc}) {
    NDRLib::UnloadLib("tlib");
    ASSERT_EQ(1, NDRLib::LoadLibFile("tlib", file.c_str())) << NDRLib::LastError();
    EXPECT_EQ(expected, dynamic_cast<NDStrL*>(NDRLib::Find("t", "L"))->Items()) << file;
  }
}

TEST_F(HelpTest, TargetsGoToTheViewerUntilItFails) {
  LoadGuidebook();
  VyrHelp::SetViewer(std::make_unique<RecordingViewer>(calls_));
  NDHelp::HelpContents();
  help_->NfyHelpOn("no hash here");
  help_->NfyHelpOn("x/y.chm#12#34");  // split at the last "#"
  EXPECT_EQ((std::vector<std::string>{dir_.string() + "/vyrkess.chm|1", "x/y.chm#12|34"}), calls_);
  VyrHelp::SetViewer(std::make_unique<RecordingViewer>(calls_, 0));
  calls_.clear();
  NDHelp::HelpContents();
  NDHelp::HelpOnHelp();  // help is off after the first failure
  EXPECT_EQ(1u, calls_.size());
  EXPECT_TRUE(VyrHelp::IsHelpOff());
}

TEST_F(HelpTest, PageViewerOpensThePageOfTheContext) {
  LoadGuidebook();
  const fs::path file = dir_ / "vyrkess.chm";
  fs::create_directories(file);
  std::ofstream(file / "context.map") << "1 contents.htm\n2 missing.htm\n";
  std::ofstream(file / "contents.htm") << "<html><head><title>Contents</title></head><body>Hi</body></html>";
  PageHelpViewer viewer;
  EXPECT_EQ(1, viewer.ShowContext(file.string(), 1));
  ASSERT_NE(nullptr, viewer.GetWindow());
  auto* web = dynamic_cast<NDWebW*>(viewer.GetWindow()->GetNamedWgt("WebWPage"));
  ASSERT_NE(nullptr, web);
  EXPECT_EQ("Contents", web->GetTitle());
  EXPECT_EQ(0, viewer.ShowContext(file.string(), 2));  // the page is missing
  EXPECT_EQ(0, viewer.ShowContext(file.string(), 9));  // not in the map
  EXPECT_EQ(0, viewer.ShowContext((dir_ / "none.chm").string(), 1));
}

TEST_F(HelpTest, HelpKeysActOnTheWidgetUnderTheMouse) {
  LoadGuidebook();
  VyrHelp::SetViewer(std::make_unique<RecordingViewer>(calls_));
  ASSERT_EQ(1, NDRLib::LoadLibText("paramedit", R"(module paramedit
window ParamEd NDWin {
  box 0 0 300 200
  widget STEdVoltage NDSTEd {
    box 10 10 100 20
  }
}
)", "paramedit.dat"));
  help_->Add("paramedit.ParamEd", "$@/param.chm#100");
  NDWin win("paramedit", "ParamEd");
  win.Show();
  NDEvent::ProcessPending();
  auto queue = [&](display::InputEvent::Kind kind, int key, int modifiers, int x, int y) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = win.GetId();
    e.key = key;
    e.modifiers = modifiers;
    e.at = {x, y};
    backend_.Queue().Inject(e);
    NDEvent::ProcessPending();
  };
  namespace kc = display::key_code;
  namespace md = display::modifier;
  queue(display::InputEvent::Kind::MouseMove, 0, 0, 20, 15);
  queue(display::InputEvent::Kind::Key, kc::kF1, 0, 0, 0);
  EXPECT_EQ((std::vector<std::string>{dir_.string() + "/param.chm|100"}), calls_);
  EXPECT_EQ("paramedit.ParamEd.STEdVoltage", NDHelp::FullName(NDHelp::GetWgtUnderMouse()).Str());

  // Without "LEARNINGPRODUCTS" the copy key passes through: no alert, the clipboard unchanged.
  NDMsw::SetClipboardText("before");
  queue(display::InputEvent::Kind::Key, kc::kF1, md::kControl | md::kShift, 0, 0);
  EXPECT_EQ("before", NDMsw::GetClipboardText());
  setenv("LEARNINGPRODUCTS", "1", 1);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "paramedit.ParamEd.STEdVoltage", nd_answer::kOK);
  queue(display::InputEvent::Kind::Key, kc::kF1, md::kControl | md::kShift, 0, 0);
  EXPECT_EQ("paramedit.ParamEd.STEdVoltage", NDMsw::GetClipboardText());
  EXPECT_EQ(0u, alerts_.Pending());

  // Help on an item: the user presses and releases the button on the field.
  calls_.clear();
  help_->Add("paramedit.ParamEd.STEdVoltage", "$@/field.chm#5");
  for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseMove,
                    display::InputEvent::Kind::MouseUp}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = win.GetId();
    e.button = 1;
    e.at = {30, 20};
    backend_.Queue().Inject(e);
  }
  NDHelp::HelpOnItem();
  EXPECT_EQ((std::vector<std::string>{dir_.string() + "/field.chm|5"}), calls_);
  win.Terminate();
}

// While the about box runs modally, an alarm looks at its page and presses "PButClose".
struct AboutWatch {
  display::HeadlessBackend* backend;
  std::vector<std::string> texts;
};

TEST_F(HelpTest, AboutBoxShowsTheAboutPageModallyUntilClosed) {
  LoadGuidebook();
  std::ofstream(dir_ / "about38605.htm") << "<html><head><title>Vyrkess GUI</title></head><body>About</body></html>";
  EXPECT_EQ("file:///" + dir_.string().substr(1) + "/about38605.htm", AboutQX38655Window::Address());
  static AboutWatch watch;
  watch = {&backend_, {}};
  NDEvent::StartCBackAlarm([](void*) {
    const int surface = watch.backend->NewestSurface();
    for (const display::RecordedOp& op : watch.backend->SurfaceOf(surface)->Ops())
      if (op.kind == display::RecordedOp::Kind::Text) watch.texts.push_back(op.text);
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = surface;
      e.button = 1;
      e.at = {210, 310};
      watch.backend->Queue().Inject(e);
    }
  }, nullptr, 10);
  NDHelp::HelpAbout();  // returns once closed
  bool shown = false;
  for (const std::string& text : watch.texts) shown = shown || text.find("Vyrkess GUI") != std::string::npos;
  EXPECT_TRUE(shown) << ::testing::PrintToString(watch.texts);
}

// The about page the build puts into the programs' help folder names the product, and neither
// a file path nor another product number.
TEST_F(HelpTest, TheShippedAboutPageNamesTheProduct) {
  VYREnvironment::SetEnv(VYRKESSHELPDIR, Dstring(VyrBuildTreePath("help").c_str()));
  NDWebW viewer;
  ASSERT_EQ(1, viewer.Load(AboutQX38655Window::Address().c_str())) << AboutQX38655Window::Address();
  EXPECT_EQ("About Velmora 38655 Parallel Tester", viewer.GetTitle());
  EXPECT_EQ(std::string::npos, viewer.GetHtml().find("38605"));
  EXPECT_EQ(std::string::npos, viewer.GetHtml().find(VyrBuildTreePath("help")));
  EXPECT_EQ(std::string::npos, viewer.GetHtml().find("file:"));
}

class HelpEditorTest : public HelpTest {
protected:
  void SetUp() override {
    HelpTest::SetUp();
    setenv("LEARNINGPRODUCTS", "1", 1);
    std::filesystem::copy_file(VyrBuildTreePath("data/guidebook.dat"), dir_ / "guidebook.dat");
    VYREnvironment::SetEnv(VYRKESSHELPDIR, Dstring(dir_.string().c_str()));
    ASSERT_EQ(1, guidebook::LoadDatLib((dir_ / "guidebook.dat").string().c_str())) << NDRLib::LastError();
    help_ = dynamic_cast<VyrHelp*>(NDHelp::Class());
    editor_ = HelpEditorWin::LoadShow();
    list_ = dynamic_cast<NDLBox*>(editor_->GetNamedWgt("LBoxList"));
    resource_ = dynamic_cast<NDSTEd*>(editor_->GetNamedWgt("STEdResource"));
    target_ = dynamic_cast<NDSTEd*>(editor_->GetNamedWgt("STEdTarget"));
    ASSERT_TRUE(list_ && resource_ && target_);
  }
  void Click(int x, int y) {
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = editor_->GetId();
      e.button = 1;
      e.at = {x, y};
      backend_.Queue().Inject(e);
    }
    NDEvent::ProcessPending();
  }
  void ClickAdd() { Click(50, 334); }
  void ClickModify() { Click(150, 334); }
  void ClickDelete() { Click(250, 334); }
  void Choose(int row) {
    list_->SetFocusRow(row);
    list_->SelectRow(row, 1);
  }
  HelpEditorWin* editor_ = nullptr;
  NDLBox* list_ = nullptr;
  NDSTEd* resource_ = nullptr;
  NDSTEd* target_ = nullptr;
};

TEST_F(HelpEditorTest, AddModifyDeleteAndBeeps) {
  EXPECT_EQ(editor_, HelpEditorWin::LoadShow());  // one editor
  ASSERT_EQ(2, list_->GetRowCount());
  EXPECT_EQ("HelpContents  =  $@/vyrkess.chm#1", list_->GetCellString(0, 0));

  ClickAdd();  // no resource name: a beep, nothing added
  EXPECT_EQ(1, backend_.Beeps());
  EXPECT_EQ(2u, help_->Entries());
  resource_->SetText("paramedit.ParamEd");
  target_->SetText("$@/param.chm#100");
  ClickAdd();
  ASSERT_EQ(3u, help_->Entries());
  EXPECT_EQ(3, list_->GetRowCount());
  EXPECT_STREQ("", resource_->GetText());  // the fields are emptied
  resource_->SetText("empty.Target");
  ClickAdd();  // an empty target is taken
  EXPECT_EQ(4u, help_->Entries());

  ClickModify();  // no row chosen
  ClickDelete();
  EXPECT_EQ(3, backend_.Beeps());

  Choose(3);  // paramedit.ParamEd, in name order after HelpOnHelp
  EXPECT_STREQ("paramedit.ParamEd", resource_->GetText());
  EXPECT_STREQ("$@/param.chm#100", target_->GetText());
  target_->SetText("$@/param.chm#101");
  ClickModify();
  NDVStr found;
  EXPECT_EQ(1, help_->resolve("paramedit.ParamEd.X", found));
  EXPECT_EQ(dir_.string() + "/param.chm#101", found.Str());

  // The full form shows the help directory; the table stays as it is.
  Click(180, 356 + 4 + 9);
  EXPECT_EQ("paramedit.ParamEd  =  " + dir_.string() + "/param.chm#101", list_->GetCellString(3, 0));
  Click(20, 356 + 4 + 9);
  EXPECT_EQ("paramedit.ParamEd  =  $@/param.chm#101", list_->GetCellString(3, 0));
  EXPECT_EQ(4u, help_->Entries());

  Choose(0);
  ClickDelete();
  EXPECT_EQ(3u, help_->Entries());
  EXPECT_STREQ("HelpOnHelp", help_->GetName(0));
  EXPECT_EQ(3, backend_.Beeps());
}

TEST_F(HelpEditorTest, SaveWritesTheResourceFileAndTheScript) {
  auto* filename = dynamic_cast<NDSTEd*>(editor_->GetNamedWgt("PanelSave.STEdFilename"));
  ASSERT_NE(nullptr, filename);
  EXPECT_EQ((dir_ / "vyrhelp.rc").string(), filename->GetText());
  resource_->SetText("a.Win");
  target_->SetText("$@/a.chm#3");
  ClickAdd();
  alerts_.Expect(NDAlrtRequest::Kind::Info, "Stringtable saved in '" + (dir_ / "guidebook.dat").string() + "'\nOutput written to '" + (dir_ / "vyrhelp.rc").string() + "'", nd_answer::kOK);
  Click(430 + 10 + 45, 390 + 30 + 11);
  EXPECT_EQ(0u, alerts_.Pending());
  guidebook::End();
  unsetenv("LEARNINGPRODUCTS");
  for (const fs::path& file : {dir_ / "guidebook.dat", dir_ / "vyrhelp.rc"}) {
    ASSERT_EQ(1, NDRLib::LoadLibFile("check", file.string().c_str())) << NDRLib::LastError();
    const auto* lines = dynamic_cast<const NDStrL*>(NDRLib::Find("vyrhelp", "ResToUrlTable38605"));
    ASSERT_NE(nullptr, lines);
    EXPECT_EQ((std::vector<std::string>{"HelpContents = $@/vyrkess.chm#1", "HelpOnHelp = $@/vyrkess.chm#2",
                                        "a.Win = $@/a.chm#3"}),
              lines->Items())
        << file;
    NDRLib::UnloadLib("check");
  }
}

// Browse asks for the script's name through the kit's file dialog, resource files first; a
// chosen name replaces the field's text.
TEST_F(HelpEditorTest, BrowseOffersResourceFilesAndAllFiles) {
  auto* filename = dynamic_cast<NDSTEd*>(editor_->GetNamedWgt("PanelSave.STEdFilename"));
  ASSERT_NE(nullptr, filename);
  NDFileRequest seen;
  const NDFileAsk::Responder previous = NDFileAsk::SetResponder([&seen](const NDFileRequest& request) {
    seen = request;
    return NDFileAnswer{1, "/tmp/other.rc", 0};
  });
  Click(10 + 430 + 45, 390 + 11);  // "Browse"
  NDFileAsk::SetResponder(previous);
  EXPECT_EQ("RC Filename", seen.prompt);
  EXPECT_EQ("OK", seen.okLabel);
  ASSERT_EQ(2u, seen.filters.size());
  EXPECT_EQ("*.rc", seen.filters[0].pattern);
  EXPECT_EQ("resource file (*.rc)", seen.filters[0].description);
  EXPECT_EQ("*.*", seen.filters[1].pattern);
  EXPECT_EQ("all files", seen.filters[1].description);
  EXPECT_EQ(dir_.string(), seen.folder);
  EXPECT_EQ("vyrhelp.rc", seen.defaultName);
  EXPECT_STREQ("/tmp/other.rc", filename->GetText());
}

}  // namespace
