// syncwait.cpp - running until the analyzers synchronise, and the first error-free terminal
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using std::chrono::milliseconds;

constexpr unsigned long kRunForSynchronisation = 4;
constexpr double kRunStopped = 3;
constexpr milliseconds kPoll{10};
constexpr milliseconds kSettle{200};
// The wait gives up after a minute of polls.
constexpr unsigned long kTimeoutSeconds = 60;
constexpr unsigned long kMaxPolls = kTimeoutSeconds * 1000 / 10;

}  // namespace

ExState SequenceParser::WaitForSynchronisation(const Dstring& handle, ConditionList& conditions) {
  const ExState started = SetRunStop(handle, kRunForSynchronisation, conditions);
  if (started != 0) return started;
  KessConfiguration* configuration = GetConfiguration();
  const Dstring clock = configuration != nullptr && configuration->GetEntryCount() > 0
                            ? configuration->GetEntryString(0, 0)
                            : Dstring();
  for (unsigned long poll = 0;; ++poll) {
    if (poll == kMaxPolls) {
      CycleRunStop(conditions);
      return ReportCondition(conditions, "SEQ_SYNCHRONISATION_TIMEOUT", kTimeoutSeconds);
    }
    sleep_(kPoll);
    double state = 0;
    const ExState read = ReadRunState(clock, state, conditions);
    if (read != 0) return read;
    if (state == kRunStopped) break;
    bool synchronised = true;
    for (const AnalyzerSyncItem& entry : analyzerSync_) {
      if (entry.participating == 0) continue;
      DataParcel value;
      const ExState answer = GetProperty(prName_Synchronized,
                                         SeqPinName(entry.group, entry.module, entry.connector),
                                         value, conditions);
      if (answer >= 2) return answer;
      double flag = 0;
      if (!FirstNumber(value, flag) || flag == 0) {
        synchronised = false;
        break;
      }
    }
    if (synchronised) break;
  }
  sleep_(kSettle);
  return CycleRunStop(conditions);
}

ExState SequenceParser::ReadRunState(const Dstring& clock, double& state,
                                     ConditionList& conditions) {
  DataParcel value;
  const ExState read = GetProperty(prNameRunState, clock, value, conditions);
  if (!FirstNumber(value, state)) state = 0;
  return read;
}

std::vector<double> FirstCountPerTerminal(const Dstring& counts) {
  std::vector<double> firsts;
  const char* at = counts.c_str();
  while (at != nullptr && *at != '\0') {
    char* end = nullptr;
    const double first = std::strtod(at, &end);
    if (end == at) break;
    firsts.push_back(first);
    // Past the comma after the first number and past the second number's comma.
    for (int comma = 0; comma < 2 && *end != '\0'; ++end)
      if (*end == ',') ++comma;
    at = end;
  }
  return firsts;
}

unsigned SequenceParser::FirstErrorFreeTerminal(const Dstring& counts) {
  const std::vector<double> firsts = FirstCountPerTerminal(counts);
  for (unsigned t = 0; t < firsts.size(); ++t)
    if (firsts[t] == 0) return t + 1;
  return 0;
}

ExState SequenceParser::FindFirstErrorFreeTerminal(unsigned port, unsigned& terminal,
                                                   ConditionList& conditions) {
  terminal = 0;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  const KessPort* found = scheme != nullptr ? scheme->PortAt(0, port) : nullptr;
  if (found == nullptr) return ReportCondition(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  DstringList pins;
  const ExState listed = scheme->GetPortBySuffix(port, pins, conditions);
  if (listed >= 2) return listed;
  Dstring channels;
  channels.sprintf("(@1:%lu)", pins.length());
  Dstring answer;
  const ExState fetched = FetchErrorCounts(port, channels, answer, conditions);
  if (fetched >= 2) return fetched;
  terminal = FirstErrorFreeTerminal(answer);
  return fetched;
}

ExState SequenceParser::FetchErrorCounts(unsigned port, const Dstring&, Dstring& answer,
                                         ConditionList& conditions) {
  // No channel list selects every terminal of the port, as "(@1:n)" does.
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (scheme == nullptr) return ReportCondition(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  DataParcel everyTerminal;
  return scheme->FetchDataPortErrorCounts(port, everyTerminal, answer, 0, conditions);
}
