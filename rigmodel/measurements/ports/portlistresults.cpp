// portlistresults.cpp - terminal results by port suffix, time alignment and pass verdicts
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/mutexhold.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr int kPortPassed = 24;

}  // namespace

ExState PortList::DataPointCount(unsigned long port, unsigned long terminal, Mutex& lock,
                                 DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->DataPointCount(kind.load(), terminal, lock, out, conditions);
}

ExState PortList::AppendData(unsigned long port, unsigned long terminal, Mutex& lock,
                             const DataParcel& values, ConditionList& conditions) {
  MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  const ExState state = found->AppendData(terminal, lock, values, conditions);
  // Taken again so that no fetch sees the offsets half set or the data change under the walk.
  MutexHold hold(lock);
  if (found->alignState.load() == 3 && found->AllTermsHaveData(0)) {
    found->AlignOffsets(alignmentPeriod.load());
    found->SetReleased(0, 1);
    found->alignState = 1;
  }
  return state;
}

ExState PortList::AppendMaskData(unsigned long port, unsigned long terminal, Mutex& lock,
                                 double maxRatio, int errorLimitOn, double maxErrors,
                                 const DataParcel& values, ConditionList& conditions) {
  MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2
                          : found->AppendMaskData(terminal, lock, maxRatio, errorLimitOn,
                                                  maxErrors, values, conditions);
}

ExState PortList::FetchData(unsigned long port, unsigned long terminal, unsigned long maxPoints,
                            Mutex& lock, int running, DataParcel& out, ConditionList& conditions,
                            bool relative) {
  MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2
                          : found->FetchData(terminal, kind.load(), maxPoints, lock, running, out,
                                             conditions, relative);
}

void PortList::EvaluatePass(int pointCount, bool& allPass) {
  allPass = true;
  for (const auto& port : ports_)
    if (port->TermCount() != 0 && !port->EvaluatePass(pointCount)) allPass = false;
}

ExState PortList::QueryPass(int subCode, DataParcel& suffixes, DataParcel& params,
                            int pointCount, DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(SuffixAt(suffixes, 2), conditions);
  if (found == nullptr) return 2;
  if (subCode != kPortPassed)
    return found->QueryTermPass(subCode, SuffixAt(suffixes, 3), params, pointCount, out,
                                conditions);
  const int verdict = found->pass.load();
  if (verdict == 2) return Refuse(conditions, "MEAS_PASS_FAIL_UNKNOWN");
  out.append(DataItem(static_cast<long>(verdict)));
  return 0;
}

ExState PortList::QueryMeasurementPossible(Measurement& measurement, const Dstring& system,
                                           unsigned long port, unsigned long terminal,
                                           DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  const MeasTerm* term = found->TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_TERM_SUFFIX");
  if (term->connectedTo.length() == 0) return Refuse(conditions, "KESS_TERMINAL_NOT_CONNECTED");
  DataParcel suffixes;
  suffixes.append(DataItem(Dstring(system)));
  suffixes.append(DataItem(port));
  suffixes.append(DataItem(terminal));
  DataParcel arguments;
  DataParcel answer;
  const ExState state = measurement.Access().PassThrough(
      ApplicationAccess::DataTermModuleType, system, suffixes, arguments, answer, conditions);
  if (state >= 2) return state;
  // The instrument answers the type as quoted text, the serial tester as a number.
  unsigned long type = 0;
  if (!UnsignedAt(answer, 0, type))
    return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  out[0] = DataItem(type & 1ul);
  return state;
}

void PortList::SetAlignment(bool off) {
  for (const auto& port : ports_) {
    if (!(port->type == "OUTPUT_PORT")) continue;
    if (off) {
      port->alignState = 0;
    } else {
      port->SetReleased(0, 0);
      port->alignState = 3;
    }
  }
}
