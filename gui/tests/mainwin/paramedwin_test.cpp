// paramedwin_test.cpp - the parameter editor on the demonstration system (clock module 1, R2316A
// generator module 2, R2319A analyzer module 3): its resource list, its layouts, the binding of
// its pages, re-targeting, closing, the commands its fields send, and the one settings editor
// that the clock picture's buttons share
#include <memory>
#include <string>
#include <vector>

#include "configviews/clockmodule.h"
#include "configviews/connectwin.h"
#include "configviews/connparameters.h"
#include "configviews/modulearea.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndnbook.h"
#include "panelcore/fwblocker.h"
#include "panelcore/polling.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "oikit/ndresources.h"
#include "paramedfixture.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"

namespace {

const AvailableResListEntry& Entry(const RWOrdered& list, std::size_t i) {
  return *static_cast<const AvailableResListEntry*>(list[i]);
}

std::string Describe(const RWOrdered& list) {
  std::string text;
  for (std::size_t i = 0; i < list.entries(); ++i) {
    const AvailableResListEntry& e = Entry(list, i);
    text += std::to_string(e.mType) + "|" + e.mLabel.c_str() + "|" + e.mShortLabel.c_str() + "|" +
            std::to_string(e.mPortFlag) + "\n";
  }
  return text;
}

TEST_F(ParamEdTest, ResourceListHoldsThePortItsConnectedTerminalAndEveryModuleResource) {
  PortWithOneConnectedTerminal();
  ConditionList conditions;
  RWOrdered list;
  ASSERT_EQ(0, ParameditParamEdWin::GetResList(list, conditions));
  EXPECT_EQ(
      "6|Data (Elec. Data Input Port)|1: Data|1\n"
      "4|  Data1 on Port Data (Data Terminal)|  2: Data1|1\n"
      "1|C1 M1 Clk (\"R2350B\" F1 S0)|C1 M1 Clk|0\n"
      "0|C1 M2 C1 (\"R2318A\" F1 S0)|C1 M2 C1|1\n"
      "0|C1 M2 C2 (\"R2318A\" F1 S0)|C1 M2 C2|0\n"
      "0|C1 M3 C1 (\"R2318A\" F1 S0)|C1 M3 C1|0\n"
      "0|C1 M3 C2 (\"R2318A\" F1 S0)|C1 M3 C2|0\n",
      Describe(list));
  EXPECT_STREQ(Path(":SGEN:PDAT1").c_str(), Entry(list, 0).mCmdPath.c_str());
  EXPECT_STREQ(Path(":SGEN:PDAT1:TERM2").c_str(), Entry(list, 1).mCmdPath.c_str());
  EXPECT_STREQ(Path(":CGR1").c_str(), Entry(list, 2).mCmdPath.c_str());
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN2").c_str(), Entry(list, 6).mCmdPath.c_str());
  list.clearAndDestroy();

  // The registry offers one descriptor per resource.
  RWOrdered keys;
  ParameditParamEdWin::QueryAllPossibleInstances(keys, nullptr);
  ASSERT_EQ(7u, keys.entries());
  auto* key = dynamic_cast<ParamInstanceInfo*>(static_cast<InstanceInfo*>(keys[3]));
  ASSERT_NE(nullptr, key);
  EXPECT_STREQ("C1 M2 C1 (\"R2318A\" F1 S0)", key->GetInstanceName().data());
  EXPECT_STREQ(Path(":CGR1:MOD2:CONN1").c_str(), key->GetCmdPath().data());
  EXPECT_EQ(0u, key->GetResType());
  keys.clearAndDestroy();
}

TEST_F(ParamEdTest, OpeningThroughTheRegistryAsksForTheResourcesOnce) {
  PortWithOneConnectedTerminal();
  Mark();
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, editor);
  // The window takes the list that the registry made for its choice under the same block.
  EXPECT_EQ(2, CountInLog(":CNAM?")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":SGEN:PDAT:LIST?")) << LogSinceMark();
  EXPECT_EQ(7u, editor->GetResources().entries());
}

TEST_F(ParamEdTest, AListTheRegistryMadeUnderAnEndedBlockIsAskedForAgain) {
  PortWithOneConnectedTerminal();
  RWOrdered keys;
  ParameditParamEdWin::QueryAllPossibleInstances(keys, nullptr);
  EXPECT_EQ(7u, keys.entries());
  keys.clearAndDestroy();
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:PDAT1:DEL", answer)) << answer.c_str();

  ConditionList conditions;
  FWBlocker blocker("AListTheRegistryMadeUnderAnEndedBlockIsAskedForAgain", conditions);
  ASSERT_EQ(0, blocker.Block());
  ParamInstanceInfo info;
  info.SetCmdPath(Path(":CGR1:MOD3:CONN1").c_str());
  info.SetResType(PARAMEDIT_CONNECTOR);
  auto* editor = dynamic_cast<ParameditParamEdWin*>(ParameditParamEdWin::LoadProc(&info));
  ASSERT_NE(nullptr, editor);
  EXPECT_EQ(5u, editor->GetResources().entries());  // the port and its terminal are gone
  editor->Terminate();
  delete editor;
}

TEST_F(ParamEdTest, EachResourceOpensItsLayoutWithItsPagesBound) {
  struct Case {
    ParameditResType type;
    const char* path;
    const char* layout;
  };
  PortsOfEveryKind();
  const Case cases[] = {{PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1", "ParamEd_Generator5"},
                        {PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN2", "ParamEd_Analyzer3"},
                        {PARAMEDIT_CLOCK, ":CGR1", "ParamEd_CENTRAL_R2350B"},
                        {PARAMEDIT_DATA_PORT, ":SGEN:PDAT1", "ParamEd_Generator5"},
                        {PARAMEDIT_DATA_TERM, ":SGEN:PDAT1:TERM2", "ParamEd_Generator5"},
                        {PARAMEDIT_PULSE_PORT, ":SGEN:PPUL1", "ParamEd_Generator5"},
                        {PARAMEDIT_PULSE_TERM, ":SGEN:PPUL1:TERM1", "ParamEd_Generator5"},
                        {PARAMEDIT_DATA_PORT, ":SGEN:PDAT2", "ParamEd_GenPort"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    ParameditParamEdWin* editor = Open(c.type, c.path);
    ASSERT_NE(nullptr, editor);
    EXPECT_STREQ(c.layout, editor->GetName());
    EXPECT_STREQ(Path(c.path).c_str(), editor->GetParamInfo().GetCmdPath().data());
    // The global frequency is below the handle whatever the resource.
    auto* frequency = dynamic_cast<VyrParEd*>(editor->GetNamedWgt(c.type == PARAMEDIT_CLOCK ? "NBook.PageClock.VyrParEdFrequency" : "NBook.PageTiming.VyrParEdFrequency"));
    ASSERT_NE(nullptr, frequency);
    EXPECT_STREQ((Path(":SGEN:GLOB:FREQ")).c_str(), frequency->GetDsName().c_str());
    // The combo box shows the resource; a port without connected terminals is not in its list.
    auto* box = dynamic_cast<NDCBox*>(editor->GetNamedWgt("CBoxResources"));
    ASSERT_NE(nullptr, box);
    if (std::string(c.path) == ":SGEN:PDAT2") {
      EXPECT_EQ(-1, box->GetCurElt());
    } else {
      ASSERT_GE(box->GetCurElt(), 0);
      EXPECT_STREQ(Path(c.path).c_str(),
                   static_cast<AvailableResListEntry*>(box->GetEltClientData(box->GetCurElt()))->mCmdPath.c_str());
    }
    Dstring signature;
    editor->NfyGetWinSignature(signature);
    EXPECT_EQ("paramedit." + std::string(c.layout) + "@@" + std::to_string(c.type) + "@@" + Path(c.path).c_str(),
              signature.c_str());
    editor->Terminate();
  }
}

TEST_F(ParamEdTest, GeneratorPagesBindToTheConnectorAndDisableWhatTheFrontEndLacks) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* high = dynamic_cast<VyrParEd*>(editor->GetNamedWgt("NBook.PageLevels.VyrParEdHighLevel"));
  ASSERT_NE(nullptr, high);
  EXPECT_STREQ(Path(":CGR1:MOD2:CONN1:VOLT:HIGH").c_str(), high->GetDsName().c_str());
  // The R2316A has complementary outputs: their buttons are bound to the output state and enabled.
  for (const char* name : {"NBook.PageLevels.VyrDsRBut_OutOn", "NBook.PageLevels.VyrDsRBut_OutOff"}) {
    auto* button = dynamic_cast<VyrDsRBut*>(editor->GetNamedWgt(name));
    ASSERT_NE(nullptr, button) << name;
    EXPECT_STREQ(Path(":CGR1:MOD2:CONN1:OUTP:CST").c_str(), button->GetDsName().c_str()) << name;
    EXPECT_NE(0, button->IsEnabled()) << name;
  }
  ConditionList conditions;
  Dstring state;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":CGR1:MOD2:CONN1:OUTP:CST?"), state, conditions));
  EXPECT_TRUE(state == "ON" || state == "OFF") << state.c_str();
  // The R2316A has neither polarity nor width: those widgets stay unbound and disabled.
  for (const char* name : {"NBook.PageLevels.VyrDsRButPolarityNormal", "NBook.PageLevels.VyrDsRButPolarityInverted",
                           "NBook.PageLevels.TAreaPolarity", "NBook.PageTiming.VyrParEdWidth",
                           "NBook.PageTiming.TAreaWidth"}) {
    NDWgt* wgt = editor->GetNamedWgt(name);
    ASSERT_NE(nullptr, wgt) << name;
    EXPECT_EQ(0, wgt->IsEnabled()) << name;
  }
  auto* normal = dynamic_cast<VyrDsRBut*>(editor->GetNamedWgt("NBook.PageLevels.VyrDsRButPolarityNormal"));
  EXPECT_STREQ(":OUTP:POL", normal->GetDsName().c_str());
}

TEST_F(ParamEdTest, ClockModuleOffersTheArmModesTheInstrumentLists) {
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:ARM:LIST?"), answer, conditions));
  ParameditParamEdWin* editor = Open(PARAMEDIT_CLOCK, ":CGR1", 3);
  ASSERT_NE(nullptr, editor);
  const struct {
    const char* button;
    const char* mode;
  } modes[] = {{"VyrDsRButImmediate", "IMM"}, {"VyrDsRButGated", "GAT"}, {"VyrDsRButStart", "STAR"},
               {"VyrDsRButStop", "STOP"}};
  const std::string listed = "," + std::string(answer.c_str()) + ",";
  int enabled = 0;
  for (const auto& m : modes) {
    NDWgt* button = editor->GetNamedWgt((std::string("NBook.PageArm.") + m.button).c_str());
    ASSERT_NE(nullptr, button) << m.button;
    const bool offered = listed.find("," + std::string(m.mode) + ",") != std::string::npos;
    EXPECT_EQ(offered, button->IsEnabled() != 0) << m.button << " " << answer.c_str();
    enabled += offered;
  }
  EXPECT_GT(enabled, 0) << answer.c_str();
  // The start page of a module is the descriptor's.
  auto* book = dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"));
  EXPECT_EQ(3, book->GetActivePage());
  EXPECT_STREQ("Arm", editor->GetCurrentPageLabel().c_str());
}

TEST_F(ParamEdTest, RetargetingToAnotherLayoutReplacesTheWindowInPlaceOnTheSamePage) {
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  auto* book = dynamic_cast<NDNBook*>(analyzer->GetNamedWgt("NBook"));
  ASSERT_NE(nullptr, book);
  book->ActivatePage(1);
  EXPECT_STREQ("Levels", analyzer->GetCurrentPageLabel().c_str());
  const NDRect16 box{{30, 24}, analyzer->GetBox().ext};
  analyzer->SetBox(&box);

  // The second analyzer connector keeps the layout: the same window, its pages re-bound.
  auto* resources = dynamic_cast<NDCBox*>(analyzer->GetNamedWgt("CBoxResources"));
  resources->SelectElt(resources->GetCurElt() + 1);
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  EXPECT_EQ(analyzer, OpenEditors().front());
  auto* threshold = dynamic_cast<VyrParEd*>(analyzer->GetNamedWgt("NBook.PageLevels.VyrParEdThreshold"));
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN2:INP:THR").c_str(), threshold->GetDsName().c_str());

  // The generator needs another layout: a new window at the same origin on the "Levels" page.
  for (int i = 0; i < resources->GetMaxElts(); ++i)
    if (Dstring(resources->GetEltLabel(i)).Left(8) == "C1 M2 C1") resources->SelectElt(i);
  NDEvent::ProcessPending();
  EXPECT_NE(0, analyzer->IsTerminated());
  ASSERT_EQ(1u, OpenEditors().size());
  ParameditParamEdWin* generator = OpenEditors().front();
  EXPECT_STREQ("ParamEd_Generator5", generator->GetName());
  EXPECT_EQ(30, generator->GetBox().ori.x);
  EXPECT_EQ(24, generator->GetBox().ori.y);
  auto* generatorBook = dynamic_cast<NDNBook*>(generator->GetNamedWgt("NBook"));
  EXPECT_STREQ("Levels", generatorBook->GetPage(generatorBook->GetActivePage())->GetLabel());
  EXPECT_STREQ(Path(":CGR1:MOD2:CONN1").c_str(), generator->GetParamInfo().GetCmdPath().data());
  EXPECT_EQ(1u, generator->GetRecord()->IsGen());
  EXPECT_EQ(5u, generator->GetResources().entries());
}

TEST_F(ParamEdTest, PreviousAndNextButtonsAndArrowKeysWrapAroundTheList) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN2");  // the last element
  ASSERT_NE(nullptr, editor);
  auto* resources = dynamic_cast<NDCBox*>(editor->GetNamedWgt("CBoxResources"));
  ASSERT_EQ(5, resources->GetMaxElts());
  ASSERT_EQ(4, resources->GetCurElt());
  editor->HitIButNextResource();  // wraps to the clock module: another layout
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  editor = OpenEditors().front();
  EXPECT_STREQ("ParamEd_CENTRAL_R2350B", editor->GetName());
  editor->HitIButPrevResource();  // wraps back to the last analyzer connector
  NDEvent::ProcessPending();
  editor = OpenEditors().front();
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN2").c_str(), editor->GetParamInfo().GetCmdPath().data());

  NDEventRec key;
  key.key = display::key_code::kUp;
  EXPECT_EQ(1, editor->CBoxResourcesNfyKeyCirc(&key));
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN1").c_str(), OpenEditors().front()->GetParamInfo().GetCmdPath().data());
  editor = OpenEditors().front();
  editor->CBoxResourcesNfyListActivate();  // the open list takes the keys
  EXPECT_EQ(0, editor->CBoxResourcesNfyKeyCirc(&key));
  editor->CBoxResourcesNfyListDeactivate();
  key.key = display::key_code::kRight;
  EXPECT_EQ(1, editor->CBoxResourcesNfyKeyCirc(&key));
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN2").c_str(), OpenEditors().front()->GetParamInfo().GetCmdPath().data());
  key.key = 'a';
  EXPECT_EQ(0, OpenEditors().front()->CBoxResourcesNfyKeyCirc(&key));
}

TEST_F(ParamEdTest, AnotherClientDeletingThePortClosesTheWindowShowingIt) {
  PortWithOneConnectedTerminal();
  ParameditParamEdWin* port = Open(PARAMEDIT_DATA_PORT, ":SGEN:PDAT1");
  ASSERT_NE(nullptr, port);
  EXPECT_STREQ("ParamEd_Generator5", port->GetName());
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  ASSERT_EQ(2u, OpenEditors().size());

  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:PDAT1:DEL", answer)) << answer.c_str();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_NE(0, port->IsTerminated());
  ASSERT_EQ(1u, OpenEditors().size());
  EXPECT_EQ(analyzer, OpenEditors().front());
  EXPECT_EQ(5u, analyzer->GetResources().entries());  // the port and its terminal are gone
}

TEST_F(ParamEdTest, FrequencyAndLevelsWrittenFromThePagesReachTheServer) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  auto* high = dynamic_cast<VyrParEd*>(editor->GetNamedWgt("NBook.PageLevels.VyrParEdHighLevel"));
  auto* frequency = dynamic_cast<VyrParEd*>(editor->GetNamedWgt("NBook.PageTiming.VyrParEdFrequency"));
  ASSERT_TRUE(high && frequency);
  ConditionList conditions;
  Mark();
  high->GetSTEd()->SetText("1.2");
  EXPECT_EQ(0, high->AdjustAndSend(0, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  frequency->GetSTEd()->SetText("150");
  EXPECT_EQ(0, frequency->AdjustAndSend(0, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ(1, CountInLog(std::string(Path(":CGR1:MOD2:CONN1:VOLT:HIGH 1.2").c_str()))) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(std::string(Path(":SGEN:GLOB:FREQ 1.5").c_str()))) << LogSinceMark();
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":CGR1:MOD2:CONN1:VOLT:HIGH?"), answer, conditions));
  EXPECT_DOUBLE_EQ(1.2, std::stod(answer.c_str()));
}

TEST_F(ParamEdTest, TheConnectionWindowsParameterCommandOpensOrRaisesTheEditor) {
  OpenParameterEditor(Path(":CGR1:MOD3:CONN2").c_str(), PARAMEDIT_CONNECTOR, 0);
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  ParameditParamEdWin* editor = OpenEditors().front();
  EXPECT_STREQ("ParamEd_Analyzer3", editor->GetName());
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN2").c_str(), editor->GetParamInfo().GetCmdPath().data());
  // The same resource again: the open window.
  OpenParameterEditor(Path(":CGR1:MOD3:CONN2").c_str(), PARAMEDIT_CONNECTOR, 0);
  NDEvent::ProcessPending();
  EXPECT_EQ(1u, OpenEditors().size());
  // A clock group at its second page.
  OpenParameterEditor(Path(":CGR1").c_str(), PARAMEDIT_CLOCK, 3);
  NDEvent::ProcessPending();
  ASSERT_EQ(2u, OpenEditors().size());
  EXPECT_STREQ("Arm", OpenEditors().back()->GetCurrentPageLabel().c_str());
}

// A double click on each system settings button of the clock picture in the connection window:
// the first opens the clock group's editor, the others bring it up at their own start page.
TEST_F(ParamEdTest, TheClockPicturesSettingsButtonsShareOneEditorTurnedToTheirPage) {
  WinInfo kind;
  kind.SetInfo("bconnect.ConnectWin", BconnectConnectWin::LoadProc, nullptr);
  NDTools::RegisterWin(kind);
  NDWin* opened = NDTools::CreateWinByName("bconnect.ConnectWin", nullptr, 1, nullptr);
  auto* connect = dynamic_cast<BconnectConnectWin*>(opened);
  ASSERT_NE(nullptr, connect);
  NDEvent::ProcessPending();
  unsigned long count = 0;
  auto* clock = dynamic_cast<VyrClockModule*>(connect->GetModuleArea()->GetModules(count)[0]);
  ASSERT_NE(nullptr, clock);
  for (int button : {0, 2, 1}) {
    // The connection window brought to the front over the editor; it lies in the frame's MDI
    // area, and the button's box is in the frame's window.
    ASSERT_EQ(1, area_->Activate(connect));
    VyrSystemParameters* settings = clock->GetButton(button);
    const NDRect16 box = settings->GetWinBox();
    for (int clicks : {1, 2})
      for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
        display::InputEvent e;
        e.kind = kind;
        e.surface = settings->GetWin()->GetId();
        e.at = {box.ori.x + 10, box.ori.y + 5};
        e.button = 1;
        e.clicks = clicks;
        backend_.Queue().Inject(e);
      }
    NDEvent::ProcessPending();
    ASSERT_EQ(1u, OpenEditors().size()) << button;
    ParameditParamEdWin* editor = OpenEditors().front();
    EXPECT_EQ(PARAMEDIT_CLOCK, static_cast<int>(editor->GetParamInfo().GetResType()));
    auto* book = dynamic_cast<NDNBook*>(editor->GetNamedWgt("NBook"));
    ASSERT_NE(nullptr, book);
    EXPECT_EQ(button, book->GetActivePage()) << button;
  }
  NDTools::UnregisterWinByName("bconnect.ConnectWin");
}

TEST_F(ParamEdTest, EveryHeaderTheLayoutsBindAnswersItsQuery) {
  PortsOfEveryKind();
  const struct {
    ParameditResType type;
    const char* path;
  } resources[] = {{PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN2"},
                   {PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1"},
                   {PARAMEDIT_CLOCK, ":CGR1"},
                   {PARAMEDIT_DATA_PORT, ":SGEN:PDAT1"},
                   {PARAMEDIT_DATA_TERM, ":SGEN:PDAT1:TERM2"},
                   {PARAMEDIT_PULSE_PORT, ":SGEN:PPUL1"},
                   {PARAMEDIT_PULSE_TERM, ":SGEN:PPUL1:TERM1"},
                   {PARAMEDIT_DATA_PORT, ":SGEN:PDAT2"}};
  for (const auto& resource : resources) {
    ParameditParamEdWin* editor = Open(resource.type, resource.path);
    ASSERT_NE(nullptr, editor) << resource.path;
    ExpectBoundHeadersAnswer(*editor, resource.path);
    editor->Terminate();
  }
}

TEST_F(ParamEdTest, ChoosingAResourceWhileAnotherClientHoldsTheInstrumentShowsNoError) {
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
  for (int i = 0; i < 3; ++i) panelcore::AsyncAlarmProc(nullptr);
  // The generator would need another window: nothing happens, and no error box (an unexpected
  // alert fails the test).
  auto* resources = dynamic_cast<NDCBox*>(analyzer->GetNamedWgt("CBoxResources"));
  resources->SelectElt(1);
  NDEvent::ProcessPending();
  ASSERT_EQ(1u, OpenEditors().size());
  EXPECT_EQ(analyzer, OpenEditors().front());
  EXPECT_STREQ(Path(":CGR1:MOD3:CONN1").c_str(), analyzer->GetParamInfo().GetCmdPath().data());
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
}

TEST_F(ParamEdTest, TerminalNoticesRereadThePagesAndOtherPortNoticesRebuildTheList) {
  PortWithOneConnectedTerminal();
  ParameditParamEdWin* port = Open(PARAMEDIT_DATA_PORT, ":SGEN:PDAT1");
  ASSERT_NE(nullptr, port);
  ConditionList conditions;
  Mark();
  ASSERT_EQ(0, port->NfyPortInfo(0x1000, conditions));
  EXPECT_EQ(0, CountInLog(":CNAM?")) << LogSinceMark();
  EXPECT_GE(CountInLog(std::string(Cmd(":SGEN:PDAT1:PULS:DEL?").c_str())), 1) << LogSinceMark();  // the pages again
  Mark();
  ASSERT_EQ(0, port->NfyPortInfo(0xffff, conditions));
  EXPECT_EQ(2, CountInLog(":CNAM?")) << LogSinceMark();  // both front-end modules listed anew
  EXPECT_EQ(0u, port->IsTerminated());
  EXPECT_EQ(7u, port->GetResources().entries());
}

TEST_F(ParamEdTest, ClosingTheEditorShowsTheWaitCursorOnTheFrame) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  display::Surface* frame = frame_->GetSurface();
  ASSERT_NE(nullptr, frame);
  frame->SetCursorShape(0);
  editor->Terminate();
  EXPECT_EQ(NDCursor::ShapeOf("wait"), backend_.SurfaceOf(frame_->GetId())->CursorShape());
}

TEST_F(ParamEdTest, AResourceWhoseLayoutTheKitLacksOpensNoWindow) {
  // A multiplexer module gets "ParamEd_MUX_R2313A", which a layout module of strings only lacks.
  ASSERT_EQ(1, NDRLib::UnloadLib("panelcore"));
  ASSERT_EQ(1, NDRLib::LoadLibText("paramlacking", "module paramedit\nstring StrRDetect \"\"\n", "paramlacking"))
      << NDRLib::LastError();
  Dstring layout;
  ConditionList conditions;
  ASSERT_EQ(0, ParameditParamEdWin::GetResNameFromType(nullptr, PARAMEDIT_MUX, Path(":CGR1:MOD2"), layout, conditions));
  EXPECT_STREQ("ParamEd_MUX_R2313A", layout.c_str());
  EXPECT_EQ(nullptr, Open(PARAMEDIT_MUX, ":CGR1:MOD2"));
  EXPECT_TRUE(OpenEditors().empty());
}

}  // namespace
