// predefinedspeeds.cpp - the parameter editor's list of predefined speeds: choosing one writes
// its frequency, and a frequency or period change shows the speed it matches
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcbox.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"

namespace {

// One entry of the speed list. The box keeps a pointer to it as client data, so entries must
// outlive the box's use of them.
struct Speed {
  const char* label;
  const char* value;  // written to the frequency; null for "Custom"
};

// "Custom" comes first because index 0 is the fallback and writes nothing. The ratio rows hold
// rounded products: 39.81312 x 255 / 236 is about 43.0184136 and is stored as 43.018414E+9, so
// only that rounded number matches.
const Speed kSpeeds[] = {{"Custom", nullptr},
                         {"OC-768 = 39.81312 Gb/s", "39.813120E+9"},
                         {"G.709  = OC-768 x 255/236", "43.018414E+9"},
                         {"G.975  = OC-768 x 255/239", "42.478433E+9"},
                         {"Spec 1 = OC-768 x 255/238", "42.656914E+9"}};

// The leading decimal number of a text; 0 for a text that does not begin with one.
double NumericValue(const char* text) { return std::strtod(text, nullptr); }

}  // namespace

int ParameditParamEdWin::InitPredefinedSpeeds(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::InitPredefinedSpeeds", conditions);
  if (int result = blocker.Block()) return result;
  auto* box = dynamic_cast<NDCBox*>(FindWgt("CBoxPredefinedSpeed"));
  if (box == nullptr) return 0;
  box->RemoveAllElts();
  int id = 0;
  // Iterating by reference matters: the address passed on is that of the static table row, not of
  // a loop copy.
  for (const Speed& speed : kSpeeds) box->AppendElt(speed.label, id++, const_cast<Speed*>(&speed));
  mSelectionGuard = 1;
  box->SelectElt(0);
  mSelectionGuard = 0;
  return 0;
}

void ParameditParamEdWin::EltSelectedCBoxPredefinedSpeed(const NDCBoxEltSelectedNfy* nfy) {
  // The guard drops selections made by this window itself, and index 0, "Custom", leaves the
  // frequency unchanged.
  if (mSelectionGuard != 0 || nfy == nullptr || nfy->index <= 0 || nfy->clientData == nullptr) return;
  const auto* speed = static_cast<const Speed*>(nfy->clientData);
  auto* frequency = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdFrequency"));
  VyrParamDs* source = frequency != nullptr ? Dte::GetDsByName(frequency->GetDsName()) : nullptr;
  if (speed->value == nullptr || source == nullptr) return;
  ConditionList conditions;
  // Writing the frequency can bring an update back to EvaluateSpeeds, which returns at once while
  // the guard is up.
  mSelectionGuard = 1;
  source->SetStrValue(speed->value, conditions);
  mSelectionGuard = 0;
}

// Walks the list from the end until a speed equals the frequency. For 42.478433E+9 index 4
// (42.656914E+9) fails and index 3 matches.
int ParameditParamEdWin::EvaluateSpeeds(ConditionList& conditions) {
  if (mSelectionGuard != 0) return 0;
  auto* box = dynamic_cast<NDCBox*>(FindWgt("CBoxPredefinedSpeed"));
  if (box == nullptr || box->GetMaxElts() == 0) return 0;
  auto* frequency = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdFrequency"));
  int index = box->GetMaxElts() - 1;
  for (; index >= 0; --index) {
    const auto* speed = static_cast<const Speed*>(box->GetEltClientData(index));
    if (frequency == nullptr || speed == nullptr || speed->value == nullptr) break;
    VyrParamDs* source = Dte::GetDsByName(frequency->GetDsName());
    // An unreadable or clashing frequency matches no speed, so the loop runs on down to "Custom",
    // whose null value ends it.
    if (source == nullptr || source->IsFailed() != 0 || source->IsClashing() != 0) continue;
    Dstring text;
    if (int result = source->QueryStrValue(text, conditions)) return result;
    if (NumericValue(text.c_str()) == NumericValue(speed->value)) break;
  }
  mSelectionGuard = 1;
  // An index below 0 means the loop ran out without a stop; the first entry is shown then.
  box->SelectElt(index < 0 ? 0 : index);
  mSelectionGuard = 0;
  return 0;
}

// The trigger frequency multiplier also depends on this notification, but is evaluated only if the
// speeds were evaluated without error.
int ParameditParamEdWin::FrequencyNfyViewDataUpdated(ConditionList& conditions) {
  if (int result = EvaluateSpeeds(conditions)) return result;
  return EvaluateTriggerFrequencyMultiplier(conditions);
}

// The period itself is not read; the match is made again on the frequency.
int ParameditParamEdWin::PeriodNfyViewDataUpdated(ConditionList& conditions) { return EvaluateSpeeds(conditions); }

int ParameditParamEdWin::_EltSelectedCBoxPredefinedSpeed(NDRes* source, int nfy, void* data) {
  static_cast<ParameditParamEdWin*>(source->GetNfyHandlerClientData(nfy))
      ->EltSelectedCBoxPredefinedSpeed(static_cast<const NDCBoxEltSelectedNfy*>(data));
  return 0;
}
