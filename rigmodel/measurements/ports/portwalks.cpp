// portwalks.cpp - a measurement's walks over the terminals of a port list
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/ports/measport.h"
#include "parser/chanlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"

namespace {

using Query = ApplicationAccess::Query;

// Refuses a terminal with the token and the names of its port and of the terminal.
ExState RefuseNamingTerminal(ApplicationAccess& access, bool pulse, const Dstring& system,
                             unsigned long port, unsigned long terminal, const char* token,
                             ConditionList& conditions) {
  DataParcel portName, termName;
  AskTerminal(access, pulse ? Query::PulsePortName : Query::DataPortName, system, port, terminal,
              portName, conditions);
  AskTerminal(access, pulse ? Query::PulseTermName : Query::DataTermName, system, port, terminal,
              termName, conditions);
  return ReportCondition(conditions, token, TextOf(portName), TextOf(termName));
}

}  // namespace

DataParcel Suffixes(const Dstring& system, std::initializer_list<unsigned long> numbers) {
  DataParcel suffixes;
  suffixes.append(DataItem(system));
  for (unsigned long number : numbers) suffixes.append(DataItem(number));
  return suffixes;
}

Dstring TextOf(const DataParcel& answer) {
  Dstring text;
  FirstText(answer, text);
  return text;
}

double NumberIn(const DataParcel& answer, unsigned long index) {
  double number = 0.0;
  return NumberAt(answer, index, number) ? number : 0.0;
}

ExState AskTerminal(ApplicationAccess& access, int query, const Dstring& system,
                    unsigned long port, unsigned long terminal, DataParcel& answer,
                    ConditionList& conditions) {
  DataParcel suffixes = Suffixes(system, {port, terminal});
  DataParcel arguments;
  answer.length(0);
  return access.PassThrough(static_cast<Query>(query), system, suffixes, arguments, answer,
                            conditions);
}

bool IsOutputPort(const PortList& list, unsigned long port) {
  return list.PortTypeText(port) == "OUTPUT_PORT";
}

ExState Measurement::WriteInvolvement(const Dstring& system, PortList& list,
                                      ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned long i = 1; i <= list.Count() && worst < 2; ++i) {
    DataParcel count;
    worst = std::max(worst, list.TermCount(i, count, conditions));
    for (unsigned long j = 1; j <= SuffixAt(count, 0) && worst < 2; ++j) {
      DataParcel value;
      worst = std::max(worst, list.QueryTermInvolved(i, j, value, conditions));
      if (worst >= 2) break;
      DataParcel suffixes = Suffixes(system, {i, j});
      worst = std::max(worst, BeginSystemTransaction(system, conditions));
      if (worst >= 2) break;
      worst = std::max(worst, access_->SetDataTermInvolved(system, suffixes, value, conditions));
      worst = std::max(worst, EndSystemTransaction(system, conditions));
    }
  }
  return worst;
}

ExState Measurement::ReadBitPeriod(const Dstring& system, PortList& list,
                                   bool includeUninvolved, double& period,
                                   ConditionList& conditions) {
  period = 0.0;
  DataParcel suffixes = Suffixes(system, {});
  DataParcel arguments, answer;
  ExState worst =
      access_->PassThrough(ApplicationAccess::SystemPeriod, system, suffixes, arguments, answer,
                           conditions);
  if (worst < 2) period = NumberIn(answer);
  for (unsigned long i = 1; i <= list.Count(); ++i) {
    if (!IsOutputPort(list, i)) continue;
    const MeasPort& port = *list.PortAt(i);
    for (unsigned long j = 1; j <= port.TermCount(); ++j) {
      if (!port.IsTermConnected(j)) continue;
      if (!includeUninvolved && port.TermAt(j)->involved.load() == 0) continue;
      DataParcel mux;
      const ExState state =
          AskTerminal(*access_, Query::DataPortMux, system, i, j, mux, conditions);
      worst = std::max(worst, state);
      const double ratio = static_cast<float>(NumberIn(mux));
      if (state < 2 && ratio != 0.0) period /= ratio;
      return worst;
    }
  }
  return worst;
}

ExState Measurement::CheckPortFrequencies(const Dstring& system, PortList& list, int kind,
                                          ConditionList& conditions) {
  const bool pulse = kind == 2;
  bool haveFirst = false;
  double first = 0.0;
  return WalkInvolvedOutputTerms(list, conditions, [&](unsigned long i, unsigned long j,
                                                       bool&) -> ExState {
    DataParcel mux;
    const ExState state = AskTerminal(*access_, pulse ? Query::PulsePortMux : Query::DataPortMux,
                                      system, i, j, mux, conditions);
    if (state >= 2) return state;
    const double ratio = NumberIn(mux);
    if (!haveFirst) {
      haveFirst = true;
      first = ratio;
      return state;
    }
    if (ratio == first) return state;
    return RefuseNamingTerminal(*access_, pulse, system, i, j,
                                "MEAS_INCONSISTENCY_FREQUENCY_AT_PORTS", conditions);
  });
}

ExState Measurement::CheckSweepDelays(const Dstring& system, PortList& list,
                                      ConditionList& conditions) {
  const bool serialTester = IsLumiFirmwareProcess() != 0;
  return WalkInvolvedOutputTerms(list, conditions, [&](unsigned long i, unsigned long j,
                                                       bool&) -> ExState {
    DataParcel answer;
    const ExState state = AskTerminal(*access_, Query::DataTermSweepAvailable, system, i, j,
                                      answer, conditions);
    if (state >= 2 || NumberIn(answer) == 0.0) return state;
    if (AskTerminal(*access_, Query::DataTermSweepDelay, system, i, j, answer, conditions) >= 2)
      return ReportCondition(conditions, "MEAS_FW_SWEEP_DEL_NOT_AVAILABLE", i, j);
    if (!serialTester && NumberIn(answer) != 0.0)
      return ReportCondition(conditions, "MEAS_FW_SWEEP_DEL_NOT_ZERO", i, j);
    return state;
  });
}

ExState Measurement::SetSweepDelays(const Dstring& system, PortList& list, double delay,
                                    ConditionList& conditions) {
  return WalkInvolvedOutputTerms(list, conditions, [&](unsigned long i, unsigned long j,
                                                       bool&) -> ExState {
    DataParcel available;
    ExState state = AskTerminal(*access_, Query::DataTermSweepAvailable, system, i, j,
                                available, conditions);
    if (state >= 2) return state;
    if (NumberIn(available) == 0.0)
      return ReportCondition(conditions, "MEAS_FW_SWEEP_DEL_NOT_AVAILABLE", i, j);
    state = std::max(state, BeginSystemTransaction(system, conditions));
    if (state >= 2) return state;
    DataParcel suffixes = Suffixes(system, {i, j});
    state = std::max(state, access_->SetTermSweepDelay(system, suffixes, conditions, delay));
    return std::max(state, EndSystemTransaction(system, conditions));
  });
}

ExState Measurement::CheckInvolvedTerminals(PortList& list, ConditionList& conditions) {
  if (list.ConnectedTermCount() == 0) return Refuse(conditions, "MEAS_NO_TERMINALS_CONNECTED");
  if (list.InvolvedTermCount() == 0) return Refuse(conditions, "MEAS_NO_TERMINALS_INVOLVED");
  return 0;
}

ExState Measurement::ReadFirstThreshold(const Dstring& system, PortList& list,
                                        bool includeUninvolved, double& threshold, bool& found,
                                        ConditionList& conditions) {
  threshold = 0.0;
  found = false;
  const int used = UsedPortKind();
  if (used != 0 && used != 1) return 0;
  ExState worst = 0;
  for (unsigned long i = 1; i <= list.Count() && !found; ++i) {
    const MeasPort& port = *list.PortAt(i);
    if (port.species != static_cast<unsigned>(used) || !IsOutputPort(list, i)) continue;
    for (unsigned long j = 1; j <= port.TermCount(); ++j) {
      if (!port.IsTermConnected(j)) continue;
      if (!includeUninvolved && port.TermAt(j)->involved.load() == 0) continue;
      DataParcel answer;
      const ExState state =
          AskTerminal(*access_, Query::DataTermThreshold, system, i, j, answer, conditions);
      worst = std::max(worst, state);
      if (state < 2) {
        threshold = static_cast<float>(NumberIn(answer));
        found = true;
      }
      break;
    }
  }
  return worst;
}

ExState Measurement::TryThresholds(const Dstring& system, PortList& list, double first,
                                   double second, bool relative, ConditionList& conditions) {
  DataParcel ports, terminals, present;
  ExState worst = ReadInvolvedThresholds(system, list, ports, terminals, present, conditions);
  if (worst >= 2) return worst;
  auto write = [&](double value) {
    DataParcel values;
    if (!relative) {
      values.append(DataItem(static_cast<float>(value)));
      return WriteThresholds(system, ports, terminals, values, true, conditions);
    }
    for (unsigned long k = 0; k < present.length(); ++k)
      values.append(DataItem(static_cast<float>(NumberIn(present, k) + value)));
    return WriteThresholds(system, ports, terminals, values, false, conditions);
  };
  worst = std::max(worst, write(first));
  if (worst < 2) worst = std::max(worst, write(second));
  return std::max(worst, WriteThresholds(system, ports, terminals, present, false, conditions));
}

ExState Measurement::CheckFrontEndModeForEye(const Dstring& system, PortList& list,
                                             ConditionList& conditions) {
  if (UsedPortKind() == 1) return 0;
  return WalkInvolvedOutputTerms(list, conditions, [&](unsigned long i, unsigned long j,
                                                       bool& stop) -> ExState {
    if (i == 1 && list.IsFourChannel(1)) return 0;
    DataParcel arguments;
    DataParcel pin = Suffixes(system, {});
    Dstring pinText;
    list.TermPin(i, j, pin, pinText);
    DataParcel decision;
    ExState state = access_->PassThrough(Query::DecisionThreshold, system, pin, arguments,
                                         decision, conditions);
    if (state >= 2) return state;
    if (TextOf(decision) == "YES") {
      stop = true;
      return state;
    }
    for (const Query query : {Query::DataTermInputMode, Query::DataTermInputType}) {
      DataParcel answer;
      state = std::max(state, AskTerminal(*access_, query, system, i, j, answer, conditions));
      if (state >= 2) return state;
      const double mode = NumberIn(answer);
      if (mode == 1.0 || mode == 2.0) return state;
    }
    return RefuseNamingTerminal(*access_, false, system, i, j,
                                "MEAS_WRONG_FRONT_END_MODE_FOR_EYE_DIAGRAM", conditions);
  });
}

ExState Measurement::ReadSyncAlignment(const Dstring& system, PortList& list,
                                       ConditionList& conditions) {
  DataParcel suffixes = Suffixes(system, {});
  DataParcel arguments, answer;
  const ExState state = access_->PassThrough(Query::SyncAlignmentList, system, suffixes,
                                             arguments, answer, conditions);
  const Dstring text = TextOf(answer);
  if (state >= 2 || text.length() == 0) return state;
  ChanList channels;
  ConditionList ignored;
  if (channels.Expression(text, ignored) < 2) list.SelectOutputTerms(channels);
  return state;
}

ExState Measurement::QueryAllOutputTermsInSync(const Dstring& system, bool& inSync,
                                               ConditionList& conditions) {
  inSync = true;
  PortList& list = DataPorts();
  return WalkInvolvedOutputTerms(list, conditions, [&](unsigned long i, unsigned long j,
                                                       bool& stop) -> ExState {
    int selected = 0;
    ExState state = list.QueryTermSelected(i, j, selected, conditions);
    if (state >= 2 || selected == 0) return state;
    DataParcel answer;
    state = std::max(state, AskTerminal(*access_, Query::DataTermSync, system, i, j, answer,
                                        conditions));
    if (state < 2 && NumberIn(answer) == 0.0) {
      inSync = false;
      stop = true;
    }
    return state;
  });
}
