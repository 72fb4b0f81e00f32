// deskewdialogs_test.cpp - the deskew measurement dialogs against the real server of the
// demonstration system, driven inside their modal runs: each marked connector measured and read
// again, the reference channel chosen or the trigger, Skip, Cancel, no marks, the probe usage
// and the instructions
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "deskew_fixture.h"
#include "oikit/ndcbox.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"

namespace {

using DeskewDialogs = DeskewWinTest;
using Step = DialogScript::Step;

// Expected texts are loaded from the same resources as the dialogs', so rewording a text doesn't
// break a comparison while a changed choice or order of texts does.
std::string Str(const char* name) { return NDStrR::Load("deskew", name); }

std::string Instructions(DeskewMeasureDlg& dialog) { return dialog.GetNamedWgt("TAreaInstructions")->GetLabel(); }

// Gives null when the widget is missing or is no combo box; the callers use the result without a
// check.
NDCBox* GenSelect(DeskewMeasureDlg& dialog) { return dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxGenSelect")); }

// Marks of the listed connectors, as the window writes them before a run.
CConnList Marked(const CConnList& conns, std::vector<int> marks) {
  // The list holds shared pointers, so the marks are written into the connectors that the caller's
  // list also holds, and the returned copy shares them. Connectors beyond the end of marks keep
  // the mark they had.
  for (std::size_t i = 0; i < conns.size() && i < marks.size(); ++i) conns[i]->mMeasSelection = marks[i];
  return conns;
}

// Needs no server or window, only the loaded resources, so a missing name shows up here by itself
// and not as a failure inside a dialog.
TEST(DeskewResources, EveryTextAndRowTemplateTheWindowAndDialogsLoadExists) {
  LoadGuiResources();
  for (const char* name :
       {"StrRZeroAdjust", "StrRCableAdjust", "StrREnterDelayConn", "StrRAndOutput", "StrREnterDelay", "StrRConnRef",
        "StrRSelGen", "StrRUseTrigger", "StrRProbeInput", "StrRClickOk", "StrRConnectProbe", "StrRSetAttnDelay",
        "StrRConnectProbeDUT", "StrRDisconnect", "StrRAndConn", "StrRRemoveDevice", "StrRSetDelay",
        "StrRConnect50OhmProbeDUT", "StrRAndConnRef"})
    EXPECT_NE(nullptr, NDRLib::Find("deskew", name)) << name;
  for (const char* name : {"VyrConnTemplate", "VyrParEdTemplate", "CButMeasureTemplate"}) {
    // LoadDetach hands over a copy that the caller owns, and the unique_ptr frees it.
    std::unique_ptr<NDRes> copy(NDRes::LoadDetach("deskew", name));
    EXPECT_NE(nullptr, copy) << name;
  }
}

// Runs the whole path of a measurement: the window's button opens the modal dialog, each step
// confirms one connector and the dialog moves on to the next marked one. Both rows are marked when
// the window opens.
TEST_F(DeskewDialogs, ZeroDelaysOfTheMarkedGeneratorsAreMeasuredAndTheirRowsReadAgain) {
  Open();
  Hit("PanelFunction.RButZeroAdjust");
  // Static, because the steps capture nothing and still have to leave their result for the checks
  // after the run. It is cleared first, since a static keeps its content when the test is
  // repeated.
  static std::string seen;
  seen.clear();
  // The script has to be started before the measure button is hit: that hit returns only when the
  // modal run has ended, and the steps run from an alarm inside it.
  DialogScript::Run({
      [](DeskewMeasureDlg& d) {
        seen = d.Current()->GetConnLabel().c_str();
        EXPECT_FALSE(GenSelect(d)->IsEnabled()) << "a generator needs no reference";
        EXPECT_NE(std::string::npos, Instructions(d).find("C1 M2 C1 in Frame 1 Slot 0\n\n"));
        d.GetNamedWgt("PButOk")->SendNfyData(150, nullptr);
      },
      [](DeskewMeasureDlg& d) {
        seen += "|" + std::string(d.Current()->GetConnLabel().c_str());
        d.GetNamedWgt("PButOk")->SendNfyData(150, nullptr);
      },
  });
  Mark();
  Hit("PButMeasure");
  // Zero steps left shows that the dialog stayed open long enough for both; a run that ended early
  // would leave some behind.
  EXPECT_EQ(0u, DialogScript::Left());
  EXPECT_EQ("C1 M2 C1|C1 M2 C2", seen);
  const std::string log = LogSinceMark();
  const std::size_t measured = log.find(Cmd(":CGR1:MOD2:CONN1:CAL:ZDEL:MEAS").c_str());
  // The search for the query starts at the position of the measurement, so a query sent earlier,
  // such as one from filling the window, can't satisfy it.
  ASSERT_NE(std::string::npos, measured);
  // The row's source is read again after the measurement.
  EXPECT_NE(std::string::npos, log.find(Cmd(":CGR1:MOD2:CONN1:CAL:ZDEL?").c_str(), measured));
  EXPECT_EQ(1, CountInLog(Cmd(":CGR1:MOD2:CONN2:CAL:ZDEL:MEAS").c_str()));
  // The analyzers of module 3 are not in the list while generators are chosen, and a generator's
  // measurement sends no reference channel.
  EXPECT_EQ(0, CountInLog(Cmd(":CGR1:MOD3:CONN1:CAL:ZDEL:MEAS").c_str()));
  EXPECT_EQ(0, CountInLog(":CAL:RCH"));
}

TEST_F(DeskewDialogs, AReadAgainShowsTheInstrumentsValueInTheRow) {
  Open();
  // Unmarks the first row, so the run starts at connector 2, which is row 1, and a single step
  // finishes it.
  HitRow(0, 0);
  static double shown = 0;
  DialogScript::Run({[this](DeskewMeasureDlg& d) {
    // The delay changes behind the row's back (the dialog holds the instrument, so it is set
    // under the GUI's own handle, past its sources): the re-read after the measurement shows it.
    Send(":CGR1:MOD2:CONN2:CAL:CDEL 3.25E-9");
    // Read before OK is hit, to show that the field still holds the old 0 and that only the
    // re-read brings the new value.
    shown = Field(1)->GetValue();
    d.HitPButOk();
  }});
  Hit("PButMeasure");
  EXPECT_EQ(0u, DialogScript::Left());
  EXPECT_EQ(0.0, shown);
  // The expected value is asked from the instrument and not written as 3.25E-9, because a
  // measurement lies between setting the delay and reading it again.
  EXPECT_DOUBLE_EQ(std::stod(OtherAsk(":CGR1:MOD2:CONN2:CAL:CDEL?")), Field(1)->GetValue());
}

TEST_F(DeskewDialogs, AnAnalyzerIsMeasuredAgainstTheChosenGeneratorAndCancelEndsTheRun) {
  // The second generator is made the reference, so the preselection can be told from the fallback,
  // which is the first entry.
  OtherAsk(":SGEN:GLOB:CAL:RCH (@0102002)");
  Open();
  Hit("PanelFunction.RButZeroAdjust");
  Hit("PanelType.RButAnalyser");
  static std::string preselected;
  DialogScript::Run({
      [](DeskewMeasureDlg& d) {
        NDCBox* box = GenSelect(d);
        EXPECT_TRUE(box->IsEnabled());
        ASSERT_EQ(2, box->GetMaxElts());
        preselected = box->GetEltLabel(box->GetCurElt());
        EXPECT_EQ("C1 M2 C2", std::string(d.GetRefLabel().c_str()));
        EXPECT_NE(std::string::npos, Instructions(d).find(Str("StrRSelGen")));
        // Picks the entry that is not preselected. The command sent must then name 0102001;
        // sending the old reference 0102002 again would fail the check below.
        box->SelectElt(0);
        d.HitPButOk();
      },
      [](DeskewMeasureDlg& d) { d.GetNamedWgt("PButCancel")->SendNfyData(150, nullptr); },
  });
  Mark();
  Hit("PButMeasure");
  EXPECT_EQ(0u, DialogScript::Left());
  EXPECT_EQ("C1 M2 C2", preselected);
  const std::string log = LogSinceMark();
  // The reference must reach the instrument before the measurement that relies on it, hence the
  // second search from this position on.
  const std::size_t reference = log.find(Cmd(":SGEN:GLOB:CAL:RCH (@0102001)").c_str());
  ASSERT_NE(std::string::npos, reference);
  EXPECT_NE(std::string::npos, log.find(Cmd(":CGR1:MOD3:CONN1:CAL:ZDEL:MEAS").c_str(), reference));
  // The second step cancels at connector 2, so its measurement is never sent, while connector 1
  // stays measured.
  EXPECT_EQ(0, CountInLog(Cmd(":CGR1:MOD3:CONN2:CAL:ZDEL:MEAS").c_str())) << "cancelled";
  // Cancel doesn't put the earlier reference back: the instrument keeps the generator chosen in
  // the first step.
  EXPECT_EQ("(@0102001)", OtherAsk(":SGEN:GLOB:CAL:RCH?"));
}

TEST_F(DeskewDialogs, TheReferenceAnswerPreselectsItsGeneratorOrTheFirst) {
  Open();
  Hit("PanelType.RButAnalyser");
  // The third case offers one generator only, so the instrument's reference 0102002 is not in the
  // box and the first entry is taken. TRIG names no channel and ends the same way.
  const struct {
    const char* reference;  // set by another client; empty: none set
    std::size_t generators;
    const char* preselected;
  } cases[] = {
      {"(@0102002)", 2, "C1 M2 C2"},
      {"(@0102001)", 2, "C1 M2 C1"},
      {"(@0102002)", 1, "C1 M2 C1"},  // names no generator offered
      {"TRIG", 2, "C1 M2 C1"},
  };
  for (const auto& c : cases) {
    OtherAsk(std::string(":SGEN:GLOB:CAL:RCH ") + c.reference);
    DeskewZeroDlg dialog;
    // The last argument limits how many generators of the list are offered. SetData comes before
    // Init, which fills the box from it; no modal run is needed to look at the result.
    dialog.SetData(Marked(win->GetConns(), {1, 1}), win->GetAllGenerators(), 1, std::uint16_t(c.generators));
    dialog.Init();
    NDCBox* box = GenSelect(dialog);
    EXPECT_EQ(int(c.generators), box->GetMaxElts()) << c.reference;
    EXPECT_STREQ(c.preselected, box->GetEltLabel(box->GetCurElt())) << c.reference;
    dialog.Terminate();
  }
}

TEST_F(DeskewDialogs, WithoutGeneratorsTheTriggerIsTheReference) {
  Open();
  Hit("PanelType.RButAnalyser");
  // Starts as true, the opposite of what is expected, so a step that never ran can't pass for a
  // disabled box.
  static bool offered = true;
  static std::string text;
  DialogScript::Run({[](DeskewMeasureDlg& d) {
    offered = GenSelect(d)->IsEnabled() != 0;
    text = Instructions(d);
    d.HitPButOk();
  }});
  Mark();
  // The dialog is called directly, since the window would pass its own generators. An empty list
  // with a count of 0 stands for a system without any.
  void* result = DeskewZeroDlg::LoadProcess(Marked(win->GetConns(), {1, 0}), CConnList{}, 1, 0);
  EXPECT_EQ(DeskewMeasureDlg::kDone, result);
  EXPECT_FALSE(offered);
  EXPECT_NE(std::string::npos, text.find(Str("StrRUseTrigger")));
  const std::string log = LogSinceMark();
  const std::size_t trigger = log.find(Cmd(":SGEN:GLOB:CAL:RCH TRIG").c_str());
  // As with a chosen generator, the trigger has to be set as reference before the measurement is
  // sent.
  ASSERT_NE(std::string::npos, trigger);
  EXPECT_NE(std::string::npos, log.find(Cmd(":CGR1:MOD3:CONN1:CAL:ZDEL:MEAS").c_str(), trigger));
}

TEST_F(DeskewDialogs, NothingMarkedOrEverythingSkippedEndsWithOneAndMeasuresNothing) {
  Open();
  Mark();
  // No marked connector: the run ends at once, no dialog is shown.
  EXPECT_EQ(DeskewMeasureDlg::kDone, DeskewZeroDlg::LoadProcess(Marked(win->GetConns(), {0, 0}), win->GetAllGenerators(), 1, 2));
  EXPECT_EQ(DeskewMeasureDlg::kDone, DeskewCableDlg::LoadProcess(CConnList{}, win->GetAllGenerators(), 1, 2));
  auto skip = [](DeskewMeasureDlg& d) { d.GetNamedWgt("PButSkip")->SendNfyData(150, nullptr); };
  // One step for each of the two marks: the first Skip moves on to connector 2, the second finds
  // no further mark and ends the run as done.
  DialogScript::Run({skip, skip});
  EXPECT_EQ(DeskewMeasureDlg::kDone, DeskewCableDlg::LoadProcess(Marked(win->GetConns(), {1, 1}), win->GetAllGenerators(), 1, 2));
  EXPECT_EQ(0u, DialogScript::Left());
  // The last marked connector measured with unmarked ones behind it: the run ends there.
  DialogScript::Run({[](DeskewMeasureDlg& d) { d.HitPButOk(); }});
  EXPECT_EQ(DeskewMeasureDlg::kDone, DeskewZeroDlg::LoadProcess(Marked(win->GetConns(), {1, 0}), win->GetAllGenerators(), 1, 2));
  EXPECT_EQ(0u, DialogScript::Left());
  // Both counts cover everything since the one Mark() above: the skipped cable run sent no
  // measurement, and the zero run sent exactly one for its single mark.
  EXPECT_EQ(0, CountInLog(":CAL:CDEL:MEAS"));
  EXPECT_EQ(1, CountInLog(":CAL:ZDEL:MEAS"));
  // Cancel gives no result.
  DialogScript::Run({[](DeskewMeasureDlg& d) { d.HitPButCancel(); }});
  // The null result tells a cancelled run from one that came to its end, even one in which nothing
  // was measured.
  EXPECT_EQ(nullptr, DeskewZeroDlg::LoadProcess(Marked(win->GetConns(), {1, 1}), win->GetAllGenerators(), 1, 2));
}

// The dialog shares ownership of its connectors. Were it to refer to the window's lists instead,
// rebuilding them during the modal run would leave it with connectors that are gone.
TEST_F(DeskewDialogs, TheDialogKeepsItsConnectorsWhileTheWindowRebuildsItsLists) {
  Open();
  static DeskewDeskewWin* window = nullptr;
  window = win;
  DialogScript::Run({[](DeskewMeasureDlg& d) {
    // A data-port lock change rebuilds the window's lists under the open dialog.
    ConditionList conditions;
    window->itsEvaluateDataPortOneLockState(conditions);
    d.HitPButOk();
  }});
  Mark();
  // Leaves only connector 1 marked, so the single OK in the script also ends the run.
  HitRow(1, 0);
  Hit("PButMeasure");
  EXPECT_EQ(0u, DialogScript::Left());
  EXPECT_EQ(1, CountInLog(Cmd(":CGR1:MOD2:CONN1:CAL:CDEL:MEAS").c_str()));
}

// Checks both directions of the probe usage: the dialog opens with what the instrument reports,
// and each hit on a radio button is sent at once.
TEST_F(DeskewDialogs, TheCableDialogFollowsAndSetsTheProbeUsage) {
  Open();
  OtherAsk(":SGEN:GLOB:CAL:PUS ON");
  static std::string states;
  // Packs the controls into one string. The first three places are cable, active probe and passive
  // probe, x for the chosen one; the next four are the attenuation field and its label, then the
  // delay field and its label, e for enabled and d for disabled. "x-- dddd" is the cable with all
  // four disabled.
  auto state = [](DeskewMeasureDlg& d) {
    std::string s;
    for (const char* name : {"PanelProbe.RButCable", "PanelProbe.RButProbe", "PanelProbe.RButProbePassive"})
      s += dynamic_cast<NDRBut*>(d.GetNamedWgt(name))->GetState() ? "x" : "-";
    s += " ";
    for (const char* name : {"PanelProbe.EdProbeAttn", "PanelProbe.TAreaProbeAttn", "PanelProbe.EdProbeDelay",
                             "PanelProbe.TAreaProbeDelay"})
      s += d.GetNamedWgt(name)->IsEnabled() ? "e" : "d";
    return s;
  };
  states.clear();
  // The lambda state is captured by value, so the stored step keeps its own copy while the script
  // holds it.
  DialogScript::Run({[state](DeskewMeasureDlg& d) {
    auto& cable = dynamic_cast<DeskewCableDlg&>(d);
    states = state(d);
    cable.GetNamedWgt("PanelProbe.RButCable")->SendNfyData(150, nullptr);
    states += "|" + state(d);
    cable.GetNamedWgt("PanelProbe.RButProbePassive")->SendNfyData(150, nullptr);
    states += "|" + state(d);
    cable.HitPButCancel();
  }});
  Mark();
  Hit("PButMeasure");
  EXPECT_EQ(0u, DialogScript::Left());
  // A generator with the central clock: the active probe as the instrument uses it, then the
  // cable, then the passive probe with attenuation and delay.
  EXPECT_EQ("-x- eeee|x-- dddd|--x eeee", states);
  // One command for each hit: OFF for the cable, PASS for the passive probe.
  EXPECT_EQ(1, CountInLog(Cmd(":SGEN:GLOB:CAL:PUS OFF").c_str()));
  EXPECT_EQ(1, CountInLog(Cmd(":SGEN:GLOB:CAL:PUS PASS").c_str()));
  // The dialog was left with Cancel, yet PASS stays: the usage is sent when the button is hit and
  // is not taken back.
  EXPECT_EQ("PASS", OtherAsk(":SGEN:GLOB:CAL:PUS?"));

  // An analyzer's probe has its delay only.
  Hit("PanelType.RButAnalyser");
  DialogScript::Run({[state](DeskewMeasureDlg& d) {
    states = state(d);
    d.GetNamedWgt("PanelProbe.RButProbe")->SendNfyData(150, nullptr);
    states += "|" + state(d);
    d.HitPButCancel();
  }});
  Hit("PButMeasure");
  // The first string begins with the passive probe because the instrument still has PASS from the
  // first run. The attenuation pair is disabled for both probes, the delay pair enabled.
  EXPECT_EQ("--x ddee|-x- ddee", states);
  EXPECT_EQ("ON", OtherAsk(":SGEN:GLOB:CAL:PUS?"));
}

// Without a central clock only the cable is left to choose, so a probe usage still set in the
// instrument has to be switched off while the dialog is set up.
TEST_F(DeskewDialogs, WithoutACentralClockTheProbesAreOffAndSwitchedOff) {
  Open();
  // The command is sent only when there is something to change: once for ON and PASS, not at all
  // when the usage is OFF already.
  const struct {
    const char* usage;
    int offSent;
  } cases[] = {{"ON", 1}, {"PASS", 1}, {"OFF", 0}};
  for (const auto& c : cases) {
    OtherAsk(std::string(":SGEN:GLOB:CAL:PUS ") + c.usage);
    // Marked anew for each usage, so the count of OFF commands belongs to this one dialog.
    Mark();
    DeskewCableDlg dialog;
    // The 0 after the generators stands for no central clock; the other tests pass 1 here.
    dialog.SetData(Marked(win->GetConns(), {1, 1}), win->GetAllGenerators(), 0, 2);
    dialog.Init();
    EXPECT_FALSE(dialog.GetNamedWgt("PanelProbe.RButProbe")->IsEnabled()) << c.usage;
    EXPECT_FALSE(dialog.GetNamedWgt("PanelProbe.RButProbePassive")->IsEnabled()) << c.usage;
    EXPECT_NE(0, dynamic_cast<NDRBut*>(dialog.GetNamedWgt("PanelProbe.RButCable"))->GetState()) << c.usage;
    EXPECT_FALSE(dialog.GetNamedWgt("PanelProbe.EdProbeDelay")->IsEnabled()) << c.usage;
    EXPECT_EQ(c.offSent, CountInLog(Cmd(":SGEN:GLOB:CAL:PUS OFF").c_str())) << c.usage;
    EXPECT_EQ("OFF", OtherAsk(":SGEN:GLOB:CAL:PUS?")) << c.usage;
    // Without the central clock no probe hint.
    EXPECT_EQ(std::string::npos, std::string(dialog.GetNamedWgt("TAreaInstructions")->GetLabel()).find(Str("StrRProbeInput")));
    dialog.Terminate();
  }
}

// Compares the complete instruction text, including spaces and line ends, for each combination of
// dialog, connector kind, probe usage and number of generators.
TEST_F(DeskewDialogs, TheInstructionsPerDialogConnectorKindAndProbe) {
  Open();
  // Copied before the switch to the analyzers, since GetConns() gives the connectors of the type
  // chosen at that moment.
  const CConnList generators = win->GetAllGenerators();
  Hit("PanelType.RButAnalyser");
  const CConnList analyzers = win->GetConns();
  // Status 0: a connector without a front end.
  const CConnList bare{std::make_shared<CConnData>(1, 2, 1, "0102001", CConnData::kNoFrontend, 1, 0, 0, 1)};
  const std::string gen = "C1 M2 C1 in Frame 1 Slot 0";
  const std::string ana = "C1 M3 C1 in Frame 1 Slot 0";
  // Changing one input shows which text depends on it: with 2 generators an analyzer's text has
  // StrRSelGen, with 0 it has StrRUseTrigger. In the cable dialog the usage OFF selects the
  // disconnect texts and ON or PASS those for a probe.
  const struct {
    bool cable;
    const CConnList* conns;
    const char* usage;
    std::uint16_t generators;
    std::string text;
  } cases[] = {
      {false, &generators, "OFF", 2,
       Str("StrREnterDelayConn") + Str("StrRProbeInput") + Str("StrRAndOutput") + gen + "\n\n" + Str("StrRClickOk")},
      {false, &analyzers, "OFF", 2,
       Str("StrREnterDelay") + Str("StrRSelGen") + Str("StrRConnRef") + " " + ana + ".\n" + Str("StrRClickOk")},
      {false, &analyzers, "OFF", 0,
       Str("StrREnterDelay") + Str("StrRUseTrigger") + Str("StrRConnRef") + " " + ana + ".\n" + Str("StrRClickOk")},
      {false, &bare, "OFF", 2,
       Str("StrREnterDelay") + Str("StrRSelGen") + Str("StrRConnRef") + " " + gen + ".\n" + Str("StrRClickOk")},
      {true, &generators, "ON", 2,
       Str("StrRConnectProbe") + Str("StrRProbeInput") + Str("StrRSetAttnDelay") + Str("StrRConnectProbeDUT") + " " +
           gen + "\n\n" + Str("StrRClickOk")},
      {true, &generators, "OFF", 2,
       Str("StrRDisconnect") + " " + gen + "\n" + Str("StrRAndConn") + Str("StrRProbeInput") + Str("StrRClickOk")},
      {true, &analyzers, "PASS", 2,
       Str("StrRRemoveDevice") + Str("StrRSelGen") + Str("StrRSetDelay") + Str("StrRConnect50OhmProbeDUT") + " " +
           ana + "\n\n" + Str("StrRClickOk")},
      {true, &analyzers, "OFF", 0,
       Str("StrRUseTrigger") + Str("StrRDisconnect") + ana + " from DUT\n" + Str("StrRAndConnRef") + Str("StrRClickOk")},
  };
  for (const auto& c : cases) {
    // The usage is set before Init, because the cable dialog takes its probe choice, and with it
    // the text, from the instrument at that point.
    OtherAsk(std::string(":SGEN:GLOB:CAL:PUS ") + c.usage);
    std::unique_ptr<DeskewMeasureDlg> dialog;
    if (c.cable)
      dialog = std::make_unique<DeskewCableDlg>();
    else
      dialog = std::make_unique<DeskewZeroDlg>();
    // The same generator list is passed in every case; the count alone decides, so 0 leads to the
    // trigger text although the list has entries.
    dialog->SetData(Marked(*c.conns, {1, 1}), generators, 1, c.generators);
    dialog->Init();
    EXPECT_EQ(c.text, Instructions(*dialog)) << c.cable << " " << (*c.conns)[0]->GetConnLabel().c_str() << " " << c.usage;
    dialog->Terminate();
  }
  OtherAsk(":SGEN:GLOB:CAL:PUS OFF");
}

// A connector of kind 0 is neither generator nor analyzer. It is still measured, but the generator
// box stays disabled and no reference command is sent, even with two generators on offer.
TEST_F(DeskewDialogs, AConnectorWithoutAFrontEndIsMeasuredWithoutAReference) {
  Open();
  const CConnList bare{std::make_shared<CConnData>(1, 3, 1, "0103001", CConnData::kNoFrontend, 1, 0, 0, 0)};
  // Confirms the precondition first: the missing front end has to give kind 0, or the rest would
  // test another path.
  EXPECT_EQ(0, bare[0]->mKind);
  DialogScript::Run({[](DeskewMeasureDlg& d) {
    EXPECT_FALSE(GenSelect(d)->IsEnabled());
    d.HitPButOk();
  }});
  Mark();
  EXPECT_EQ(DeskewMeasureDlg::kDone, DeskewZeroDlg::LoadProcess(Marked(bare, {1}), win->GetAllGenerators(), 1, 2));
  EXPECT_EQ(0, CountInLog(":CAL:RCH"));
  EXPECT_EQ(1, CountInLog(Cmd(":CGR1:MOD3:CONN1:CAL:ZDEL:MEAS").c_str()));
}

}  // namespace
