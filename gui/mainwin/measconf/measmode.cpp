// measmode.cpp - the measurement mode window: its layout per mode, its locking while the
// instrument runs, and the commit before a run
#include "mainwin/measmode.h"

#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdsbound.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"

MeasconfMeasMode* MeasconfMeasMode::self = nullptr;

namespace {

const char kModePanel[] = "PanelAnalyzerMode";
const char kBerPanel[] = "PanelBERConfig";
const char kComparePanel[] = "PanelCompareConfig";
const char kCapture[] = "PanelAnalyzerMode.RButCapture";
const char kBer[] = "PanelAnalyzerMode.RButBER";
const char kCompare[] = "PanelAnalyzerMode.RButCompare";
const char kCompareCapture[] = "PanelAnalyzerMode.RButCompareCapture";
const char kAllFailures[] = "PanelBERConfig.RButAllFailures";
const char kFailedOnes[] = "PanelBERConfig.RButFailedOnes";
const char kFailedZeroes[] = "PanelBERConfig.RButFailedZeroes";
const char kNumBits[] = "PanelCompareConfig.STEdNumBits";
const char kDummy[] = "RButDummy";

// The bound widgets in the order they are bound.
const char* const kBound[] = {kCapture, kBer, kCompare, kCompareCapture, kAllFailures, kFailedOnes, kFailedZeroes, kNumBits};


// The window's height that ends below the options panel by the gap between the mode panel and it.
std::int16_t HeightBelow(const NDRect16& mode, const NDRect16& options) {
  return static_cast<std::int16_t>(2 * options.ori.y + options.ext.y - mode.ori.y - mode.ext.y);
}

}  // namespace

MeasconfMeasMode::MeasconfMeasMode() : MDIChild("measconf", "MeasMode") {
  self = this;
  CoreSources::mSystemStateDs->RegisterProc(OnSysState, this);
  mHeader = ModeHeader();
  Dte::RegisterProc(mHeader, OnMeasMode, this, 1);
}

MeasconfMeasMode::~MeasconfMeasMode() {
  if (CoreSources::mSystemStateDs != nullptr) CoreSources::mSystemStateDs->UnregisterProc(OnSysState, this);
  Dte::UnregisterProc(mHeader, OnMeasMode, this);
  self = nullptr;
}

Dstring MeasconfMeasMode::ModeHeader() const { return ":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF"; }

NDWin* MeasconfMeasMode::LoadProc(InstanceInfo* info) {
  auto* window = new MeasconfMeasMode;
  window->SetInstanceInfo(info);
  return window;
}

void MeasconfMeasMode::Register() {
  panelcore::SetToolWindow("measconf.MeasMode", LoadProc, nullptr);
  panelcore::GetNeighbours().measModeUpdateBeforeRun = UpdateBeforeRun;
}

int MeasconfMeasMode::UpdateBeforeRun(ConditionList&) {
  if (self == nullptr) return 0;
  auto* compare = dynamic_cast<NDCBut*>(self->GetNamedWgt(kCompare));
  if (compare != nullptr && compare->GetState() != 0) compare->SetFocus();
  return 0;
}

int MeasconfMeasMode::OnSysState(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<MeasconfMeasMode*>(client)->NfyViewDataUpdatedSysState(conditions);
}

int MeasconfMeasMode::OnMeasMode(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<MeasconfMeasMode*>(client)->NfyViewDataUpdatedMeasMode(conditions);
}

int MeasconfMeasMode::InitConfig(ConditionList& conditions) {
  NDWgt* modePanel = GetNamedWgt(kModePanel);
  NDWgt* berPanel = GetNamedWgt(kBerPanel);
  NDWgt* comparePanel = GetNamedWgt(kComparePanel);
  VyrParamDs* mode = Dte::GetDsByName(mHeader);
  if (modePanel == nullptr || berPanel == nullptr || comparePanel == nullptr || mode == nullptr) return 0;
  Dstring word;
  if (int result = mode->QuerySubCmd(word, conditions)) return result;
  NDRect16 box = GetBox();
  if (word == "CAPT" || word == "CCAP") {
    berPanel->Hide();
    comparePanel->Hide();
    box.ext.y = berPanel->GetBox().ori.y;
  } else if (word == "ECO") {
    comparePanel->Hide();
    berPanel->Show();
    box.ext.y = HeightBelow(modePanel->GetBox(), berPanel->GetBox());
  } else if (word == "ECAP") {
    berPanel->Hide();
    comparePanel->Show();
    box.ext.y = HeightBelow(modePanel->GetBox(), comparePanel->GetBox());
  } else {
    return 0;
  }
  mFixedBox = box;
  SetBox(&box);
  Invalidate();
  if (GetMDIParent() != nullptr) GetMDIParent()->UpdateTBar();
  return 0;
}

int MeasconfMeasMode::EnableWidgets(ConditionList& conditions) {
  EnableIf(GetNamedWgt(kDummy), false);
  unsigned combo = 0;
  if (int result = CPortInfo::HasCombo(combo, conditions)) return result;
  for (const char* name : {kCapture, kCompare, kCompareCapture, kNumBits}) EnableIf(GetNamedWgt(name), combo == 0);
  for (const char* name : {kBer, kAllFailures, kFailedOnes, kFailedZeroes}) EnableIf(GetNamedWgt(name), true);
  return 0;
}

void MeasconfMeasMode::DisableWidgets() {
  EnableIf(GetNamedWgt(kDummy), true);
  for (const char* name : kBound) EnableIf(GetNamedWgt(name), false);
}

int MeasconfMeasMode::NfyViewDataUpdatedSysState(ConditionList& conditions) {
  if (CoreSources::mSystemStateDs->GetState() == SysProg) return EnableWidgets(conditions);
  DisableWidgets();
  return 0;
}

int MeasconfMeasMode::NfyViewDataUpdatedMeasMode(ConditionList& conditions) { return InitConfig(conditions); }

void MeasconfMeasMode::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("MeasconfMeasMode::NfyInit", conditions);
  int result = blocker.Block();
  const Dstring base = ":" + FrontdeskInst::GetAppHandle();
  for (const char* name : kBound) {
    if (result != 0) break;
    if (auto* radio = dynamic_cast<VyrDsRBut*>(GetNamedWgt(name)))
      result = radio->SetDsBaseName(base.c_str(), conditions);
    else if (auto* field = dynamic_cast<VyrDsSTEd*>(GetNamedWgt(name)))
      result = field->SetDsBaseName(base.c_str(), conditions);
  }
  MDIChild::NfyInit();
  if (result == 0 && InitConfig(conditions) == 0) NfyViewDataUpdatedSysState(conditions);
}

void MeasconfMeasMode::NfyConfiguring(NDRect16& proposed) {
  proposed.ext = mFixedBox.ext;
  MDIChild::NfyConfiguring(proposed);
}
