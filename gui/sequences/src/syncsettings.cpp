// syncsettings.cpp - the synchronisation and rewiring settings read from and sent to the instrument
#include "sequences/syncsettings.h"

#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "sequences/cutils.h"

namespace {

// Reads the synchronisation and rewiring settings from the instrument one query at a time and
// sends them back the same way. The tables translate between the instrument's words and the
// numbers in SyncSettings, and serve both directions; each ends with a null text. LoadSyncSettings
// and DownloadSyncSettings go through the settings in the same order and stop at the first
// failure, so what was done before it stays done.
const CStringList::STRING_LIST kSyncModes[] = {{0, "BSYN"}, {1, "FBSY"}, {2, "DAL"}, {0, nullptr}};
// The numbers run against the exponent: 0 is 1.0E-4 and 5 is 1.0E-9, so the row order must not be
// taken for the value.
const CStringList::STRING_LIST kThresholds[] = {{5, "1.0E-9"}, {4, "1.0E-8"}, {3, "1.0E-7"}, {2, "1.0E-6"},
                                                {1, "1.0E-5"}, {0, "1.0E-4"}, {0, nullptr}};
const CStringList::STRING_LIST kAccuracies[] = {{0, "1.0E-2"}, {1, "2.0E-2"}, {2, "5.0E-2"},
                                                {3, "1.0E-1"}, {4, "2.0E-1"}, {0, nullptr}};
const CStringList::STRING_LIST kStrategies[] = {{0, "AUTO"}, {1, "TRO"}, {2, "TDET"}, {0, nullptr}};

// One query; the answer in value.
int Ask(const char* command, Dstring& value, ConditionList& conditions) {
  // CUtils::Call takes the argument of a setting in the same string that receives an answer, so it
  // is emptied before a query.
  value = "";
  return CUtils::Call(command, value, conditions);
}

int AskChoice(const char* command, const CStringList::STRING_LIST* table, int& field, ConditionList& conditions) {
  Dstring value;
  if (int result = Ask(command, value, conditions)) return result;
  // The field is written only after a successful query; on failure it keeps its earlier value.
  field = static_cast<int>(CStringList(table).String2Int(value.c_str()));
  return 0;
}

int AskFlag(const char* command, const char* on, int& field, ConditionList& conditions) {
  Dstring value;
  if (int result = Ask(command, value, conditions)) return result;
  // The comparison is exact, so any answer other than the expected word counts as off.
  field = value == on ? 1 : 0;
  return 0;
}

int AskCount(const char* command, unsigned& field, ConditionList& conditions) {
  Dstring value;
  if (int result = Ask(command, value, conditions)) return result;
  // Text that does not start with a number gives 0, which for the stage count means that no stage
  // is queried.
  field = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
  return 0;
}

int Set(const char* command, const char* text, ConditionList& conditions) {
  // A null text from the table lookup is sent as an empty argument.
  Dstring value(text != nullptr ? text : "");
  return CUtils::Call(command, value, conditions);
}

int SetCount(const char* command, unsigned count, ConditionList& conditions) {
  Dstring value;
  value.sprintf("%u", count);
  return CUtils::Call(command, value, conditions);
}

}  // namespace

// After a failure the structure holds a mixture: fields before the failing query are new, those
// after it are as they were.
int LoadSyncSettings(SyncSettings& s, ConditionList& conditions) {
  if (int r = AskChoice(":SGEN:GLOB:SYNC:SMOD?", kSyncModes, s.syncMode, conditions)) return r;
  if (int r = AskFlag(":SGEN:GLOB:SYNC:APA?", "TRUE", s.withAutoPhaseAlignment, conditions)) return r;
  if (int r = AskChoice(":SGEN:GLOB:SYNC:BERT?", kThresholds, s.bitErrorRateThreshold, conditions)) return r;
  if (int r = AskChoice(":SGEN:GLOB:SYNC:PACC?", kAccuracies, s.phaseAccuracy, conditions)) return r;
  if (int r = AskFlag(":SGEN:GLOB:SYNC:APS?", "TRUE", s.autoPolaritySelect, conditions)) return r;
  if (int r = AskFlag(":SGEN:GLOB:SYNC:REW?", "ON", s.deMuxRewiringState, conditions)) return r;
  if (int r = AskChoice(":SGEN:GLOB:SYNC:RMOD?", kStrategies, s.deMuxRewiringStrategy, conditions)) return r;
  if (int r = AskFlag(":SGEN:GLOB:SYNC:RCH?", "ON", s.deMuxRewiringVerify, conditions)) return r;
  // Has to be read before the outputs, because it sets how many stages are asked for.
  if (int r = AskCount(":SGEN:PDATA:DMUX:STAG?", s.deMuxStages, conditions)) return r;
  // Stages count from 1 and the array from 0: STAG3 fills index 2. The second bound keeps the
  // index inside the array when the instrument reports more stages than it holds; deMuxStages
  // itself keeps the reported number.
  for (unsigned k = 1; k <= s.deMuxStages && k <= SyncSettings::kMaxStages; ++k) {
    Dstring command;
    command.sprintf(":SGEN:PDATA:DMUX:STAG%u:OUT?", k);
    if (int r = AskCount(command.c_str(), s.deMuxOutputsPerStage[k - 1], conditions)) return r;
  }
  return 0;
}

// There is no rollback: settings sent before a failure remain in force on the instrument.
int DownloadSyncSettings(const SyncSettings& s, ConditionList& conditions) {
  if (int r = Set(":SGEN:GLOB:SYNC:SMOD", CStringList(kSyncModes).Int2String(s.syncMode), conditions)) return r;
  // Only the value 1 switches a flag on; any other number is sent as off.
  if (int r = Set(":SGEN:GLOB:SYNC:APA", s.withAutoPhaseAlignment == 1 ? "TRUE" : "FALS", conditions)) return r;
  if (int r = Set(":SGEN:GLOB:SYNC:BERT", CStringList(kThresholds).Int2String(s.bitErrorRateThreshold), conditions))
    return r;
  if (int r = Set(":SGEN:GLOB:SYNC:PACC", CStringList(kAccuracies).Int2String(s.phaseAccuracy), conditions)) return r;
  if (int r = Set(":SGEN:GLOB:SYNC:APS", s.autoPolaritySelect == 1 ? "TRUE" : "FALS", conditions)) return r;
  if (int r = Set(":SGEN:GLOB:SYNC:REW", s.deMuxRewiringState == 1 ? "ON" : "OFF", conditions)) return r;
  if (int r = Set(":SGEN:GLOB:SYNC:RMOD", CStringList(kStrategies).Int2String(s.deMuxRewiringStrategy), conditions))
    return r;
  if (int r = Set(":SGEN:GLOB:SYNC:RCH", s.deMuxRewiringVerify == 1 ? "ON" : "OFF", conditions)) return r;
  // The stage count goes out ahead of the outputs of the single stages, as in loading.
  if (int r = SetCount(":SGEN:PDATA:DMUX:STAG", s.deMuxStages, conditions)) return r;
  for (unsigned k = 1; k <= s.deMuxStages && k <= SyncSettings::kMaxStages; ++k) {
    Dstring command;
    command.sprintf(":SGEN:PDATA:DMUX:STAG%u:OUT", k);
    if (int r = SetCount(command.c_str(), s.deMuxOutputsPerStage[k - 1], conditions)) return r;
  }
  return 0;
}

// A return of 0 can mean a failed query or a listed model, and only result tells the two apart.
unsigned IsAutoPolaritySelectAvailable(int& result, ConditionList& conditions) {
  static const char* const kWithout[] = {"R2319A", "R2310A", "R2310B", "R2314A", "R2317A", "R2317B"};
  Dstring answer;
  result = CUtils::Call(":CINF? SHOR", answer, conditions);
  if (result != 0) return 0;
  for (const char* model : kWithout) {
    // The model may stand anywhere in the answer, so a single listed one is enough to rule the
    // function out.
    if (std::strstr(answer.c_str(), model) != nullptr) return 0;
  }
  return 1;
}
