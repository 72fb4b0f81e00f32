// runpreparation.cpp - before a run: special-clock rules, rewiring and the compile of a change
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Clock sources up to this one are ordinary (internal, VXI or an external reference).
constexpr double kLastOrdinarySource = 5;

// A front end's external clock input in use: 1 or 2.
bool ExternalInputUsed(double input) { return input == 1 || input == 2; }

ExState ReadNumber(const char* property, const Dstring& signal, double& value,
                   ConditionList& conditions) {
  DataParcel parcel;
  const ExState state = KessAdmTransActionHdlg::GetProperty(property, signal, parcel, conditions);
  value = 0;
  if (state < 2) FirstNumber(parcel, value);
  return state;
}

}  // namespace

ExState SequenceParser::CheckSpecialClocks(ExState& lastRead, ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr || configuration->GetEntryCount() == 0) return 0;
  const Dstring clock = configuration->GetEntryString(0, 0);
  KessSchemeGeneral* scheme = GetSchemeHandler();
  const bool schemeRules = scheme != nullptr && scheme->GetSpecialClock() != 0;
  // Reads the clock source: 2 or more ends the preparation, an ordinary source is refused.
  auto requireSpecial = [&](const char* token, const Dstring& module) -> ExState {
    double source = 0;
    lastRead = ReadNumber(prNameR2350_CLK_GEN, clock, source, conditions);
    if (lastRead >= 2) return lastRead;
    return source <= kLastOrdinarySource ? ReportCondition(conditions, token, module) : 0;
  };
  // Reads a front end's external clock input; in use, the clock source must be special.
  auto requireSpecialForInput = [&](const Dstring& pin, const Dstring& module) -> ExState {
    double input = 0;
    lastRead = ReadNumber(prNameR2313A_17A_EXTCLKINPUT, pin, input, conditions);
    if (lastRead >= 2) return lastRead;
    return ExternalInputUsed(input) ? requireSpecial("SPECIAL_CLOCK_SOURCE_REQUIRED", module) : 0;
  };
  if (schemeRules && configuration->GetDemuxSignal().length() != 0) {
    const ExState state =
        requireSpecial("SPECIAL_CLOCK_SOURCE_REQUIRED_ON_SPECIAL_MODULE", "R2317A / R2317B");
    if (state >= 2) return state;
  }
  if (schemeRules && configuration->GetMuxSignal().length() != 0) {
    const ExState state = requireSpecialForInput(configuration->GetMuxSignal(), "R2313A / R2313B");
    if (state >= 2) return state;
  }
  if (configuration->GetR2336Count() != 0) {
    const ExState state = requireSpecial("SPECIAL_CLOCK_SOURCE_REQUIRED_ON_SPECIAL_MODULE", "R2336A");
    if (state >= 2) return state;
  }
  for (unsigned i = 0; i < configuration->GetR2338Count(); ++i) {
    Dstring module;
    module.sprintf("R2338A (clock-group:%u/module-number:%u)",
                   static_cast<unsigned>(configuration->GetR2338Group(i) + 1),
                   static_cast<unsigned>(configuration->GetR2338Module(i) + 1));
    const ExState state = requireSpecialForInput(configuration->GetR2338Pin(i), module);
    if (state >= 2) return state;
  }
  return 0;
}

ExState SequenceParser::PrepareRun(ConditionList& conditions) {
  ExState state = 0;
  const ExState refused = CheckSpecialClocks(state, conditions);
  if (refused >= 2) return refused;
  rewiringRun_ = false;
  if (settings_.demuxWords[kRewiringUsage] == 1) state = Rewire(conditions);
  if (state != 0 || IsSequenceChanged() == 0) return state;
  state = Compile(conditions);
  if (state < 2) ClearSequenceChanged();
  return state;
}
