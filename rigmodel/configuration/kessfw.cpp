// kessfw.cpp - the connector-property commands (op code 25) and their rules
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "sessions/instrument/connectorname.h"
#include "hwengine/exportednames.h"
#include "propertytables.h"
#include "parcelnumber.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessfw.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"

namespace {

constexpr int kAttributeOffset = kConnectorRowCount;  // attribute sub code = row + 105
constexpr int kLastSubCode = 2 * kConnectorRowCount - 1;
constexpr int kCableDelay = 54;
constexpr int kZeroDelay = 55;
constexpr int kMux = 53;
constexpr int kCacMode = 35;
constexpr int kOpticMeasure = 80;
constexpr unsigned long kForce = 5;
constexpr unsigned long kNoForce = 4;

Dstring PinOf(const DataParcel& input) {
  return ConnectorName(NumberAt(input, 1), NumberAt(input, 2), NumberAt(input, 3));
}

// The row's property on the pin, or on the row's sub-signal of it.
Dstring RowSignal(int row, const DataParcel& input) {
  Dstring pin = PinOf(input);
  KessAdmTransActionHdlg::AdjustPinName(row, pin, kConnectorRows[row].actions);
  return pin;
}

bool InRange(int subCode) { return subCode >= 0 && subCode <= kLastSubCode; }

ExState VerySerious(ConditionList& conditions) {
  return Refuse(conditions, "KESS_A_VERY_SERIOUS_ERROR_FROM_KESS_FW");
}

// A read of a property that the pin may lack; true when the pin has it and the value is not 0.
bool LockedBy(const char* property, const Dstring& signal, ExState& state,
              ConditionList& conditions) {
  int exists = 0;
  Raise(state, KessAdmTransActionHdlg::ExistProperty(property, signal, exists, conditions));
  if (state >= 2 || exists == 0) return false;
  DataParcel value;
  Raise(state, KessAdmTransActionHdlg::GetProperty(property, signal, value, conditions));
  double number = 0.0;
  return state < 2 && FirstNumber(value, number) && number != 0.0;
}

}  // namespace

ExState KessFw::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                           ConditionList& conditions) {
  ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (state >= 2) return state;
  SetContextFlag();
  const unsigned actions = GetPropertyActions(subCode, kConnectorTable);
  if (actions & kRequestPause) RequestPause();
  if (actions & kSequenceChanged) SetSequenceChanged();
  if (actions & kNotWhileRunning) SetContextBit();
  const Dstring pin = PinOf(input);
  Dstring property;
  if (actions & kStopStartProperty) {
    state = RequestPauseIf(GetStopStartProperty(property, subCode, kConnectorTable), pin,
                           conditions);
    if (state >= 2) return state;
  }
  if (actions & kHaltedProperty)
    state = RequireNotHalted(GetHaltedProperty(property, subCode, kConnectorTable), pin,
                             conditions);
  return state;
}

ExState KessFw::CheckAdjustmentLock(bool cable, const DataParcel& input,
                                    ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (scheme == nullptr || scheme->GetMuxMode() == 0) return 0;
  // A connector outside the model has no front end to lock; its write fails on its own.
  const unsigned long group = NumberAt(input, 1);
  const unsigned long module = NumberAt(input, 2);
  const unsigned long connector = NumberAt(input, 3);
  KessConfiguration* configuration = GetConfiguration();
  ConditionList outside;
  if (configuration == nullptr || configuration->CheckModule(group, module, outside) >= 2 ||
      configuration->CheckPinSuffix(connector, module, group, outside) >= 2)
    return 0;
  const Dstring signal = *configuration->GetConnectorName(
      static_cast<unsigned>(group - 1), static_cast<unsigned>(module - 1),
      static_cast<unsigned>(connector - 1));
  ExState state = 0;
  bool locked = LockedBy(prNameR2316A_USE_CASE, signal, state, conditions);
  if (state < 2) locked = LockedBy(prNameR2319A_USE_CASE, signal, state, conditions) || locked;
  if (state >= 2) return state;
  if (!locked) return state;
  return Refuse(conditions, "FWFW_LOCKED_PROPERTY",
                Dstring(cable ? "cable adjustments" : "zero adjustments"));
}

ExState KessFw::CheckMuxChange(const Dstring& pin, const DataParcel& value,
                               ConditionList& conditions) {
  DataParcel current;
  ExState state = GetProperty(prNameR23XX_GA_MUX_MULT, pin, current, conditions);
  if (state >= 2) return state;
  double before = 0.0;
  double after = 0.0;
  const bool known = FirstNumber(current, before) && FirstNumber(value, after);
  if (known && before == after) return state;
  DataParcel terminal;
  Raise(state, GetProperty(prName_Terminal, pin, terminal, conditions));
  if (state >= 2) return state;
  Dstring text;
  if (!FirstText(terminal, text) || text.length() == 0) return state;
  DataParcel numbers;
  SplitTerminalReference(text, numbers);
  if (numbers.length() == 3 && NumberAt(numbers, 0) == 0)
    return Refuse(conditions, "KESS_FW_MUX_MULT_CHANGE_ON_CONNECTED_DATA_PORT");
  return state;
}

ExState KessFw::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  if (!InRange(sub)) return VerySerious(conditions);
  ExState state = 0;
  if (sub == kCableDelay || sub == kZeroDelay) {
    state = CheckAdjustmentLock(sub == kCableDelay, item->input, conditions);
    if (state >= 2) return state;
  }
  if (item->side.length() == 0) item->side.append(DataItem());
  item->side[0].SetTag(Dstring(""));
  if (sub >= kAttributeOffset) {
    const int row = sub - kAttributeOffset;
    Dstring text;
    item->side[0].GetValue(text);
    return Raise(state, SetAttribute(kConnectorRows[row].property, RowSignal(row, item->input),
                                     text, conditions));
  }
  const Dstring signal = RowSignal(sub, item->input);
  if (sub == kMux) Raise(state, CheckMuxChange(signal, item->side, conditions));
  if (sub == kOpticMeasure) item->side[0] = DataItem(0ul);
  if (state >= 2) return state;
  ConditionList firmwareConditions;
  const ExState set = SetProperty(kConnectorRows[sub].property, signal, item->side,
                                  firmwareConditions);
  if (set != 0) {
    Refuse(conditions, "KESS_QUERY_COMMAND_NOT_AVAILABLE");
    Raise(state, set);
  }
  if (sub == kCacMode && state < 2)
    Raise(state, ApplyCacMode(PinOf(item->input), static_cast<int>(NumberAt(item->side, 0)),
                              conditions));
  return state;
}

ExState KessFw::CheckItem(TransActionItem* item, ConditionList& conditions) {
  if (!InRange(item->subCode)) return VerySerious(conditions);
  if (item->side.length() > 0) item->side[0].SetTag(Dstring(""));
  if (item->subCode != kCacMode) return 0;
  return ApplyCacTerminals(PinOf(item->input), static_cast<int>(NumberAt(item->side, 0)),
                           item->input[0].s(), conditions);
}

ExState KessFw::QueryCommand(int, int subCode, DataParcel& input, DataParcel& side,
                             DataParcel& output, ConditionList& conditions) {
  if (!InRange(subCode)) return VerySerious(conditions);
  if (subCode >= kAttributeOffset) {
    const int row = subCode - kAttributeOffset;
    Dstring text;
    const ExState state =
        GetAttribute(kConnectorRows[row].property, RowSignal(row, input), text, conditions);
    output.append(DataItem(text));
    return state;
  }
  const Dstring signal = RowSignal(subCode, input);
  const char* property = kConnectorRows[subCode].property;
  ConditionList firmwareConditions;
  DataParcel value;
  ExState state = 0;
  if (side.length() == 0 || side[0].ValueType() == DInullT) {
    state = GetProperty(property, signal, value, firmwareConditions);
  } else {
    const unsigned long selector = NumberAt(side, 0);
    if (selector < kNoForce)
      state = GetPropertyLimit(property, signal, static_cast<int>(selector), value,
                               firmwareConditions);
    else
      state = GetProperty(property, signal, value, firmwareConditions, selector == kForce);
  }
  if (state != 0) {
    Refuse(conditions, "KESS_QUERY_COMMAND_NOT_AVAILABLE");
    return state;
  }
  output.append(value.length() > 0 ? value[0] : DataItem());
  return state;
}

ExState KessFw::AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                              Dstring& text, ConditionList& conditions) {
  if (mode == RequestMode::SuffixRange)
    return KessAdmTransActionHdlg::AnswerRequest(mode, opCode, subCode, suffixes, text,
                                                 conditions);
  return ChangedCommandText(mode, opCode, subCode, 0, kConnectorRowCount - 1, suffixes, text,
                            conditions);
}
