// delaysweepmode.cpp - the multiplexer's output delay sweep in its two modes: correction (the
// slider within 200 ps) and calibration (within 2 ns, on a light-blue panel); the mode button
// shows the mode a click switches to
#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr const char* kSweepMode = ":OUTP:DEL:SWE:MOD";
constexpr int kLocked = -19;  // another client holds the instrument; its lock is shown elsewhere

struct SweepMode {
  const char* title;
  const char* colours;  // the kit's colour list and colour of the panel's background
  const char* colour;
  const char* shown;  // the button of the other mode
  const char* hidden;
  double limit;  // the slider runs from -limit to +limit picoseconds
  double step;   // its arrow and page steps, picoseconds
  const char* low;
  const char* high;
};
const SweepMode kCorrection = {"Delay Correction Mode", "Panel", "DefBgColor", "PButDelayModeDCAL", "PButDelayModeTCOM",
                               200, 1, "-200ps", "+200ps"};
const SweepMode kCalibration = {"Delay Calibration Mode", "Color", "MswLightBlue", "PButDelayModeTCOM",
                                "PButDelayModeDCAL", 2000, 10, "-2ns", "+2ns"};

const SweepMode& ModeOf(const Dstring& text) { return text == "TCOM" ? kCorrection : kCalibration; }

}  // namespace

void ParameditParamEdWin::SetSweepScale(double limit, double step) {
  if (auto* slider = dynamic_cast<VyrDsSlidr*>(FindWgt("VyrDsSlidrMuxDelaySweep"))) {
    slider->SetScale(1, -limit, limit);
    slider->SetSteps(1, step, step);
    slider->SetDenominator(1, 1e12);
  }
}

int ParameditParamEdWin::DelaySweepModeNfyViewDataUpdated(ConditionList& conditions) {
  Dstring text;
  bool present = false, clash = false;
  const int result = ReadResourceText(kSweepMode, text, present, clash, conditions);
  if (!present || (result != 0 && result != kLocked)) return result;
  const SweepMode& mode = ModeOf(text);
  if (NDWgt* panel = FindWgt("PanelMuxSweepDelay")) {
    panel->SetLabel(mode.title);
    if (NDColor* colour = NDColorList::InKit(mode.colours, mode.colour)) panel->SetBgColor(colour);
  }
  ShowWgt(mode.shown, true);
  ShowWgt(mode.hidden, false);
  SetSweepScale(mode.limit, mode.step);
  if (NDWgt* low = FindWgt("TAreaMux-1Period")) low->SetLabel(mode.low);
  if (NDWgt* high = FindWgt("TAreaMux+1Period")) high->SetLabel(mode.high);
  return 0;
}

void ParameditParamEdWin::HitMuxPButDelaySweepMode() {
  if (CoreSources::mSystemStateDs != nullptr && CoreSources::mSystemStateDs->GetState() != SysProg) {
    NDAlrtW::ShowInfo(NDStrR::Load("paramedit", "StrRDelayMode").c_str());
    return;
  }
  ConditionList conditions;
  Dstring text;
  bool present = false, clash = false;
  int result = ReadResourceText(kSweepMode, text, present, clash, conditions);
  if (result != 0 && result != kLocked) {
    panelcore::ShowFailure(conditions, result);
    return;
  }
  conditions.length(0);
  // The other mode's range first, so that the slider shows the new mode's values.
  const bool correction = text == "TCOM";
  const SweepMode& next = correction ? kCalibration : kCorrection;
  SetSweepScale(next.limit, next.step);
  VyrParamDs* source = Dte::GetDsByName(Dstring(mInfo->GetCmdPath().data()) + kSweepMode);
  if (source == nullptr) return;
  result = source->SetStrValue(correction ? "DCAL" : "TCOM", conditions);
  panelcore::ShowFailure(conditions, result);
}

int ParameditParamEdWin::_DelaySweepModeNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DelaySweepModeNfyViewDataUpdated(conditions);
}
