// portlistcommands.cpp - the GENeric port commands of a measurement and its used ports
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// GENeric sub codes of the port lists. The pulse twin of a data query is 9 higher.
enum PortSub : int {
  INVOLVE_PORT = 0, PORT_INVOLVED = 1, TERMINAL_INVOLVED = 3, INVOLVE_PULSE_PORT = 4,
  INVOLVE_PULSE_TERMINAL = 6, REFRESH_DATA = 14, REFRESH_PULSE = 15,
  LENGTH = 24, NAMES = 25, VALID = 26, TYPE = 27, SPECIES = 28, TERM_NUMBER = 29,
  TERM_NAMES = 30, PULSE_VALID = 35
};
constexpr int kPulseOffset = 9;
constexpr int kDataKind = 1;
constexpr int kPulseKind = 2;

}  // namespace

ExState Measurement::RefreshPortList(int kind, PortList& list, ConditionList& conditions) {
  list.Clear();
  const ExState state = ReadPortList(analyzerSystem_, kind, list, conditions);
  if (state >= 2) list.Clear();
  return state;
}

ExState Measurement::RefreshPortListByCode(int subCode, ConditionList& conditions) {
  if (subCode == REFRESH_DATA) return RefreshPortList(kDataKind, *dataPorts_, conditions);
  if (subCode == REFRESH_PULSE) return RefreshPortList(kPulseKind, *pulsePorts_, conditions);
  return 0;
}

ExState Measurement::QueryPortListValid(int subCode, DataParcel& answer,
                                        ConditionList& conditions) {
  answer.append(DataItem(0l));
  if (subCode != VALID && subCode != PULSE_VALID) return 0;
  const bool pulse = subCode == PULSE_VALID;
  PortList fresh(*this);
  const ExState state = RefreshPortList(pulse ? kPulseKind : kDataKind, fresh, conditions);
  if (state < 2 && fresh.Equals(pulse ? *pulsePorts_ : *dataPorts_))
    answer[answer.length() - 1] = DataItem(1l);
  return state;
}

ExState Measurement::ClearInvolvement(PortList& list, int stepKind, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned long i = 1; i <= list.Count(); ++i) {
    DataParcel count;
    ConditionList skipped;  // a port whose terminals cannot be counted is left out
    if (list.TermCount(i, count, skipped) >= 2) continue;
    for (unsigned long j = 1; j <= SuffixAt(count, 0); ++j) {
      DataParcel suffixes;
      suffixes.append(DataItem(analyzerSystem_));
      suffixes.append(DataItem(i));
      suffixes.append(DataItem(j));
      DataParcel notInvolved = UnsignedParcel(0);
      Raise(worst, RunBlockedStep(analyzerSystem_, suffixes, notInvolved, stepKind, conditions));
      if (worst < 2) Raise(worst, list.SetTermInvolved(i, j, 0, conditions));
    }
  }
  return worst;
}

ExState Measurement::SetUsedPorts(unsigned kind, bool electrical, bool optical, bool both,
                                  ConditionList& conditions) {
  static const char* const kKinds[] = {"electrical ports", "optical ports",
                                       "electrical and optical ports at the same time"};
  const bool allowed = (kind == 0 && electrical) || (kind == 1 && optical) || (kind == 2 && both);
  if (!allowed)
    return Refuse(conditions, "MEAS_UPORTS_INVALID", Dstring(kind <= 2 ? kKinds[kind] : ""));
  usedPortKind_ = static_cast<int>(kind);
  ExState worst = ClearInvolvement(*dataPorts_, 1, conditions);
  if (worst < 2) Raise(worst, ClearInvolvement(*pulsePorts_, 1, conditions));
  return Raise(worst, UsedPortsChanged(conditions));
}

ExState Measurement::SetPortCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                                    ConditionList& conditions) {
  // Involvement sets: 0 and 2 data, 4 and 6 pulse; a port for 0 and 4, a terminal else.
  if (subCode < INVOLVE_PORT || subCode > INVOLVE_PULSE_TERMINAL || subCode % 2 != 0)
    return RefreshPortListByCode(subCode, conditions);
  const bool pulse = subCode >= INVOLVE_PULSE_PORT;
  const int kind = pulse ? kPulseKind : kDataKind;
  PortList& list = pulse ? *pulsePorts_ : *dataPorts_;
  const ExState state =
      subCode % 4 == INVOLVE_PORT
          ? InvolvePort(analyzerSystem_, suffixes, arguments, kind, list, conditions)
          : InvolveTerminal(analyzerSystem_, suffixes, arguments, kind, list, conditions);
  if (state < 2) MarkParametersChanged();
  return state;
}

ExState Measurement::QueryPortCommand(int subCode, DataParcel& suffixes, DataParcel& answer,
                                      ConditionList& conditions) {
  const unsigned long port = SuffixAt(suffixes, 2);
  const unsigned long terminal = SuffixAt(suffixes, 3);
  // Involvement queries: 1 and 3 data, 5 and 7 pulse.
  if (subCode >= PORT_INVOLVED && subCode <= 7 && subCode % 2 == 1) {
    PortList& list = subCode <= TERMINAL_INVOLVED ? *dataPorts_ : *pulsePorts_;
    if (subCode % 4 == PORT_INVOLVED)
      return list.QueryPortInvolved(port, answer, conditions, false);
    DataParcel involved;
    const ExState state = list.QueryTermInvolved(port, terminal, involved, conditions);
    if (state < 2) answer.append(involved[0]);
    return state;
  }
  const bool pulse = subCode > TERM_NAMES + 1;
  PortList& list = pulse ? *pulsePorts_ : *dataPorts_;
  switch (pulse ? subCode - kPulseOffset : subCode) {
    case LENGTH:
      answer.append(DataItem(static_cast<unsigned long>(list.Count())));
      return 0;
    case NAMES:
      return list.PortNames(answer);
    case VALID:
      return QueryPortListValid(subCode, answer, conditions);
    case TYPE:
      return list.PortType(port, answer, conditions);
    case SPECIES:
      return list.PortSpecies(port, answer, conditions);
    case TERM_NUMBER:
      return list.TermCount(port, answer, conditions);
    case TERM_NAMES:
      return list.TermNames(port, answer, conditions);
    default:
      return 0;
  }
}
