// dralvexapplicationaccess.cpp - the parallel tester's command for each instrument step
#include "measurements/manager/dralvexapplicationaccess.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/manager/lumivaneapplicationaccess.h"
#include "rigmodel/measurement.h"

namespace {

const char* const kSetTexts[DralvexApplicationAccess::SetCount] = {
    ":syst:cli:bloc",          ":syst:cli:unl",           ":meas:trig",
    ":meas:par",               ":sgen:pdat:term:inp:del:swe", ":sgen:pdat:term:inp:thr",
    ":meas:pdat:term:inv",     ":meas:ppul:term:inv",     ":sgen:glob:seq:forc",
    ":SGEN:GLOB:CONF:CAPT",    ":SGEN:GLOB:CONF:CCAP",    ":SGEN:GLOB:CONF:ECAP",
    ":SGEN:GLOB:CONF:ECO"};

const char* const kQueryTexts[ApplicationAccess::QueryCount] = {
    ":sgen:glob:syst:stat?", ":sgen:glob:sync:ava?", ":sgen:glob:sync:used?",
    ":sgen:glob:sync:smod?", ":sgen:glob:sync:alis?", ":sgen:glob:per?",
    ":sgen:pdat:numb?", ":sgen:pdat:uid?", ":sgen:pdat:type?", ":sgen:pdat:spec?",
    ":sgen:pdat:mux?", ":sgen:pdat:name?", ":sgen:conn:pdat:term:to?", ":sgen:pdat:term:numb?",
    ":sgen:pdat:term:uid?", ":sgen:pdat:term:name?", ":sgen:pdat:term:mtyp?",
    ":sgen:pdat:term:inp:del:swe?", ":sgen:pdat:term:inp:del:swe:ava?",
    ":sgen:pdat:term:inp:sync?", ":sgen:pdat:term:inp:thr?", ":sgen:pdat:term:inp:mode?",
    ":sgen:pdat:term:inp:type?", ":meas:pdat:term:inv?",
    ":sgen:ppul:numb?", ":sgen:ppul:uid?", ":sgen:ppul:type?", ":sgen:ppul:spec?",
    ":sgen:ppul:mux?", ":sgen:ppul:name?", ":sgen:conn:ppul:term:to?", ":sgen:ppul:term:numb?",
    ":sgen:ppul:term:uid?", ":sgen:ppul:term:name?", ":meas:ppul:term:inv?",
    ":cgr:mod:conn:inp:del:act?", ":dflag?", ":meas:cgr:mod:fetc:eco?",
    ":meas:cgr:mod:conn:dthr?", ":meas:cgr:mod:conn:fetc:olev?",
    ":meas:cgr:mod:conn:fetc:otim?", ":meas:cgr:mod:fetc:ecount?",
    ":meas:cgr:mod:conn:fetc:edi?", ":meas:cgr:mod:conn:fetc:edi?", ":SGEN:GLOB:CONF?",
    ":MEAS:CGR:MOD:CONN:FETC:SJIT:MEM:ERR:LENG?", ":MEAS:CGR:MOD:CONN:FETC:SJIT:MEM:ERR:DAT?"};

DataParcel SystemSuffixes(const Dstring& system) {
  DataParcel suffixes;
  suffixes.append(DataItem(system));
  return suffixes;
}

}  // namespace

std::unique_ptr<ApplicationAccess> CreateApplicationAccess(Measurement& measurement) {
  if (IsLumiFirmwareProcess() != 0)
    return std::make_unique<LumivaneApplicationAccess>(measurement);
  return std::make_unique<DralvexApplicationAccess>(measurement);
}

const char* DralvexApplicationAccess::SetText(SetCommand command) { return kSetTexts[command]; }

const char* DralvexApplicationAccess::QueryText(Query query) { return kQueryTexts[query]; }

ExState DralvexApplicationAccess::CompileCommands(ConditionList& conditions) {
  const Dstring& system = measurement_.AnalyzerSystem();
  for (int i = 0; i < SetCount; ++i) {
    const ExState state =
        measurement_.CompileSystemCommand(system, kSetTexts[i], sets_[i], conditions);
    if (state != 0) return state;
  }
  for (int i = 0; i < QueryCount; ++i) {
    const ExState state =
        measurement_.CompileSystemCommand(system, kQueryTexts[i], queries_[i], conditions);
    if (state != 0) return state;
  }
  return 0;
}

ExState DralvexApplicationAccess::Set(SetCommand command, const Dstring& system,
                                      DataParcel& suffixes, DataParcel& arguments,
                                      ConditionList& conditions, int& applicationState) {
  const ExState state = measurement_.SetOnSystem(system, sets_[command], suffixes, arguments,
                                                 conditions, applicationState);
  return std::max(state, 0);
}

ExState DralvexApplicationAccess::Set(SetCommand command, const Dstring& system,
                                      DataParcel& suffixes, DataParcel& arguments,
                                      ConditionList& conditions) {
  int discarded = 0;
  return Set(command, system, suffixes, arguments, conditions, discarded);
}

ExState DralvexApplicationAccess::SystemSet(SetCommand command, const Dstring& system,
                                            DataParcel& arguments, ConditionList& conditions) {
  DataParcel suffixes = SystemSuffixes(system);
  return Set(command, system, suffixes, arguments, conditions);
}

ExState DralvexApplicationAccess::BlockSystem(const Dstring& system, ConditionList& conditions) {
  DataParcel none;
  return SystemSet(Block, system, none, conditions);
}

ExState DralvexApplicationAccess::UnblockSystem(const Dstring& system,
                                                ConditionList& conditions) {
  DataParcel none;
  return SystemSet(Unblock, system, none, conditions);
}

ExState DralvexApplicationAccess::TriggerMeasurement(const Dstring& system,
                                                     ConditionList& conditions) {
  DataParcel none;
  return SystemSet(Trigger, system, none, conditions);
}

ExState DralvexApplicationAccess::SetMeasurementParameters(const Dstring& system,
                                                           DataParcel arguments,
                                                           ConditionList& conditions) {
  return SystemSet(Parameters, system, arguments, conditions);
}

ExState DralvexApplicationAccess::ForceSequence(const Dstring& system,
                                                ConditionList& conditions) {
  DataParcel none;
  return SystemSet(Force, system, none, conditions);
}

ExState DralvexApplicationAccess::ConfigureCapture(const Dstring& system, unsigned kind,
                                                   ConditionList& conditions) {
  if (kind < 5 || kind > 8) return 0;
  DataParcel none;
  return SystemSet(static_cast<SetCommand>(Capture + (kind - 5)), system, none, conditions);
}

ExState DralvexApplicationAccess::SetTermSweepDelay(const Dstring& system, DataParcel& suffixes,
                                                    ConditionList& conditions, double delay) {
  DataParcel arguments;
  arguments.append(DataItem(static_cast<float>(delay)));
  return Set(SweepDelay, system, suffixes, arguments, conditions);
}

ExState DralvexApplicationAccess::SetDataTermThreshold(const Dstring& system,
                                                       DataParcel& suffixes,
                                                       DataParcel& arguments,
                                                       ConditionList& conditions,
                                                       int& applicationState) {
  return Set(Threshold, system, suffixes, arguments, conditions, applicationState);
}

ExState DralvexApplicationAccess::SetDataTermInvolved(const Dstring& system,
                                                      DataParcel& suffixes,
                                                      DataParcel& arguments,
                                                      ConditionList& conditions) {
  return Set(DataInvolved, system, suffixes, arguments, conditions);
}

ExState DralvexApplicationAccess::SetPulseTermInvolved(const Dstring& system,
                                                       DataParcel& suffixes,
                                                       DataParcel& arguments,
                                                       ConditionList& conditions) {
  return Set(PulseInvolved, system, suffixes, arguments, conditions);
}

ExState DralvexApplicationAccess::PassThrough(Query query, const Dstring& system,
                                              DataParcel& suffixes, DataParcel& arguments,
                                              DataParcel& answer, ConditionList& conditions) {
  return measurement_.QueryOnSystem(system, queries_[query], suffixes, arguments, answer,
                                    conditions);
}

// The serial tester's steps: nothing to do on the parallel tester.
ExState DralvexApplicationAccess::SetAnalyzerSync(const Dstring&, unsigned, ConditionList&) {
  return 0;
}
ExState DralvexApplicationAccess::LockInterface(const Dstring&, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::UnlockInterface(const Dstring&, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::SetAnalyzerStopFlag(const Dstring&, unsigned, ConditionList&) {
  return 0;
}
ExState DralvexApplicationAccess::QueryAnalyzerStopFlag(const Dstring&, unsigned& value,
                                                        ConditionList&) {
  value = 0;
  return 0;
}
ExState DralvexApplicationAccess::SetGeneratorContinuous(unsigned, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::SetAnalyzerContinuous(unsigned, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::FetchControl(bool, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::SwitchErrorLocationOff(ConditionList&) { return 0; }
ExState DralvexApplicationAccess::ReserveMeasurementType(unsigned, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::ReleaseMeasurementType(unsigned, ConditionList&) { return 0; }
ExState DralvexApplicationAccess::AbortAnalyzerMeasurement(ConditionList&) { return 0; }
