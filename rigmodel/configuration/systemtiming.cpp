// systemtiming.cpp - system period, frequency, trigger, arm, clock and probe settings (op 28)
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "parcelnumber.h"
#include "propertytables.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

constexpr int kFirstValueSet = 12;
constexpr int kLastValueSet = 46;
constexpr int kFirstAttributeSet = 48;
constexpr int kLastAttributeSet = 76;
// Value queries run from 62 to 96, attribute queries from 98 to 132.
constexpr int kFirstValueQuery = 62;
constexpr int kFirstAttributeQuery = 98;

constexpr int kPeriodSet = 12;
constexpr int kFrequencySet = 13;
constexpr int kReferenceDetectSet = 26;
constexpr int kMeasureSet = 27;
constexpr int kMeasureDirectSet = 28;
constexpr int kMultiplierSet = 29;
constexpr int kDividerSet = 46;
constexpr int kDividerAttributeSet = 76;
constexpr int kDividerRow = 34;
constexpr int kDetectQuery = 80;

// Indexes of the trigger source list: EXTernal and EXTDirect.
constexpr unsigned long kClockSourceExternal = 6;
constexpr unsigned long kClockSourceDirect = 14;
// The read-from-module selector of a value query (FORCe).
constexpr unsigned long kForcedRead = 5;
constexpr unsigned long kLowMaximum = 3;

const char* const kPolynomials[] = {"2^5-1",  "2^6-1",  "2^7-1",  "2^8-1",  "2^9-1",
                                    "2^10-1", "2^11-1", "2^12-1", "2^13-1", "2^14-1",
                                    "2^15-1", "2^23-1", "2^31-1"};

bool IsSystemSet(int sub) { return sub >= kFirstValueSet && sub <= kLastValueSet; }
bool IsAttributeSet(int sub) { return sub >= kFirstAttributeSet && sub <= kLastAttributeSet; }

struct SystemRow {
  Dstring property;
  unsigned actions = 0;
  int kind = 0;
};

SystemRow RowOf(int row) {
  SystemRow entry;
  KessAdmTransActionHdlg::GetPropertyRow(entry.property, row, kSystemTable, entry.actions,
                                         entry.kind);
  return entry;
}

DataItem Tagged(const Dstring& text) {
  DataItem item(text);
  item.SetTag(Dstring("U"));
  return item;
}

}  // namespace

bool KessConfiguration::IsSystemSetting(int subCode) {
  return IsSystemSet(subCode) || IsAttributeSet(subCode);
}

void KessConfiguration::RaiseSystemSetFlags(int subCode) {
  if (!IsSystemSet(subCode)) return;
  const unsigned actions = GetPropertyActions(subCode - kFirstValueSet, kSystemTable);
  if (actions & kRequestPause) RequestPause();
  if (actions & kSequenceChanged) SetSequenceChanged();
  if (subCode == 14 || subCode == 17 || subCode == 19 || subCode == 38) SetContextBit();
}

ExState KessConfiguration::ClockGroupOf(const DataParcel& node, unsigned& group,
                                        ConditionList& conditions) const {
  group = 0;
  if (node.length() != 2) return 0;
  const unsigned long number = NumberAt(node, 1);
  if (number < 1 || number > GetEntryCount())
    return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  group = static_cast<unsigned>(number - 1);
  return 0;
}

Dstring KessConfiguration::RowSignal(unsigned group, int kind) {
  if (group >= GetEntryCount() || kind < 0 || static_cast<unsigned>(kind) >= GetSignalCount(group))
    return Dstring();
  return GetEntryString(group, static_cast<unsigned>(kind));
}

ExState KessConfiguration::ExecuteSystemSetting(TransActionItem* item,
                                                ConditionList& conditions) {
  const int sub = item->subCode;
  unsigned group = 0;
  if (ClockGroupOf(item->input, group, conditions) >= 2) return 2;
  if (item->side.length() > 0) item->side[0].ClearTag();
  if (IsAttributeSet(sub)) {
    const SystemRow row = RowOf(sub == kDividerAttributeSet ? kDividerRow : sub - kFirstAttributeSet);
    Dstring text;
    if (item->side.length() > 0) item->side[0].GetValue(text);
    return SetAttribute(row.property, RowSignal(group, row.kind), text, conditions);
  }
  const SystemRow row = RowOf(sub - kFirstValueSet);
  const Dstring signal = RowSignal(group, row.kind);
  if (sub == kMeasureSet && GetDemuxSignal().length() != 0) {
    DataParcel input;
    double on = 1.0;
    const ExState state = GetProperty(prNameR2313A_17A_EXTCLKINPUT, GetDemuxSignal(), input,
                                      conditions);
    if (state < 2 && FirstNumber(input, on) && on == 0.0)
      return Refuse(conditions, "KESS_MEASURE_PROHIBITED_WHEN_R2317_IN_CDR_MODE");
  }
  ExState worst = SetProperty(row.property, signal, item->side, conditions);
  if (sub == kReferenceDetectSet) RequestClockReferenceDetect();
  if (sub == kMeasureSet || sub == kMeasureDirectSet || sub == kMultiplierSet ||
      sub == kDividerSet)
    RequestClockFromInput();
  if (sub == kMeasureSet || sub == kMeasureDirectSet) {
    DataParcel source = UnsignedParcel(sub == kMeasureSet ? kClockSourceExternal
                                                          : kClockSourceDirect);
    Raise(worst, SetProperty(prNameR2350_CLK_GEN, signal, source, conditions));
  }
  return worst;
}

// Once the firmware accepted a new system period the sequence parser checks the analyzer
// settings that depend on it. A frequency that is not positive gives no period.
ExState KessConfiguration::CheckSystemSetting(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  SequenceParser* sequenceParser = GetSequenceParser();
  if (sequenceParser == nullptr) return 0;
  double value = 0.0;
  if (sub == kPeriodSet || sub == kFrequencySet) {
    if (!FirstNumber(item->side, value)) return 0;
    if (sub == kFrequencySet && (!(value > 0.0) || !std::isfinite(1.0 / value))) return 0;
    sequenceParser->RecheckAnalyzerSettings();
    return 0;
  }
  if (sub == kMeasureSet || sub == kMeasureDirectSet) {
    DataParcel period;
    const ExState state =
        GetProperty(prNameR23XX_SYS_PERIOD, RowSignal(0, 0), period, conditions);
    if (state < 2 && FirstNumber(period, value)) sequenceParser->RecheckAnalyzerSettings();
    return state;
  }
  return 0;
}

ExState KessConfiguration::QuerySystemSetting(int subCode, DataParcel& input, DataParcel& side,
                                              DataParcel& output, ConditionList& conditions) {
  unsigned group = 0;
  if (ClockGroupOf(input, group, conditions) >= 2) return 2;
  if (subCode >= kFirstAttributeQuery) {
    const SystemRow row = RowOf(subCode - kFirstAttributeQuery);
    Dstring text;
    const ExState state = GetAttribute(row.property, RowSignal(group, row.kind), text, conditions);
    if (state < 2) output[0] = DataItem(text);
    return state;
  }
  const SystemRow row = RowOf(subCode - kFirstValueQuery);
  const Dstring signal = RowSignal(group, row.kind);
  if (subCode == kDetectQuery) {
    DataItem answer;
    const ExState state = DetectClockFrequency(row.property, group, row.kind, answer, conditions);
    if (state < 2) output.append(answer);
    return state;
  }
  DataParcel value;
  ExState state = 0;
  unsigned long selector = 0;
  if (side.length() > 0 && side[0].GetValue(selector) == 0 && selector <= kLowMaximum)
    state = GetPropertyLimit(row.property, signal, static_cast<int>(selector), value, conditions);
  else
    state = GetProperty(row.property, signal, value, conditions,
                        side.length() > 0 && selector == kForcedRead ? 1 : 0);
  if (state < 2)
    for (unsigned long k = 0; k < value.length(); ++k) output.append(value[k]);
  return state;
}

ExState KessConfiguration::DetectClockFrequency(const Dstring& property, unsigned group,
                                                int signalIndex, DataItem& answer,
                                                ConditionList& conditions) {
  if (GetRunning() != 0) return Refuse(conditions, "KESS_AUTO_DETECT_NOT_POSSIBLE_IN_RUN_STATE");
  DataParcel value;
  const ExState state = GetProperty(property, RowSignal(group, signalIndex), value, conditions);
  if (state >= 2) return state;
  double frequency = 0.0;
  if (value.length() == 0 || value[0].ValueType() != DIdoubleT || value[0].GetValue(frequency) != 0 ||
      frequency == 0.0)
    return Refuse(conditions, "KESS_NO_SIGNAL_FOUND_AT_CLK_IN");
  answer = value[0];
  return state;
}

ExState KessConfiguration::QueryPrbsRange(DataParcel& side, DataParcel& output,
                                          ConditionList& conditions) {
  DataParcel info;
  const ExState state = GetSystemInfo(1, info, conditions);
  if (state >= 2) return state;
  double first = 0.0;
  unsigned count = FirstNumber(info, first) && first != 0.0 ? 13 : 11;
  unsigned long selector = 0;
  if (side.length() == 1 && side[0].GetValue(selector) == 0 && selector == 1) count = 11;
  Dstring text("(");
  for (unsigned k = 0; k < count; ++k) {
    if (k != 0) text += ",";
    text += "\"";
    text += kPolynomials[k];
    text += "\"";
  }
  text += ")";
  output[0] = Tagged(text);
  return state;
}

ExState KessConfiguration::QueryArmSources(DataParcel& output, ConditionList& conditions) {
  DataParcel info;
  const ExState state = GetSystemInfo(0, info, conditions);
  if (state >= 2) return state;
  double first = 0.0;
  output[0] = Tagged(FirstNumber(info, first) && first != 0.0 ? "IMM,STAR" : "IMM,GAT,STAR,STOP");
  return state;
}

ExState KessConfiguration::QueryCdrList(DataParcel& output, ConditionList& conditions) {
  return GetProperty(prNameCdrList, RowSignal(0, 3), output, conditions);
}

ExState KessConfiguration::RunStateChanged(int& changed, ConditionList& conditions) {
  changed = 0;
  if (GetRunning() == 0) return 0;
  DataParcel value;
  const ExState state = GetProperty(prNameRunState, RowSignal(0, 0), value, conditions);
  if (state >= 2) return state;
  double number = 0.0;
  if (FirstNumber(value, number) && static_cast<unsigned long>(number) != lastRunState_) {
    changed = 1;
    lastRunState_ = static_cast<unsigned long>(number);
  }
  return state;
}

ExState KessConfiguration::QuerySystemSwitch(int subCode, DataParcel& output,
                                             ConditionList& conditions) {
  switch (subCode) {
    case 54: {
      int check = 0;
      const ExState state = CallInSession(conditions, &FirmwareInterface::GetFrequencyCheck, check);
      if (state < 2) output.append(DataItem(static_cast<unsigned long>(check != 0 ? 1 : 0)));
      return state;
    }
    case 55:
      output.append(DataItem(static_cast<unsigned long>(GetRunning() != 0 ? 1 : 0)));
      return 0;
    default:
      return GetProperty(prNameRunState, RowSignal(0, 0), output, conditions);
  }
}
