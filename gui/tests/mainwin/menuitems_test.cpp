// menuitems_test.cpp - the main window's menu items on the real firmware server: the states of
// every item under the GUI lock and the system state, the editors and result windows through
// the window registry's rows, and the recent start-ups in the first menu
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "containers/rwordered.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "mainwin/settingmru.h"
#include "mainwindowfixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwinlist.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/polling.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "riglink/vyrinstrument.h"
#include "sequences/moduleeventsdlg.h"

namespace {

constexpr int kOn = 0x12;
constexpr int kOff = 0x11;

// Windows of the editor and result kinds whose libraries are not here: each kind's resource
// name is its own, so that the registry finds the open ones by name.
// The stand-in windows, in a module of their own (the real windows' modules may be loaded); each
// answers to its row's resource name.
const char kEditorWindows[] = R"(module menuitems
window LoopGridEdit NDWin {
  box 30 40 200 120
  label "Loop grid"
  decor 31
}
window smseqedit NDWin {
  box 30 40 200 120
  label "Serial sequence"
  decor 31
}
window errstate NDWin {
  box 30 40 200 120
  label "Error state"
  decor 31
}
)";

std::vector<std::string> opened;        // the resource names the stand-ins opened, in order
std::vector<unsigned long> displays;    // the display kind of each error-state key opened

template <const char* Module, const char* Window>
NDWin* OpenStandIn(InstanceInfo* key) {
  opened.push_back(std::string(Module) + "." + Window);
  if (const auto* analyzer = dynamic_cast<const AnalyzerPortInstanceInfo*>(key)) displays.push_back(analyzer->GetDisplay());
  auto* window = new MDIChild("menuitems", Module);
  window->SetModuleName(Module);
  window->SetName(Window);
  InstanceInfo plain;
  window->SetInstanceInfo(key != nullptr ? key : &plain);
  return window;
}

constexpr char kLoopGrid[] = "LoopGridEdit";
constexpr char kSerial[] = "smseqedit";
constexpr char kErrState[] = "errstate";
constexpr char kWin[] = "Win";
constexpr char kErrStateWin[] = "ErrStateWin";

// Analyzer captures of one port and nothing else.
void ListCapturesOnly(RWOrdered& keys, WinInfo::InstanceFilter filter) {
  for (unsigned long port = 1; port <= 1; ++port) {
    auto* key = new AnalyzerPortInstanceInfo;
    key->SetPortNum(port);
    key->SetDisplay(1);
    if (filter == nullptr || filter(key) != 0)
      keys.insert(key);
    else
      delete key;
  }
}

class MenuItemsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibText("menuitems", kEditorWindows, "menuitems_test")) << NDRLib::LastError();
    opened.clear();
    displays.clear();
    Show();
    Poll();
  }
  void TearDown() override {
    for (const char* kind : registered_) NDTools::UnregisterWinByName(kind);
    MainWindowTest::TearDown();
  }
  void Register(const char* kind, WinInfo::LoadProc load, WinInfo::InstanceLister lister = nullptr) {
    WinInfo info;
    info.SetInfo(kind, load, lister);
    NDTools::RegisterWin(info);
    registered_.push_back(kind);
  }
  // Every item of the menu bar's menus.
  std::vector<unsigned short> MenuItems() {
    std::vector<unsigned short> items;
    auto* bar = dynamic_cast<NDMnuBar*>(main_->GetNamedWgt("MnuBarMain"));
    for (const NDMnu::Item& title : bar->GetMenu()->Items())
      for (const NDMnu::Item& item : title.submenu->Items()) items.push_back(static_cast<unsigned short>(item.id));
    return items;
  }
  NDMnu* FirstMenu() {
    auto* bar = dynamic_cast<NDMnuBar*>(main_->GetNamedWgt("MnuBarMain"));
    return bar->GetMenu()->FindItem(100)->submenu;
  }

  std::vector<const char*> registered_;
};

TEST_F(MenuItemsTest, AnotherClientsLockDisablesEveryItemButExitAndHelpAndTheModuleEventsGive33) {
  for (unsigned short item : {101, 102, 106, 140, 141, 170, 309, 404, 405})
    EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
  for (unsigned short item : {901, 903, 904, 905, 906}) EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  LockBy(*client, other);
  std::vector<unsigned short> items = MenuItems();
  for (unsigned short recent : {171, 172, 173, 174, 309, 407}) items.push_back(recent);
  for (unsigned short item : items) {
    const int state = main_->NfyGetMenuItemState(item);
    if (item == 180 || item == 901 || (item >= 903 && item <= 906))
      EXPECT_EQ(kOn, state) << item;
    else if (item == 244)
      EXPECT_EQ(0x21, state);
    else
      EXPECT_TRUE(state == kOff || state == 0x61) << item << " " << state;
  }
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  panelcore::AsyncAlarmProc(nullptr);
}

TEST_F(MenuItemsTest, SegmentItemsStayWhileRunningAndTheSegmentFilesSystemAndRecentItemsDoNot) {
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT ON", answer));
  Poll();
  ASSERT_EQ(SysRunning, CoreSources::mSystemStateDs->GetState());
  for (unsigned short item : {101, 102, 106, 404, 405}) EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
  for (unsigned short item : {140, 141, 170, 171, 174}) EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT OFF", answer));
}

TEST_F(MenuItemsTest, TheModuleEventsFollowTheCentralClockModule) {
  ConditionList conditions;
  unsigned central = 0;
  ASSERT_EQ(0, CPortInfo::HasCentral(central, conditions));
  EXPECT_EQ(central != 0 ? kOn : 0x21, main_->NfyGetMenuItemState(244)) << central;
}

// Cancels the module events dialog once it is open, and counts it.
int eventDialogsShown = 0;
void CancelModuleEvents(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<EventWinModuleEventsDlg*>(win)) {
      ++eventDialogsShown;
      dialog->HitPButCancel();
    }
}

TEST_F(MenuItemsTest, TheModuleEventsItemRunsItsDialogUnderTheItemsBlock) {
  eventDialogsShown = 0;
  NDEvent::StartCBackAlarm(CancelModuleEvents, nullptr, 10);
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(244));
  EXPECT_EQ(1, eventDialogsShown);
  EXPECT_EQ(0, InOneBlock({}));
}

std::vector<int> selfTestModes;  // the modes the self test window was opened in, in order

TEST_F(MenuItemsTest, TheSelfTestItemsWaitForTheSelfTestWindowAndThenRunItsFourModesUnderTheBlock) {
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  const auto openSelfTest = neighbours.openSelfTest;
  neighbours.openSelfTest = nullptr;
  for (unsigned short item : {601, 602, 603, 604}) EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;
  selfTestModes.clear();
  neighbours.openSelfTest = [](int mode) { selfTestModes.push_back(mode); };
  for (unsigned short item : {601, 602, 603, 604}) {
    EXPECT_EQ(kOn, main_->NfyGetMenuItemState(item)) << item;
    Mark();
    EXPECT_EQ(1, main_->NfyItemHit(item));
    EXPECT_EQ(0, InOneBlock({})) << item;
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), selfTestModes);
  neighbours.openSelfTest = openSelfTest;
}

TEST_F(MenuItemsTest, SequenceEditorItemsStayDisabledUntilTheirKindsAreRegisteredAndThenOpenThem) {
  for (unsigned short item : {403, 411, 413}) EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;
  Register("LoopGridEdit.Win", OpenStandIn<kLoopGrid, kWin>);
  Register("smseqedit.Win", OpenStandIn<kSerial, kWin>);
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(411));
  EXPECT_EQ(kOn, main_->NfyGetMenuItemState(413));
  EXPECT_EQ(1, main_->NfyItemHit(413));
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ("smseqedit.Win", opened[0]);
  // The serial editor is open: the loop grid editor is not opened beside it.
  EXPECT_EQ(1, main_->NfyItemHit(411));
  EXPECT_EQ(1u, opened.size());
  NDTools::CloseChildWindows(main_, 0);
  EXPECT_EQ(1, main_->NfyItemHit(411));
  ASSERT_EQ(2u, opened.size());
  EXPECT_EQ("LoopGridEdit.Win", opened[1]);
  // The loop grid editor excludes the serial one.
  EXPECT_EQ(kOff, main_->NfyGetMenuItemState(413));
}

std::vector<std::string> serialEditorCalls;  // what the serial editor's library was asked, in order

TEST_F(MenuItemsTest, TheSerialEditorItemsGoThroughTheSerialEditorsOwnOpeningAndConflictCheck) {
  Register("LoopGridEdit.Win", OpenStandIn<kLoopGrid, kWin>);
  Register("smseqedit.Win", OpenStandIn<kSerial, kWin>);
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  const panelcore::Neighbours kept = neighbours;
  serialEditorCalls.clear();
  // The library refuses to open (the user declined its question) and reports itself open.
  neighbours.serialEditorOpen = [] {
    serialEditorCalls.emplace_back("open");
    return 0u;
  };
  neighbours.serialEditorIsOpenCheckConflict = [](const char* other) {
    serialEditorCalls.emplace_back(other);
    return 1u;
  };
  EXPECT_EQ(1, main_->NfyItemHit(413));
  EXPECT_EQ(1, main_->NfyItemHit(411));
  EXPECT_EQ((std::vector<std::string>{"open", "Data/Sequence Editor"}), serialEditorCalls);
  EXPECT_TRUE(opened.empty());
  neighbours = kept;
}

TEST_F(MenuItemsTest, ResultWindowItemsFollowTheInstancesTheirKindsListAndOpenTheFirstKindWithData) {
  const unsigned short items[] = {310, 407, 313, 314, 315, 316, 408, 410};
  // No bit-error-ratio or error-state kind here, and the waveform kind lists no output port.
  for (unsigned short item : items) EXPECT_EQ(kOff, main_->NfyGetMenuItemState(item)) << item;
  Register("errstate.ErrStateWin", OpenStandIn<kErrState, kErrStateWin>, ListCapturesOnly);
  const struct {
    unsigned short item;
    int state;
  } cases[] = {{313, kOff}, {314, kOff}, {315, kOn}, {408, kOn}, {310, kOff}};
  for (const auto& c : cases) EXPECT_EQ(c.state, main_->NfyGetMenuItemState(c.item)) << c.item;
  // Captures but no compared data: the error-state window of the captures.
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(408));
  EXPECT_EQ(0, InOneBlock({}));
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ("errstate.ErrStateWin", opened[0]);
  ASSERT_EQ(1u, displays.size());
  EXPECT_EQ(1u, displays[0]);
}

TEST_F(MenuItemsTest, TheFirstMenuListsTheRecentStartUpsWithTheirNumbersAsMnemonics) {
  ConditionList conditions;
  ASSERT_EQ(0, ReadSettingMRU(conditions));
  const Dstring port = std::to_string(server_->Port()).c_str();
  for (const char* setting : {"FOUR", "THREE", "TWO", "ONE"})
    AddToSettingMRU(new SettingMRUItem("127.0.0.1", port, "DEMO", 2, setting, "YDEL"));
  ASSERT_EQ(0, WriteSettingMRU(conditions));
  NDMnu* menu = FirstMenu();
  main_->NfyMenuUpdate(menu);
  for (int id = 171; id <= 174; ++id) EXPECT_NE(nullptr, menu->FindItem(id)) << id;
  // A list of three: the fourth item goes, the others follow item 170 in order.
  GetSettingMRU()->clearAndDestroy();
  for (const char* setting : {"C", "B", "A"}) AddToSettingMRU(new SettingMRUItem("127.0.0.1", port, "DEMO", 2, setting, "YDEL"));
  ASSERT_EQ(0, WriteSettingMRU(conditions));
  main_->NfyMenuUpdate(menu);
  EXPECT_EQ(nullptr, menu->FindItem(174));
  const auto& items = menu->Items();
  std::size_t at = 0;
  while (at < items.size() && items[at].id != 170) ++at;
  ASSERT_LT(at + 3, items.size());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(170 + n, items[at + n].id);
    EXPECT_EQ(0u, items[at + n].label.rfind("&" + std::to_string(n) + ". ", 0)) << items[at + n].label;
    EXPECT_TRUE(items[at + n].enabled) << n;
  }
  EXPECT_NE(std::string::npos, items[at + 1].label.find('A')) << items[at + 1].label;
  // Another menu is left as it is.
  auto* bar = dynamic_cast<NDMnuBar*>(main_->GetNamedWgt("MnuBarMain"));
  NDMnu* tools = bar->GetMenu()->FindItem(400)->submenu;
  const std::size_t before = tools->Items().size();
  main_->NfyMenuUpdate(tools);
  EXPECT_EQ(before, tools->Items().size());
}

TEST_F(MenuItemsTest, DarkLevelCalibrationIsOfferedOnlyWithTheConfigurationWindowsOpticalInputs) {
  EXPECT_EQ(nullptr, main_->GetModuleArea());
  EXPECT_EQ(kOff, main_->NfyGetMenuItemState(608));
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(608));  // no inputs listed: nothing is asked or sent
  EXPECT_EQ("", LogSinceMark());
}

}  // namespace
