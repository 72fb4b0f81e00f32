// wavewin_test.cpp - the waveform window of an analyzer output port on the real firmware
// server: the instances offered, the signals shown first, its menu and its saved row height
#include <algorithm>
#include <string>
#include <utility>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "containers/rwordered.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "display/services.h"
#include "mainwin/mdichild.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "panelcore/coresources.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/portinfo.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "parser/chanlist.h"
#include "parser/lisplist.h"
#include "resultviews/basicdigdata.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"
#include "offeredinstances.h"
#include "serverfixture.h"

namespace {

class WaveWindow : public ResultServerTest {
protected:
  // The profile outlives a test: every test starts without saved rows, for the output port
  // windows and for the pulses window.
  void SetUp() override {
    ResultServerTest::SetUp();
    ConditionList conditions;
    for (const char* key : {".VisibleSignals", "wavewin.WaveWin@@Pulses.VisibleSignals"})
      ASSERT_EQ(0, VYRSettingProfile::SetValue(key, Dstring("none"), conditions));
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    ResultServerTest::TearDown();
  }
  std::vector<std::string> Offered(unsigned (*filter)(InstanceInfo*)) {
    return OfferedInstances(WavewinWaveWin::QueryAllPossibleInstances, filter);
  }
  WavewinWaveWin* Open(unsigned long port) {
    PortInstanceInfo key;
    key.SetPortClass("PDAT");
    key.SetPortNum(port);
    win = static_cast<WavewinWaveWin*>(WavewinWaveWin::LoadProc(&key));
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
    return win;
  }

  WavewinWaveWin* win = nullptr;
};

TEST_F(WaveWindow, OnlyCapturedPortsAreOfferedAndTheBusShowsFirst) {
  EXPECT_TRUE(Offered(WavewinWaveWin::OutputPortFilter).empty());  // no data port yet
  AnalyzerPortInCapture();
  EXPECT_EQ((std::vector<std::string>{"Waveform on Output Port 1 (Ana)"}), Offered(WavewinWaveWin::OutputPortFilter));
  EXPECT_TRUE(Offered(WavewinWaveWin::PulseFilter).empty());  // the demonstration has no pulse port

  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  EXPECT_EQ(WavewinWaveWin::Kind::Port, w->GetKind());
  waveform_display& display = *w->GetDisplay();
  ASSERT_EQ(3, display.get_num_sig());
  // The capture bus of two bits only; its terminals are not shown at first.
  ASSERT_EQ(1, display.get_num_viz_sig());
  EXPECT_EQ(1, display.get_viz_signals()[0]);
  EXPECT_STREQ("Ana (Capt)", display.get_sig_info(1)->name);
  const std::vector<std::string> expectedLabel = {"Waveform on Output Port 1"};
  EXPECT_EQ(expectedLabel[0], std::string(w->GetLabel()));
  // Output port windows show samples: time is greyed, samples enabled and checked.
  EXPECT_EQ(16u | 1u | 8u, w->NfyGetMenuItemState(351));
  EXPECT_EQ(16u | 2u | 4u, w->NfyGetMenuItemState(352));
  EXPECT_EQ(0u, w->NfyGetMenuItemState(999));
}

TEST_F(WaveWindow, TheRowHeightIsKeptUnderTheSharedKey) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  ConditionList conditions;
  unsigned long height = 7;
  EXPECT_EQ(1u, w->NfyItemHit(343));
  EXPECT_EQ(16u | 2u | 4u, w->NfyGetMenuItemState(343));
  EXPECT_EQ(16u | 2u | 8u, w->NfyGetMenuItemState(341));
  ASSERT_EQ(0, VYRSettingProfile::GetValue(".SignalHeight", height, conditions));
  EXPECT_EQ(2u, height);
  EXPECT_EQ(1u, w->NfyItemHit(341));
  EXPECT_EQ(16u | 2u | 4u, w->NfyGetMenuItemState(341));
  ASSERT_EQ(0, VYRSettingProfile::GetValue(".SignalHeight", height, conditions));
  EXPECT_EQ(0u, height);
  LispList visible;
  ASSERT_EQ(0, VYRSettingProfile::GetValue(".VisibleSignals", visible, conditions));
  EXPECT_EQ("((\"PDAT\",\"ANALYZER_PORT_CAPTMEM\",#H1u,#H0u))", std::string(visible.asExpression(0).c_str()));
  // The next output port window reads them back.
  win->Terminate();
  delete win;
  win = nullptr;
  WavewinWaveWin* next = Open(1);
  ASSERT_NE(nullptr, next->GetDisplay());
  EXPECT_EQ(dig_row_small, next->GetDisplay()->get_row_height());
  EXPECT_EQ(1, next->GetDisplay()->get_num_viz_sig());
}

// A wider side panel pushes the left limit and the per-division choice along by as much; the
// controls at the right stay.
TEST_F(WaveWindow, TheLeftControlsFollowTheSidePanelWidth) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  waveform_display& display = *w->GetDisplay();
  display.set_viz_signals(nullptr, 0);
  ASSERT_EQ(160, display.side_panel_width());
  const char* const moved[] = {"LeftLimitText", "LeftLimitRLab", "PerDivChoice", "PerDivRLab"};
  std::vector<int> before;
  for (const char* name : moved) before.push_back(w->GetNamedWgt(name)->GetBox().ori.x);
  const int right = w->GetNamedWgt("RightLimitText")->GetBox().ori.x;
  std::vector<short> all;
  for (short i = 1; i <= display.get_num_sig(); ++i) all.push_back(i);
  display.set_viz_signals(all.data(), short(all.size()));
  const int shift = display.side_panel_width() - 160;
  ASSERT_GT(shift, 0);
  for (std::size_t i = 0; i < std::size(moved); ++i)
    EXPECT_EQ(before[i] + shift, w->GetNamedWgt(moved[i])->GetBox().ori.x) << moved[i];
  EXPECT_EQ(right, w->GetNamedWgt("RightLimitText")->GetBox().ori.x);
  // Back to the narrow panel, back to the resource's places.
  display.set_viz_signals(nullptr, 0);
  for (std::size_t i = 0; i < std::size(moved); ++i)
    EXPECT_EQ(before[i], w->GetNamedWgt(moved[i])->GetBox().ori.x) << moved[i];
}

TEST_F(WaveWindow, ZoomItemsFollowThePerDivisionTable) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  waveform_display& display = *w->GetDisplay();
  EXPECT_DOUBLE_EQ(1.0, display.samples_per_div());
  EXPECT_EQ(1u, w->NfyItemHit(331));
  EXPECT_DOUBLE_EQ(0.75, display.samples_per_div());
  EXPECT_EQ(1u, w->NfyItemHit(332));
  EXPECT_EQ(1u, w->NfyItemHit(332));
  EXPECT_DOUBLE_EQ(2.0, display.samples_per_div());
  for (int i = 0; i < 10; ++i) w->NfyItemHit(332);
  EXPECT_EQ(16u | 1u, w->NfyGetMenuItemState(332));
  EXPECT_EQ(16u | 2u, w->NfyGetMenuItemState(331));
}

TEST_F(WaveWindow, NoticesRenameInPlaceOrRebuildAndRestoreTheRows) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  waveform_display& display = *w->GetDisplay();
  const short rows[] = {3, 1};
  display.set_viz_signals(rows, 2);
  ConditionList conditions;
  // A rename keeps the user's rows and their order.
  ASSERT_EQ(0, CPortInfo::RenameTerm("PDAT", 1, 2, "Lane2", conditions));
  ASSERT_EQ(0, w->NfyPortInfo(0x20, conditions));
  ASSERT_EQ(2, display.get_num_viz_sig());
  EXPECT_EQ(3, display.get_viz_signals()[0]);
  EXPECT_STREQ("Lane2", display.get_sig_info(3)->name);
  // An appended terminal rebuilds the list and restores the rows from the profile.
  ASSERT_EQ(0, CPortInfo::AppendTerm("PDAT", 1, "Lane3", 3, conditions));
  ASSERT_EQ(0, w->NfyPortInfo(0x08, conditions));
  EXPECT_EQ(4, display.get_num_sig());
  ASSERT_EQ(2, display.get_num_viz_sig());
  EXPECT_EQ(3, display.get_viz_signals()[0]);
  EXPECT_EQ(1, display.get_viz_signals()[1]);
}

TEST_F(WaveWindow, SavedRowsOfAnotherShapeOrMatchingNothingAreLeftOut) {
  AnalyzerPortInCapture();
  ConditionList conditions;
  ASSERT_EQ(0, VYRSettingProfile::SetValue(".VisibleSignals", Dstring("no rows"), conditions));
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  // Not found: the window chose its own rows, the capture bus.
  ASSERT_EQ(1, w->GetDisplay()->get_num_viz_sig());
  EXPECT_EQ(1, w->GetDisplay()->get_viz_signals()[0]);
  LispList rows;
  for (unsigned long term : {9ul, 2ul}) {
    LispList row;
    row.append(DataItem(Dstring("PDAT")));
    row.append(DataItem(Dstring("ANALYZER_PORT_CAPTMEM")));
    row.append(DataItem(1ul));
    row.append(DataItem(term));
    rows.append(LispListElement(row));
  }
  ASSERT_EQ(0, VYRSettingProfile::SetValue(".VisibleSignals", rows, conditions));
  int found = 0;
  ASSERT_EQ(0, w->GetDisplay()->GetProps("", found, conditions));
  EXPECT_EQ(1, found);
  ASSERT_EQ(1, w->GetDisplay()->get_num_viz_sig());  // terminal 9 matches no signal
  EXPECT_EQ(3, w->GetDisplay()->get_viz_signals()[0]);
}

TEST_F(WaveWindow, TheTextsAndThePerDivisionChoiceFollowTheDisplay) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  auto* choice = dynamic_cast<NDCBox*>(w->GetNamedWgt("PerDivChoice"));
  ASSERT_NE(nullptr, choice);
  ASSERT_EQ(11, choice->GetMaxElts());
  EXPECT_STREQ("200", choice->GetEltLabel(0));
  EXPECT_EQ(7, choice->GetCurElt());  // 1 sa/div.
  EXPECT_STREQ("sa/div.", w->GetNamedWgt("PerDivRLab")->GetLabel());
  // The memory holds no sample: the range runs from 1 - T to 0 - T.
  EXPECT_STREQ("Range 0 to -1 sa", w->GetNamedWgt("SampleRangeLab")->GetLabel());
  // Choosing an element applies it; the menu's zoom moves the choice along.
  choice->SelectElt(9, 1);
  EXPECT_DOUBLE_EQ(0.5, w->GetDisplay()->samples_per_div());
  w->NfyItemHit(332);
  EXPECT_EQ(8, choice->GetCurElt());
  // A typed limit moves the view; its text then shows the sample at the left edge.
  auto* left = dynamic_cast<NDSTEd*>(w->GetNamedWgt("LeftLimitText"));
  ASSERT_NE(nullptr, left);
  const long before = w->GetDisplay()->view().x;
  left->SetFocus();
  left->Insert("x");
  EXPECT_EQ(1, left->ProposeLoseFocus());  // no number: ignored, the text is the display's again
  EXPECT_EQ(before, w->GetDisplay()->view().x);
  EXPECT_EQ(w->GetDisplay()->left_limit_text(), std::string(left->GetText()));
  EXPECT_STREQ("Leftmost visible sample number", left->GetHelp());
  NDSTEd* markerA = dynamic_cast<NDCBox*>(w->GetNamedWgt("MarkerAText"))->GetSTEd();
  ASSERT_NE(nullptr, markerA);
  EXPECT_STREQ("Position of Marker A", markerA->GetHelp());
  // A typed marker outside the data (the memory is empty) is refused: its place comes back.
  markerA->SetFocus();
  markerA->Insert("7");
  markerA->ProposeLoseFocus();
  EXPECT_EQ(w->GetDisplay()->marker_text(1), std::string(markerA->GetText()));
  EXPECT_EQ(1, w->GetDisplay()->get_marker(1));
}

TEST_F(WaveWindow, ThePulsesWindowShowsThePulseTerminalsInTime) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 2, "P", conditions));
  for (unsigned long t = 1; t <= 2; ++t) {
    ChanList conns;
    conns.Append(1, 2, t, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PPUL", 1, t, conns, conditions));
  }
  EXPECT_EQ((std::vector<std::string>{"Pulses"}), Offered(WavewinWaveWin::PulseFilter));
  InstanceInfo key;
  win = static_cast<WavewinWaveWin*>(WavewinWaveWin::LoadProc(&key));
  win->Init();
  win->Show();
  NDEvent::ProcessPending();
  ASSERT_NE(nullptr, win->GetDisplay());
  EXPECT_EQ(WavewinWaveWin::Kind::Pulses, win->GetKind());
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@Pulses", std::string(signature.c_str()));
  EXPECT_STREQ("Waveform of the Pulse Ports", win->GetLabel());
  waveform_display& display = *win->GetDisplay();
  EXPECT_EQ(1u, display.is_display_type_time());
  EXPECT_EQ(10000, display.get_tot_num_samples());
  ASSERT_EQ(2, display.get_num_viz_sig());
  EXPECT_EQ(2u, display.get_sig_info(display.get_viz_signals()[1])->term_no);
  // Time is offered, samples greyed.
  EXPECT_EQ(16u | 2u | 4u, win->NfyGetMenuItemState(351));
  EXPECT_EQ(16u | 1u | 8u, win->NfyGetMenuItemState(352));
  // The window hears of data port changes only: a pulse terminal disconnected changes nothing
  // until a data port is appended, which rebuilds the list.
  ASSERT_EQ(0, CPortInfo::DisconnectConns("PPUL", 1, 1, conditions));
  EXPECT_EQ(2, display.get_num_sig());
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "D", conditions));
  ASSERT_EQ(1, display.get_num_sig());
  EXPECT_EQ(2u, display.get_sig_info(1)->term_no);
}

TEST_F(WaveWindow, RunningInCaptureDisablesTheWindowAndAnotherModeClosesIt) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  // The dummy editor takes no part while the window is enabled.
  EXPECT_FALSE(w->GetNamedWgt("STEdDummy")->IsEnabled());
  w->GetNamedWgt("LeftLimitText")->SetFocus();
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << conditions.length();
  ASSERT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_FALSE(w->IsEnabled());
  // The editor typed in lets go of the keyboard focus: the dummy editor holds it.
  EXPECT_FALSE(w->GetNamedWgt("LeftLimitText")->HasFocus());
  EXPECT_TRUE(w->GetNamedWgt("STEdDummy")->HasFocus());
  // Its controls take no input meanwhile, the signal area inside its panel neither.
  for (const char* name : {"LeftLimitText", "PerDivChoice", "MarkerAText", "VyrPanelSArea.SArea"})
    EXPECT_FALSE(w->GetNamedWgt(name)->IsEnabled()) << name;
  EXPECT_TRUE(Offered(WavewinWaveWin::OutputPortFilter).empty());  // nothing offered while running
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  ASSERT_EQ(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_TRUE(w->IsEnabled());
  for (const char* name : {"LeftLimitText", "PerDivChoice", "MarkerAText", "VyrPanelSArea.SArea"})
    EXPECT_TRUE(w->GetNamedWgt(name)->IsEnabled()) << name;
  EXPECT_FALSE(w->GetNamedWgt("STEdDummy")->IsEnabled());
  EXPECT_FALSE(w->IsTerminated());
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:ECO"), answer, conditions));
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
  EXPECT_TRUE(w->IsTerminated());
  CoreSources::mRunStopDs->Stop(conditions);
}

// The marker icons stand on the slider's track at their markers' samples; one dragged along the
// track moves its marker to the sample under the mouse.
TEST_F(WaveWindow, AMarkerIconStandsAtItsSampleAndDraggedAlongTheSliderMovesItsMarker) {
  AnalyzerPortInCapture();
  // A generator port "TX" on the generator's first connector plays a segment of 512 zeros
  // into the analyzer's first connector, which captures.
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "TX", conditions));
  ChanList generator;
  generator.Append(1, 2, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, generator, conditions)) << Messages(conditions);
  Dstring number;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":EDIT:SEGM:CRE? \"LocalSegments/WSLIDE\",MEM"), number, conditions));
  const std::string editor = std::string(":EDIT:SEGM") + number.c_str();
  Dstring answer;
  for (const std::string& tail :
       {editor + ":PATT:COD \"01\"", editor + ":PATT:MOD:INS 0,TRAC,BEF,1", editor + ":PATT:MOD:INS 0,VECT,BEF,512",
        editor + ":SAVE", editor + ":CLOS",
        std::string(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',(),ACQUIRE,0,0,'WSLIDE',0,0)))"),
        std::string(":SGEN:GLOB:SEQ:FORC HARD")})
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail << Messages(conditions);
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << Messages(conditions);
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  WavewinWaveWin* w = Open(1);
  waveform_display* wave = w->GetDisplay();
  ASSERT_NE(nullptr, wave);
  auto* slider = dynamic_cast<NDSlidr*>(w->GetNamedWgt("MarkerSlider"));
  NDWgt* iconA = w->GetNamedWgt("MarkerAIArea");
  ASSERT_NE(nullptr, slider);
  ASSERT_NE(nullptr, iconA);
  const long last = wave->last_sample();
  ASSERT_GT(last, 100);
  const NDRect16 track = slider->GetTrackBox();
  const int start = slider->GetBox().ori.x + track.ori.x;
  wave->set_marker(1, last / 2);
  w->SyncTexts();
  // The icon's middle lies on the track at trunc(width / last x sample).
  const auto along = [&](long sample) { return long(double(track.ext.x) / double(last) * double(sample)); };
  EXPECT_EQ(start + along(last / 2), iconA->GetBox().ori.x + iconA->GetBox().ext.x / 2);

  const int y = iconA->GetBox().ori.y + 2;
  const int from = iconA->GetBox().ori.x + iconA->GetBox().ext.x / 2;
  const int to = start + track.ext.x / 4;
  for (auto [kind, x] : {std::pair{display::InputEvent::Kind::MouseDown, from}, {display::InputEvent::Kind::MouseMove, to},
                         {display::InputEvent::Kind::MouseUp, to}}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = w->GetId();
    e.at = {x, y};
    e.button = 1;
    backend.Queue().Inject(e);
  }
  NDEvent::ProcessPending();
  const long expected = std::max(1L, long(double(last) / double(track.ext.x) * double(track.ext.x / 4)));
  EXPECT_EQ(expected, wave->get_marker(1));
  EXPECT_EQ(start + along(expected), iconA->GetBox().ori.x + iconA->GetBox().ext.x / 2);
  FrontdeskInst::Call(Cmd(":EDIT:SEGM1:DEL \"LocalSegments/WSLIDE\""), answer, conditions);
}

// The signal area's right-button menu is the window's: its items show the window's states and
// a chosen one acts on the display.
TEST_F(WaveWindow, TheSignalAreaMenuOffersTheWindowsItems) {
  AnalyzerPortInCapture();
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  NDWgt* area = w->GetNamedWgt("VyrPanelSArea.SArea");
  ASSERT_NE(nullptr, area);
  auto* menu = dynamic_cast<NDMnu*>(NDRLib::Find("wavewin", "MenuWaveWin"));
  ASSERT_NE(nullptr, menu);
  ASSERT_NE(dig_row_large, w->GetDisplay()->get_row_height());
  // Below the signal rows, away from the marker lines at the first two samples.
  const NDRect16 box = area->GetWinBox();
  backend.Queue().Click(w->GetId(), {box.ori.x + box.ext.x - 40, box.ori.y + box.ext.y - 40}, 3);
  const int popup = backend.NewestSurface() + 1;
  backend.Queue().Click(popup, {30, 1 + 20 * 5 + 10});  // the sixth item: large rows
  NDEvent::ProcessPending();
  EXPECT_EQ(dig_row_large, w->GetDisplay()->get_row_height());
  // The time axis is greyed in an output port window, the samples axis checked.
  EXPECT_FALSE(menu->FindItem(351)->enabled);
  EXPECT_TRUE(menu->FindItem(352)->enabled);
  EXPECT_TRUE(menu->FindItem(343)->enabled);
}


// A tool window of the frame: it joins the frame's MDI area, and the frame's menus ask it for
// its items' states and hand it the item chosen.
TEST_F(WaveWindow, TheFramesMenusReachTheWindowInItsArea) {
  AnalyzerPortInCapture();
  MDIParent frame("", "");
  auto* area = new NDMDIArea();
  frame.AddWgtAtIndex(area, 0);
  frame.SetMDIChildArea(area);
  MDIChild::SetMDIParent(&frame);
  WavewinWaveWin* w = Open(1);
  ASSERT_NE(nullptr, w->GetDisplay());
  EXPECT_EQ(area, w->GetParent());
  EXPECT_EQ(w, frame.GetCurActiveMDIChild());
  frame.NfySelMenuBar(343, nullptr);
  EXPECT_EQ(dig_row_large, w->GetDisplay()->get_row_height());
  auto* menu = dynamic_cast<NDMnu*>(NDRLib::Find("wavewin", "MenuWaveWin"));
  ASSERT_NE(nullptr, menu);
  frame.NfyMenuUpdate(menu);
  EXPECT_FALSE(menu->FindItem(351)->enabled);
  EXPECT_TRUE(menu->FindItem(352)->enabled);
  EXPECT_TRUE(menu->FindItem(343)->checked);
  EXPECT_FALSE(menu->FindItem(341)->checked);
  win->Terminate();
  delete win;
  win = nullptr;
  MDIChild::SetMDIParent(nullptr);
}

}  // namespace
