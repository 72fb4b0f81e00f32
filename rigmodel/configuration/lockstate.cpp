// lockstate.cpp - the lock state of the system's clocks and the connector species
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

// Answers of :SGENeral:GLOBal:PLL:STATe?.
enum LockAnswer : unsigned long {
  kLocked = 0,
  kLocalUnlocked = 1,
  kUnknown = 4,
  kCdrUnlocked = 5,
  kDataClockUnlocked = 6,
};

constexpr unsigned long kClockFromCdr = 15;
constexpr unsigned long kPllUnknown = 4;

unsigned long NumberRead(const DataParcel& value) {
  double number = 0.0;
  return FirstNumber(value, number) ? static_cast<unsigned long>(number) : 0;
}

}  // namespace

ExState KessConfiguration::RefreshLockState(ConditionList& conditions) {
  ExState worst = 0;
  bool cdrSeen = false;
  if (GetDemuxSignal().length() != 0) {
    cdrSeen = true;
    DataParcel value;
    const ExState read = GetProperty(prNamePLLState, GetDemuxSignal(), value, conditions);
    Raise(worst, read);
    cdrPllState_ = read < 2 ? NumberRead(value) : 0;
  }
  for (unsigned g = 0; g < GetEntryCount(); ++g) {
    const Dstring signal = RowSignal(g, 0);
    DataParcel source;
    const ExState read = GetProperty(prNameR2350_CLK_GEN, signal, source, conditions);
    Raise(worst, read);
    if (read < 2 && NumberRead(source) != kClockFromCdr) continue;
    cdrSeen = true;
    int exists = 0;
    if (read >= 2 || Raise(worst, ExistProperty(prNameCdrCurrent, signal, exists, conditions)) >= 2 ||
        exists == 0)
      continue;
    DataParcel current;
    Dstring connector;
    unsigned long cg = 0, m = 0, c = 0;
    if (GetProperty(prNameCdrCurrent, signal, current, conditions) < 2 &&
        FirstText(current, connector) && PinNumbers(connector, cg, m, c)) {
      DataParcel state;
      if (GetProperty(prNameCDRState, ConnectorName(cg, m, c), state, conditions) < 2)
        cdrPllState_ = NumberRead(state);
    }
  }
  clockPllState_ = 0;
  for (unsigned g = 0; g < GetEntryCount() && clockPllState_ == 0; ++g) {
    DataParcel value;
    if (GetProperty(prNamePLLState, RowSignal(g, 0), value, conditions) < 2)
      clockPllState_ = NumberRead(value);
  }
  if (!cdrSeen) cdrPllState_ = 0;
  if (!frontEndSignalsCollected_) {
    frontEndSignalsCollected_ = true;
    for (unsigned g = 0; g < GetEntryCount() && worst < 2; ++g)
      for (unsigned m = 0; m < GetEntryData(g) && worst < 2; ++m)
        for (unsigned c = 0; c < GetConnectorCount(g, m) && worst < 2; ++c) {
          const Dstring pin = ConnectorName(g + 1, m + 1, c + 1);
          int exists = 0;
          if (Raise(worst, ExistProperty(prNameClockState, pin, exists, conditions)) < 2 &&
              exists != 0)
            frontEndClockSignals_.push_back(pin);
        }
  }
  if (!frontEndClockSignals_.empty()) {
    frontEndClockFlag_ = 0;
    for (const Dstring& signal : frontEndClockSignals_) {
      DataParcel value;
      if (GetProperty(prNameClockState, signal, value, conditions) < 2 && NumberRead(value) != 0)
        frontEndClockFlag_ = 1;
    }
  }
  return worst;
}

ExState KessConfiguration::QueryLockState(DataParcel& output, ConditionList& conditions) {
  const ExState state = RefreshLockState(conditions);
  if (state >= 2) return state;
  unsigned long answer = kLocked;
  if (cdrPllState_ != 0)
    answer = kCdrUnlocked;
  else if (clockPllState_ != 0 && clockPllState_ != kPllUnknown)
    answer = kLocalUnlocked;
  else if (frontEndClockFlag_ != 0)
    answer = kDataClockUnlocked;
  else if (clockPllState_ == kPllUnknown)
    answer = kUnknown;
  output.append(DataItem(answer));
  return state;
}

ExState KessConfiguration::SetConnectorSpecies(TransActionItem* item, ConditionList& conditions) {
  Dstring pin;
  const ExState state = ResolvePin(item->input, pin, conditions);
  if (state >= 2) return state;
  DataParcel value = item->side;
  if (value.length() > 0) value[0].ClearTag();
  return std::max(state, CallInSession(conditions, &FirmwareInterface::SetProperty,
                                       Dstring(prName_SpeciesState), pin, value));
}
