// desktop_test.cpp - frontdesk on a real X server under a window manager, driven as a person
// does: the start-up dialog, menus opened and items chosen by clicks, typing into the command
// window, Run and File > Exit, checked with the X tools and kept as screenshots
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/font.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "xsession.h"

namespace {

constexpr const char* kMainTitle = "Velmora 38655 Parallel Tester";
constexpr const char* kStartUpTitle = "Start-up (parameter set 1)";
constexpr double kShowSeconds = 60;  // a window of the sanitizer build shows within this

// The centres of widgets in their window's client area, from the layouts of startup.dat,
// system.dat, mainwindow.dat and dtecmd.dat.
struct Spot {
  int x, y;
};
constexpr Spot kChangeSystem{10 + 330 + 50, 76 + 28 + 11};  // PanelSystem.PButChangeSystem
constexpr Spot kStartUpOK{130 + 45, 394 + 12};               // PButOK
constexpr Spot kFirstSystem{50 + 60, 34 + 26};               // LBoxResource's first row
constexpr Spot kSystemOK{50 + 45, 220 + 12};                 // PButOK
constexpr Spot kSystemCancel{150 + 45, 220 + 12};            // PButCancel
constexpr Spot kStartUpCancel{230 + 45, 394 + 12};           // PButCancel
constexpr Spot kRunTool{4 + 68 + 14, 52 + 4 + 14};           // PanelStartStop.IAreaRun
// The command line of the command window (60,60 in the MDI area at 0,92; CmdLine at 166,24).
constexpr Spot kCommandLine{60 + 166 + 40, 92 + 60 + 24 + 11};
// CBoxHandle's arrow: the handle box takes the place of the prefix box, which the window hides.
constexpr Spot kHandleArrow{60 + 6 + 80 - 8, 92 + 60 + 24 + 11};
// The parameter editor's Frequency and Period fields: ParamEd_Generator5 asks for 40,40 of the
// MDI area and opens two title bars further on, past the connection window (40,40) and the
// command window (60,60); its notebook at 10,58 with 22 pixels of tabs, the fields at 140,34 and
// 140,64, 160x21.
constexpr int kEditorAt = 40 + 2 * 20;
constexpr Spot kFrequencyField{kEditorAt + 10 + 140, 92 + kEditorAt + 58 + 22 + 34};
constexpr Spot kPeriodField{kEditorAt + 10 + 140, 92 + kEditorAt + 58 + 22 + 64};
// The segment properties dialog (dataedit.dat): its name field and OK.
constexpr Spot kSegmentName{84 + 60, 38 + 11};
constexpr Spot kSegmentOK{10 + 45, 294 + 12};
constexpr Spot kSelectFirstRow{80, 22};   // the Select dialog's list: C1 M1 Clk, the central module
constexpr Spot kSelectSecondRow{80, 38};  // the Select dialog's list: C1 M2 C1
// The central module's editor opens at 60,60 of the MDI area like the one above; its "Arm" tab,
// the notebook's fourth, in the default font.
constexpr Spot kArmTab{60 + 234, 92 + 60 + 68};
constexpr std::uint32_t kArmingShade = 0xffa6caf0;  // the arming sense diagram's shaded level
constexpr Spot kSelectOK{75, 217};
constexpr int kMenuItemHeight = 20;
constexpr std::uint32_t kActiveTitle = 0xff0a246a;  // the kit's highlight colour 10,36,106
constexpr std::uint32_t kFace = 0xffd4d0c8;       // the kit's panel face 212,208,200
constexpr std::uint32_t kAreaGrey = 0xff808080;     // the MDI area's background  // a popup menu's rows below its 1-pixel border
constexpr std::uint32_t kInvertedFace = 0xff2b2f37;  // the panel face inverted, as a cursor cell shows it

class Desktop : public ::testing::Test {
protected:
  void SetUp() override {
    x_ = std::make_unique<XSession>();
    if (!x_->Ready()) GTEST_SKIP() << x_->Why();
    dir_ = std::filesystem::path(::testing::TempDir()) / ("frontdesk-desktop-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "runtime");
    chmod((dir_ / "runtime").c_str(), 0700);
    log_ = (dir_ / "commands.log").string();
    server_ = std::make_unique<DemoServer>(std::vector<std::string>{"LorvoDebug=scpilogall", "LorvoDebugFile=" + log_});
    ASSERT_TRUE(server_->Listening()) << server_->Output();
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    gui_ = std::make_unique<DaemonProcess>(
        std::vector<std::string>{},
        std::vector<std::string>{"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb",
                                 "XDG_RUNTIME_DIR=" + (dir_ / "runtime").string(),
                                 "VYRKESSREGISTRY=" + (dir_ / "registry").string(),
                                 "VYRKESSREGISTRYRUNTIME=" + (dir_ / "registry-runtime").string(),
                                 "VYRKESSSERVER=127.0.0.1", "VYRKESSPORT=" + std::to_string(server_->Port()),
                                 "VYRKESSLOGDIR=" + dir_.string()},
        "bin/frontdesk");
    ASSERT_TRUE(gui_->Started());
  }
  void TearDown() override {
    gui_.reset();
    server_.reset();
    x_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool LogHas(const std::string& text, double seconds = 30) const {
    return WaitUntil([&] { return Log().find(text) != std::string::npos; }, seconds);
  }
  unsigned long WaitForWindow(const std::string& title) const {
    unsigned long window = 0;
    WaitUntil([&] { return (window = x_->FindWindow(title)) != 0; }, kShowSeconds);
    return window;
  }
  void ClickIn(unsigned long window, Spot spot) const {
    const XSession::Box box = x_->Geometry(window);
    x_->ClickAt(box.x + spot.x, box.y + spot.y);
  }
  void Shot(const char* name) const {
    EXPECT_TRUE(x_->Screenshot(VyrBuildTreePath((std::string("gui-shots/desktop_") + name + ".png").c_str())));
  }
  // The colour of a point of the screen as a screenshot shows it; 0 when none could be taken.
  std::uint32_t ScreenPixel(int x, int y) const {
    const std::string path = (dir_ / "probe.png").string();
    display::Image shot;
    if (!x_->Screenshot(path) || !display::ReadPng(path, shot)) return 0;
    return x >= 0 && y >= 0 && x < shot.width && y < shot.height ? shot.At(x, y) : 0;
  }
  // A kit dialog keeps the size its layout gives: the manager frames it as thinly below as at
  // its sides, with no resize handle along its bottom edge.
  void ExpectFixedFrame(unsigned long dialog) const {
    const XSession::Extents frame = x_->FrameExtents(dialog);
    EXPECT_GT(frame.top, 0) << x_->Title(dialog);
    EXPECT_EQ(frame.left, frame.bottom) << x_->Title(dialog);
  }
  // The program's popups that show now (override-redirect windows the manager leaves alone).
  std::vector<unsigned long> Popups() const {
    std::vector<unsigned long> popups;
    for (unsigned long w : x_->WindowsOf(gui_->Pid()))
      if (x_->OverrideRedirect(w)) popups.push_back(w);
    return popups;
  }
  unsigned long WaitForPopup() const {
    std::vector<unsigned long> popups;
    WaitUntil([&] { return !(popups = Popups()).empty(); }, 20);
    return popups.empty() ? 0 : popups.back();
  }

  // Chooses DEMO in the start-up dialog's system dialog and confirms both; the main window.
  unsigned long PickDemo() {
    const unsigned long startUp = WaitForWindow(kStartUpTitle);
    EXPECT_NE(0u, startUp) << gui_->Output();
    if (!startUp) return 0;
    ClickIn(startUp, kChangeSystem);
    const unsigned long system = WaitForWindow("System");
    EXPECT_NE(0u, system) << gui_->Output();
    if (!system) return 0;
    systemTransientFor_ = x_->TransientFor(system);
    ExpectFixedFrame(startUp);
    ExpectFixedFrame(system);
    startUp_ = startUp;
    ClickIn(system, kFirstSystem);
    ClickIn(system, kSystemOK);
    EXPECT_TRUE(WaitUntil([&] { return x_->FindWindow("System") == 0; }, 20));
    ClickIn(startUp, kStartUpOK);
    const unsigned long main = WaitForWindow(kMainTitle);
    EXPECT_NE(0u, main) << gui_->Output();
    // The window manager drops the closed start-up dialogs from its list a moment later.
    EXPECT_TRUE(WaitUntil([&] { return x_->ManagedWindows() == std::vector<unsigned long>{main}; }, 20));
    // The window works once the poll of the dirty flags runs.
    EXPECT_TRUE(LogHas("DFL?", kShowSeconds)) << gui_->Output();
    return main;
  }

  // The middle of a menu bar title, from the kit's layout of titles in the default font.
  static int TitleX(int index) {
    static const char* const titles[] = {"File", "Instrument", "Tools", "Window", "Help"};
    const display::Font& font = display::FontEngine::Instance().Default();
    int x = 2;
    for (int i = 0; i < index; ++i) x += font.TextWidth(titles[i]) + 16;
    return x + (font.TextWidth(titles[index]) + 16) / 2;
  }
  // Opens a menu bar title by a click; the popup, 0 when none opened.
  unsigned long OpenMenu(unsigned long main, int title) const {
    ClickIn(main, {TitleX(title), 11});
    return WaitForPopup();
  }
  // Opens the command window through Tools > Command Window; false when the menu did not open.
  bool OpenCommandWindow(unsigned long main) const {
    const unsigned long tools = OpenMenu(main, 2);
    if (!tools) return false;
    ChooseItem(tools, 2);
    return WaitUntil([&] { return Popups().empty(); }, 20);
  }
  // Types commands into the command window's line, each sent with Return; false when one of
  // them did not reach the server.
  bool SendCommands(unsigned long main, const std::vector<std::string>& commands) const {
    for (const std::string& command : commands) {
      ClickIn(main, kCommandLine);
      x_->Type(command);
      x_->Keys("Return");
      if (!LogHas("_GUI:" + command + " --> 0")) return false;
    }
    return true;
  }
  // The width of the text drawn in a field of the main window (160x21 at spot, its step arrows
  // at the right), from the leftmost to the rightmost dark pixel of a screenshot.
  int TextInkWidth(unsigned long main, Spot field) const {
    const std::string path = (dir_ / "field.png").string();
    display::Image shot;
    if (!x_->Screenshot(path) || !display::ReadPng(path, shot)) return -1;
    const XSession::Box at = x_->Geometry(main);
    int left = -1, right = -1;
    for (int y = at.y + field.y + 3; y < at.y + field.y + 18; ++y)
      for (int x = at.x + field.x + 2; x < at.x + field.x + 140; ++x) {
        const std::uint32_t p = shot.At(x, y);
        if (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) > 300) continue;
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
    return left < 0 ? 0 : right - left + 1;
  }
  // Replaces the text of a field of the main window by a click, End and backspaces, then sends
  // it with Return.
  void Retype(unsigned long main, Spot field, const std::string& text) const {
    ClickIn(main, {field.x + 60, field.y + 10});
    x_->Keys("End");
    for (int i = 0; i < 20; ++i) x_->Keys("BackSpace");
    x_->Type(text);
    x_->Keys("Return");
  }
  // Clicks item index of an open popup menu (no separators above it).
  void ChooseItem(unsigned long popup, int index) const {
    ClickIn(popup, {40, 1 + index * kMenuItemHeight + kMenuItemHeight / 2});
  }
  // Tools > Parameter Editor on the connector of a row of its Select dialog; false when the
  // menu or the dialog did not come.
  bool OpenParameterEditor(unsigned long main, Spot row) const {
    const unsigned long tools = OpenMenu(main, 2);
    if (!tools) return false;
    ChooseItem(tools, 7);  // "&Parameter Editor"
    const unsigned long select = WaitForWindow("Select");
    if (!select) return false;
    ClickIn(select, row);
    ClickIn(select, kSelectOK);
    return true;
  }
  // File > New Segment..., the name typed, OK; false when the dialog did not come and go.
  bool NewSegment(unsigned long main, const std::string& name) const {
    const unsigned long file = OpenMenu(main, 0);
    if (!file) return false;
    ChooseItem(file, 0);
    const unsigned long dialog = WaitForWindow("New Segment");
    if (!dialog) return false;
    ClickIn(dialog, kSegmentName);
    x_->Type(name);
    ClickIn(dialog, kSegmentOK);
    return WaitUntil([&] { return x_->FindWindow("New Segment") == 0; }, kShowSeconds);
  }
  std::string GuiLog() const {
    std::ifstream in(dir_ / "frontdesk.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The screen's box of the pixels of one colour inside a box of the main window; w is 0 when
  // there are none.
  XSession::Box ColourBox(unsigned long main, XSession::Box within, std::uint32_t colour) const {
    const std::string path = (dir_ / "colour.png").string();
    display::Image shot;
    XSession::Box found;
    if (!x_->Screenshot(path) || !display::ReadPng(path, shot)) return found;
    const XSession::Box at = x_->Geometry(main);
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int y = at.y + within.y; y < std::min(shot.height, at.y + within.y + within.h); ++y)
      for (int x = at.x + within.x; x < std::min(shot.width, at.x + within.x + within.w); ++x) {
        if (shot.At(x, y) != colour) continue;
        left = left < 0 ? x : std::min(left, x);
        top = top < 0 ? y : std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    if (left >= 0) found = {left, top, right - left + 1, bottom - top + 1};
    return found;
  }

  std::unique_ptr<XSession> x_;
  std::filesystem::path dir_;
  std::string log_;
  std::unique_ptr<DemoServer> server_;
  std::unique_ptr<DaemonProcess> gui_;
  unsigned long startUp_ = 0;
  unsigned long systemTransientFor_ = 0;
};

TEST_F(Desktop, TheStartUpDialogsAreTransientForTheirOwnerAndToolWindowsLieInsideTheMainWindow) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  EXPECT_EQ(startUp_, systemTransientFor_);
  // The connection window opens with the main window: drawn inside it, no window of its own.
  EXPECT_EQ(std::vector<unsigned long>{main}, x_->ManagedWindows());
  EXPECT_EQ(std::vector<unsigned long>{main}, x_->WindowsOf(gui_->Pid()));
  EXPECT_EQ(0u, x_->FindWindow("Connections"));
  // Placed with its title bar on the screen.
  EXPECT_GT(x_->Geometry(main).y, 0);
  Shot("mainwindow");
}

TEST_F(Desktop, CancelInTheSystemDialogAndThenInTheStartUpDialogEndsTheProgram) {
  const unsigned long startUp = WaitForWindow(kStartUpTitle);
  ASSERT_NE(0u, startUp) << gui_->Output();
  ClickIn(startUp, kChangeSystem);
  const unsigned long system = WaitForWindow("System");
  ASSERT_NE(0u, system) << gui_->Output();
  ClickIn(system, kSystemCancel);
  ASSERT_TRUE(WaitUntil([&] { return x_->FindWindow("System") == 0; }, 20));
  ClickIn(startUp, kStartUpCancel);
  EXPECT_EQ(0, gui_->Wait(60)) << gui_->Output();
  EXPECT_TRUE(WaitUntil([&] { return x_->ManagedWindows().empty(); }, 20));
  EXPECT_TRUE(LogHas(":VYR:INST:RES:LIST?")) << Log();  // the system dialog listed the systems
  EXPECT_EQ(std::string::npos, Log().find(":VYR:INST:HAND:CRE? _DEMO")) << Log();  // and none was opened
}

TEST_F(Desktop, AMenuOpensAsAPopupBelowItsTitleAndAClickOnAnItemChoosesIt) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  const unsigned long tools = OpenMenu(main, 2);
  ASSERT_NE(0u, tools) << gui_->Output();
  const std::vector<unsigned long> managed = x_->ManagedWindows();
  EXPECT_EQ(managed.end(), std::find(managed.begin(), managed.end(), tools));
  const XSession::Box bar = x_->Geometry(main);
  const XSession::Box menu = x_->Geometry(tools);
  EXPECT_EQ(bar.y + 22, menu.y);  // below the menu bar, where the main window is now
  EXPECT_NEAR(bar.x + TitleX(2), menu.x + 20, 60);
  Shot("toolsmenu");
  ChooseItem(tools, 2);  // "&Command Window"
  EXPECT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
  // The command window opened inside the main window, active: its title bar in the highlight
  // colour above its box (60,60 in the MDI area at 0,92).
  EXPECT_TRUE(WaitUntil([&] {
    const XSession::Box at = x_->Geometry(main);
    return ScreenPixel(at.x + 60 + 100, at.y + 92 + 60 - 10) == kActiveTitle;
  }, 20));
  EXPECT_EQ(std::vector<unsigned long>{main}, x_->ManagedWindows());
  EXPECT_EQ(0u, x_->FindWindow("Command Window"));
}

TEST_F(Desktop, AfterTheMainWindowMovedAMenuOpensBelowItsTitleWhereItIsNow) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  const XSession::Box before = x_->Geometry(main);
  x_->Run({"xdotool", "windowmove", "--sync", std::to_string(main), "200", "150"});
  XSession::Box moved;
  ASSERT_TRUE(WaitUntil([&] { return (moved = x_->Geometry(main)).x != before.x; }, 20));
  const unsigned long file = OpenMenu(main, 0);
  ASSERT_NE(0u, file);
  EXPECT_EQ(moved.y + 22, x_->Geometry(file).y);
  EXPECT_EQ(moved.x + 2, x_->Geometry(file).x);
  x_->Keys("Escape");
}

TEST_F(Desktop, TheMainWindowsLayoutFollowsItsSize) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  x_->Run({"xdotool", "windowsize", "--sync", std::to_string(main), "1200", "900"});
  ASSERT_TRUE(WaitUntil([&] { return x_->Geometry(main).w == 1200; }, 20));
  // The tool-window area (grey) reaches the new bottom right corner, past the layout's 960x680.
  EXPECT_TRUE(WaitUntil([&] {
    const XSession::Box at = x_->Geometry(main);
    return ScreenPixel(at.x + 1100, at.y + 850) == kAreaGrey;
  }, 20));
  Shot("resized");
}

// Tools > Sequence Editor: the editor's window (asking for 40,40 in the MDI area, where the
// connection window lies, it opens a title bar further on at 60,60) is painted in the face
// colour over the connections window below it, to the left of its port headings too.
TEST_F(Desktop, TheSequenceEditorIsPaintedOverTheWindowBelowIt) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  const unsigned long tools = OpenMenu(main, 2);
  ASSERT_NE(0u, tools);
  ChooseItem(tools, 3);
  ASSERT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
  const XSession::Box at = x_->Geometry(main);
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(at.x + 60 + 5, at.y + 92 + 60 + 20) == kFace; }, 20));
  // Its title bar, lit, where the connection window's content lies.
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(at.x + 60 + 100, at.y + 92 + 60 - 10) == kActiveTitle; }, 20));
  Shot("seqedit");
}

TEST_F(Desktop, AnEntryOfTheWindowMenuActivatesItsOwnWindow) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  const XSession::Box at = x_->Geometry(main);
  const auto commandTitle = [&] { return ScreenPixel(at.x + 60 + 100, at.y + 92 + 60 - 10); };
  ASSERT_TRUE(WaitUntil([&] { return commandTitle() == kActiveTitle; }, 20));
  // Window: Cascade, Tile, Arrange Icons, Error Window, "&1 Connections", "&2 Command Window".
  const unsigned long window = OpenMenu(main, 3);
  ASSERT_NE(0u, window);
  Shot("windowmenu");
  ChooseItem(window, 5);
  ASSERT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
  // The command window stays the active one; the connection window's title bar, left of it
  // (its box at 40,40 of the area), is not lit.
  EXPECT_EQ(kActiveTitle, commandTitle());
  EXPECT_NE(kActiveTitle, ScreenPixel(at.x + 48, at.y + 92 + 40 - 10));
}

TEST_F(Desktop, TypingIntoTheCommandWindowsFieldSendsTheCommandOnReturn) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  ClickIn(main, kCommandLine);
  // Without the leading colon: the window sends the command after its handle and a colon.
  x_->Type("SGEN:GLOB:PER?");
  x_->Keys("Return");
  // The server answered it without an error: status 0 and the period.
  EXPECT_TRUE(LogHas("_GUI:SGEN:GLOB:PER? --> 0, [")) << Log();
  Shot("commandwindow");
}

TEST_F(Desktop, AnErrorIsShownOnceInADialogOverTheMainWindow) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  ClickIn(main, kCommandLine);
  x_->Type("NOSUCH:COMMAND?");
  x_->Keys("Return");
  unsigned long box = 0;
  ASSERT_TRUE(WaitUntil([&] { return (box = x_->FindWindow("Message")) != 0; }, kShowSeconds)) << gui_->Output();
  EXPECT_EQ(main, x_->TransientFor(box));
  // Centred on the main window (the frames' title bars aside).
  const XSession::Box owner = x_->Geometry(main);
  const XSession::Box message = x_->Geometry(box);
  EXPECT_NEAR(owner.x + owner.w / 2, message.x + message.w / 2, 30);
  EXPECT_NEAR(owner.y + owner.h / 2, message.y + message.h / 2, 30);
  const std::vector<unsigned long> managed = x_->ManagedWindows();
  EXPECT_EQ((std::vector<unsigned long>{main, box}), managed);
  EXPECT_EQ(2u, x_->WindowsOf(gui_->Pid()).size());
  ExpectFixedFrame(box);
  Shot("errorbox");
  x_->Keys("Return");
  EXPECT_TRUE(WaitUntil([&] { return x_->FindWindow("Message") == 0; }, 20));
}

TEST_F(Desktop, TheRunButtonsTipOpensBelowItAndAClickOnTheButtonStartsTheSystem) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  const XSession::Box at = x_->Geometry(main);
  x_->Run({"xdotool", "mousemove", "--sync", std::to_string(at.x + kRunTool.x), std::to_string(at.y + kRunTool.y)});
  const unsigned long tip = WaitForPopup();
  ASSERT_NE(0u, tip) << "no tool tip";
  EXPECT_GE(x_->Geometry(tip).y, at.y + kRunTool.y + 14);  // below the 28-pixel button
  Shot("runtip");
  x_->Run({"xdotool", "click", "1"});
  EXPECT_TRUE(LogHas(":SGEN:GLOB:INIT:CONT ON")) << Log();
}

TEST_F(Desktop, ADropDownListOpensAsAPopupOfItsWindow) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  ClickIn(main, kHandleArrow);
  const unsigned long list = WaitForPopup();
  ASSERT_NE(0u, list) << "no drop-down list";
  const std::vector<unsigned long> managed = x_->ManagedWindows();
  EXPECT_EQ(managed.end(), std::find(managed.begin(), managed.end(), list));
  // Below its box (22 pixels high), where the main window is.
  EXPECT_EQ(x_->Geometry(main).y + kHandleArrow.y - 11 + 22, x_->Geometry(list).y);
  Shot("dropdown");
  x_->Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
}

TEST_F(Desktop, FileExitAsksOverItsWindowThenEndsTheProgramAndFreesItsHandle) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  const unsigned long file = OpenMenu(main, 0);
  ASSERT_NE(0u, file);
  // Exit is the menu's last item.
  const XSession::Box menu = x_->Geometry(file);
  ChooseItem(file, (menu.h - 2) / kMenuItemHeight - 1);
  // The question whether the GUI should end is a dialog over the main window.
  unsigned long question = 0;
  ASSERT_TRUE(WaitUntil([&] {
    for (unsigned long w : x_->ManagedWindows())
      if (w != main) question = w;
    return question != 0;
  }, kShowSeconds)) << gui_->Output();
  EXPECT_EQ(main, x_->TransientFor(question));
  ExpectFixedFrame(question);
  Shot("exitquestion");
  x_->Keys("Return");
  EXPECT_EQ(0, gui_->Wait(60)) << gui_->Output();
  EXPECT_TRUE(LogHas(":VYR:INST:HAND:DEST")) << Log();
  // The window manager drops the ended program's windows from its list once it has seen them go.
  EXPECT_TRUE(WaitUntil([&] { return x_->ManagedWindows().empty(); }, 20));
}

// Period 3e-9 with the ports TX and RX on the modules' first connectors: the server refuses it
// (the multiplexer factor of those connectors would leave its range). The refusal is shown in a
// box and the fields show what the instrument holds, 2.5e-9 and 4e8; 2e-9 then reads 5e8.
TEST_F(Desktop, ARefusedPeriodIsShownInABoxAndTheFieldsShowTheInstrumentsValues) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  ASSERT_TRUE(SendCommands(main, {"SGEN:PDAT:APP \"INPUT_PORT\",1,\"TX\"", "SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"",
                                  "SGEN:CONN:PDAT1:TERM1 (@0102001)", "SGEN:CONN:PDAT2:TERM1 (@0103001)"}))
      << Log();
  ASSERT_TRUE(OpenParameterEditor(main, kSelectSecondRow)) << gui_->Output();
  ASSERT_TRUE(LogHas("SGEN:GLOB:PER:ATTR?", kShowSeconds)) << Log();
  const display::Font& font = display::FontEngine::Instance().Default();
  const auto shows = [&](Spot field, const char* text) {
    return WaitUntil([&] { return std::abs(TextInkWidth(main, field) - font.TextWidth(text)) <= 3; }, 20);
  };
  ASSERT_TRUE(shows(kPeriodField, "2.5e-9"));
  ASSERT_TRUE(shows(kFrequencyField, "4e8"));

  Retype(main, kPeriodField, "3e-9");
  unsigned long box = 0;
  ASSERT_TRUE(WaitUntil([&] { return (box = x_->FindWindow("Message")) != 0; }, kShowSeconds)) << Log();
  EXPECT_EQ(main, x_->TransientFor(box));
  Shot("refusedperiod");
  x_->Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return x_->FindWindow("Message") == 0; }, 20));
  EXPECT_NE(std::string::npos, Log().find("SGEN:GLOB:PER 3.000000000000E-09 --> ")) << Log();
  EXPECT_TRUE(shows(kPeriodField, "2.5e-9")) << TextInkWidth(main, kPeriodField);
  EXPECT_TRUE(shows(kFrequencyField, "4e8")) << TextInkWidth(main, kFrequencyField);
  Shot("periodshown");

  Retype(main, kPeriodField, "2e-9");
  EXPECT_TRUE(LogHas("SGEN:GLOB:PER 2.000000000000E-09 --> 0")) << Log();
  EXPECT_TRUE(shows(kFrequencyField, "5e8")) << TextInkWidth(main, kFrequencyField);
  EXPECT_TRUE(shows(kPeriodField, "2e-9")) << TextInkWidth(main, kPeriodField);
  EXPECT_EQ(0u, x_->FindWindow("Message"));
}

// File > New Segment... with a new name: the editor opens on the segment, whose missing file its
// data source checks for; that expected answer is not logged as an error.
TEST_F(Desktop, ANewSegmentOpensWithoutLoggingThatItHasNoFileYet) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(NewSegment(main, "FRESH")) << gui_->Output();
  ASSERT_TRUE(LogHas("MMEM:INF? \"LocalSegments/FRESH\" --> 1", kShowSeconds)) << Log();
  ASSERT_TRUE(LogHas("EDIT:SEGM1:PATT:DATA?", kShowSeconds)) << Log();
  Shot("newsegment");
  EXPECT_EQ(std::string::npos, GuiLog().find("52301")) << GuiLog();
  EXPECT_EQ(std::string::npos, GuiLog().find("no such object")) << GuiLog();
}

// The segment editor's pattern shows its cursor as an inverted cell: on the first vector's
// highest digit when it opens, two vectors down and one digit right after Down, Down, Right,
// and on the cell a click picks. The editor opens a title bar below the connection window, at
// 60,60 of the tool-window area; the pattern's cells are 12x16 pixels.
TEST_F(Desktop, TheSegmentEditorsCursorCellFollowsKeysAndClicks) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(NewSegment(main, "CURSOR")) << gui_->Output();
  const XSession::Box editor{60, 92 + 60, 520, 360};
  XSession::Box cursor;
  ASSERT_TRUE(WaitUntil([&] { return (cursor = ColourBox(main, editor, kInvertedFace)).w > 0; }, kShowSeconds))
      << "no cursor cell";
  Shot("segmentcursor");
  EXPECT_NEAR(12, cursor.w, 1);
  EXPECT_NEAR(16, cursor.h, 1);
  x_->Keys("Down");
  x_->Keys("Down");
  x_->Keys("Right");
  XSession::Box moved;
  EXPECT_TRUE(WaitUntil([&] {
    moved = ColourBox(main, editor, kInvertedFace);
    return moved.x == cursor.x + 12 && moved.y == cursor.y + 32;
  }, 20)) << moved.x - cursor.x << "," << moved.y - cursor.y;
  EXPECT_NEAR(12, moved.w, 1);
  // A click on the cell four vectors below and two digits right of the first one.
  x_->ClickAt(cursor.x + 2 * 12 + 6, cursor.y + 4 * 16 + 8);
  EXPECT_TRUE(WaitUntil([&] {
    moved = ColourBox(main, editor, kInvertedFace);
    return moved.x == cursor.x + 24 && moved.y == cursor.y + 64;
  }, 20)) << moved.x - cursor.x << "," << moved.y - cursor.y;
  EXPECT_NEAR(16, moved.h, 1);
  Shot("segmentcursormoved");
}

// The central module's Arm page shows the arming sense as its picture: the input signal with
// the level that arms shaded, for the positive level the instrument starts with its high middle
// between the two edges.
TEST_F(Desktop, TheArmPageShadesTheInputLevelThatArms) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenParameterEditor(main, kSelectFirstRow)) << gui_->Output();
  ASSERT_TRUE(LogHas("SGEN:GLOB:ARM:SENS? --> 0, [POS]", kShowSeconds)) << Log();
  ClickIn(main, kArmTab);
  const XSession::Box editor{60, 92 + 60, 460, 440};
  XSession::Box shade;
  ASSERT_TRUE(WaitUntil([&] { return (shade = ColourBox(main, editor, kArmingShade)).w > 0; }, 20))
      << "no shaded level";
  Shot("armpage");
  EXPECT_NEAR(37, shade.w, 2) << "the high middle between the edges";
  EXPECT_NEAR(13, shade.h, 2);
}

// A setting written on another handle (the command window's) changes what the GUI's own handle
// reads: the GUI shows the new value in the windows it has open and closes none of them. The
// command window opens at 60,60 of the tool-window area, the central module's editor a title
// bar further on; the Window menu lists both, and the Arm page shades the low input level, both
// sides of the pulse, for the negative sense.
TEST_F(Desktop, ASettingWrittenOnAnotherHandleKeepsTheWindowsOpenAndShowsTheNewValue) {
  const unsigned long main = PickDemo();
  ASSERT_NE(0u, main);
  ASSERT_TRUE(OpenCommandWindow(main));
  ASSERT_TRUE(OpenParameterEditor(main, kSelectFirstRow)) << gui_->Output();
  ASSERT_TRUE(LogHas("SGEN:GLOB:ARM:SENS? --> 0, [POS]", kShowSeconds)) << Log();
  ClickIn(main, {kArmTab.x + 20, kArmTab.y + 20});
  const XSession::Box editor{80, 92 + 80, 460, 440};
  XSession::Box positive;
  ASSERT_TRUE(WaitUntil([&] { return (positive = ColourBox(main, editor, kArmingShade)).w > 0; }, 20))
      << "no shaded level";
  const auto windowMenuHeight = [&] {
    const unsigned long menu = OpenMenu(main, 3);
    const int height = menu ? x_->Geometry(menu).h : 0;
    x_->Keys("Escape");
    WaitUntil([&] { return Popups().empty(); }, 20);
    return height;
  };
  const int listed = windowMenuHeight();
  ASSERT_GT(listed, 0);

  // Window: Cascade, Tile, Arrange Icons, Error Window, "&1 Connections", "&2 Command Window".
  const unsigned long window = OpenMenu(main, 3);
  ASSERT_NE(0u, window);
  ChooseItem(window, 5);
  ASSERT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
  ASSERT_TRUE(SendCommands(main, {"SGEN:GLOB:ARM:SENS NEG"})) << Log();
  ASSERT_TRUE(LogHas("SGEN:GLOB:ARM:SENS? --> 0, [NEG]", kShowSeconds)) << Log();
  // The poll after the write has run its notifications.
  const std::size_t polls = Log().size();
  ASSERT_TRUE(WaitUntil([&] { return Log().find("DFL?", polls) != std::string::npos; }, kShowSeconds)) << Log();
  Shot("otherhandlewrite");
  EXPECT_EQ(listed, windowMenuHeight()) << "a window closed";

  // The editor, raised by its Window menu entry, shades the other level now.
  const unsigned long again = OpenMenu(main, 3);
  ASSERT_NE(0u, again);
  ChooseItem(again, 6);
  ASSERT_TRUE(WaitUntil([&] { return Popups().empty(); }, 20));
  XSession::Box negative;
  EXPECT_TRUE(WaitUntil([&] {
    negative = ColourBox(main, editor, kArmingShade);
    return negative.w > positive.w + 20;
  }, 20)) << negative.w;
  Shot("otherhandlevalue");
}

}  // namespace
