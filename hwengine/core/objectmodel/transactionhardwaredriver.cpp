// transactionhardwaredriver.cpp - table-driven driver: linking its rows and the framed register writes
#include "hwengine/objectmodel/transactionhardwaredriver.h"

#include <algorithm>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "core/objectmodel/registervalue.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"

namespace {

constexpr unsigned long kGroupRegister = 120;
constexpr int kWritePhase = 5;

// Room for four pins of every per-pin row and one entry of every other row.
std::size_t EntryCapacity(const TransactionParameterRow* table) {
  std::size_t capacity = 0;
  for (const TransactionParameterRow* row = table; row != nullptr && row->name != nullptr; ++row)
    capacity += (row->flags & kRowPerPin) != 0 ? 4 : 1;
  return std::max<std::size_t>(capacity, 1);
}

int Flag(const TransactionParameterRow& row, int flag) { return (row.flags & flag) != 0 ? 1 : 0; }

}  // namespace

bool TransactionHardwareDriver::SingleParameter::IsToBeWritten() const {
  const int state = property_->GetValueState();
  return state == kStateChanged || (state == kStateReset && notOnReset_ == 0);
}

TransactionHardwareDriver::TransactionHardwareDriver(const TransactionParameterRow* table)
    : table_(table), parameters_(EntryCapacity(table)) {}

TransactionHardwareDriver::~TransactionHardwareDriver() { parameters_.clearAndDestroy(); }

const TransactionHardwareDriver::SingleParameter* TransactionHardwareDriver::GetParameter(
    unsigned long i) const {
  return i < parameters_.entries() ? static_cast<const SingleParameter*>(parameters_[i]) : nullptr;
}

ExState TransactionHardwareDriver::Link(ConditionList& conditions) {
  if (GetAnchorCount() == 0) return StartupError(conditions, kDeepFailure);
  bool perPin = false;
  for (const TransactionParameterRow* row = table_; row != nullptr && row->name != nullptr; ++row) {
    perPin = perPin || Flag(*row, kRowPerPin) != 0;
    if (AddRow(*row, conditions) >= 2) return 2;
  }
  return perPin ? TakeOverPerPinRows(conditions) : 0;
}

ExState TransactionHardwareDriver::AddRow(const TransactionParameterRow& row,
                                          ConditionList& conditions) {
  const Dstring name(row.name);
  const int noPinSelection = Flag(row, kRowNoPinSelection);
  const int link = Flag(row, kRowLink);
  const int notOnReset = Flag(row, kRowNotOnReset);
  if (Flag(row, kRowOptional) != 0) {
    AddOptionalParameterRow(row.reg, name, noPinSelection, link, notOnReset);
    return 0;
  }
  return AddParameterRow(row.reg, name, noPinSelection, link, notOnReset, conditions);
}

ExState TransactionHardwareDriver::TakeOverPerPinRows(ConditionList& conditions) {
  RWOrdered pins;
  if (const ExState collected = CollectPins(pins, conditions); collected >= 2) return collected;
  System* system = GetSystem();
  for (std::size_t p = 0; p < pins.entries(); ++p) {
    auto* pin = static_cast<Pin*>(pins[p]);
    for (const TransactionParameterRow* row = table_; row->name != nullptr; ++row) {
      if (Flag(*row, kRowPerPin) == 0) continue;
      const PropertyAnchor* anchor = pin->FindPropertyAnchor(row->name);
      if (anchor == nullptr || anchor->GetProperty() == nullptr) continue;
      HardwareDriver* other = anchor->GetDriver();
      if (other == nullptr || other == this) continue;
      other->SetActive(0);
      Property* property = anchor->GetProperty();
      auto* adopted = new PropertyAnchor(property, anchor->GetHandler(), this, pin);
      system->AddAnchor(adopted);
      AddAnchor(adopted);
      property->AddAnchor(adopted);
      AddParameter(row->reg, property, Flag(*row, kRowNoPinSelection), Flag(*row, kRowLink),
                   Flag(*row, kRowNotOnReset));
    }
  }
  return 0;
}

ExState TransactionHardwareDriver::CollectPins(RWOrdered& pins, ConditionList& conditions) {
  Pin* first = nullptr;
  if (const ExState found = GetPin(first, conditions); found >= 2) return found;
  const System* system = first->GetPinSystem();
  const Instrument* instrument = first->GetPinInstrument();
  if (system == nullptr || instrument == nullptr) return StartupError(conditions, kDeepFailure);
  RWOrdered collected;
  system->CollectPins(instrument->GetName(), collected);
  std::vector<Pin*> sorted;
  for (std::size_t i = 0; i < collected.entries(); ++i) sorted.push_back(static_cast<Pin*>(collected[i]));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Pin* a, const Pin* b) { return a->GetPinNumber() < b->GetPinNumber(); });
  for (Pin* pin : sorted) pins.append(pin);
  return 0;
}

void TransactionHardwareDriver::AddParameter(int reg, Property* property, int noPinSelection,
                                             int link, int notOnReset) {
  for (std::size_t i = 0; i < parameters_.entries(); ++i)
    if (GetParameter(i)->GetProperty() == property) return;
  parameters_.append(new SingleParameter(reg, property, noPinSelection, notOnReset));
  System* system = GetSystem();
  if (link == 0 || system == nullptr) return;
  auto* anchor = new PropertyAnchor(property, nullptr, this, FirstPin());
  system->AddAnchor(anchor);
  property->AddAnchor(anchor);
  AddAnchor(anchor);
}

ExState TransactionHardwareDriver::AddParameterRow(int reg, const Dstring& name,
                                                   int noPinSelection, int link, int notOnReset,
                                                   ConditionList& conditions) {
  Property* property = nullptr;
  if (const ExState found = GetPropertyAtPin(name, property, conditions); found >= 2) return found;
  AddParameter(reg, property, noPinSelection, link, notOnReset);
  return 0;
}

void TransactionHardwareDriver::AddOptionalParameterRow(int reg, const Dstring& name,
                                                        int noPinSelection, int link,
                                                        int notOnReset) {
  if (Property* property = FindPropertyAtPin(name))
    AddParameter(reg, property, noPinSelection, link, notOnReset);
}

int TransactionHardwareDriver::Execute(ExState& worst, ConditionList& conditions) {
  phase_ = 0;
  selectedPin_ = -1;
  return RunTransaction(worst, conditions);
}

int TransactionHardwareDriver::GoAgain(ExState& worst, ConditionList& conditions) {
  return RunTransaction(worst, conditions);
}

ExState TransactionHardwareDriver::MapEnum(Property& property, DataItem&,
                                           ConditionList& conditions) {
  return RefuseEnumMapping(property.NewValue(), conditions);
}

ExState TransactionHardwareDriver::DoubleToFloat(Property& property, DataItem& out,
                                                 ConditionList&) {
  return StoreDoubleAsFloat(property.NewValue(), out);
}

bool TransactionHardwareDriver::Write(ModuleIo& io, Instrument& instrument, unsigned long reg,
                                      const DataItem& value, ExState& worst,
                                      ConditionList& conditions) {
  const ExState written = io.WrDataInRegWithWait(instrument, reg, value,
                                                  static_cast<unsigned long>(phase_), conditions,
                                                  kWriteTimeOut);
  worst = std::max(worst, written);
  return written < 2;
}

int TransactionHardwareDriver::RunTransaction(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  if (!GetModuleAccess(instrument, io, worst, conditions)) return 0;
  if (phase_ == 0) {
    selectedPin_ = FirstPin()->GetPinNumber();
    unsigned long status = 0;
    const ExState selected = io->WrDataInRegWithError(
        *instrument, kPinSelectRegister, DataItem(static_cast<unsigned long>(selectedPin_)),
        static_cast<unsigned long>(phase_), status, OtherStatAccepted, conditions);
    worst = std::max(worst, selected);
    if (selected >= 2) return 0;
    if (status != kModuleReady) return 1;
    unsigned long toWrite = 0;
    for (std::size_t i = 0; i < parameters_.entries(); ++i)
      if (GetParameter(i)->IsToBeWritten()) ++toWrite;
    if (toWrite > 1) {
      if (!Write(*io, *instrument, kGroupRegister, DataItem(1ul), worst, conditions)) return 0;
      phase_ = kWritePhase;
      return 1;
    }
  }
  for (std::size_t i = 0; i < parameters_.entries(); ++i) {
    const SingleParameter& parameter = *GetParameter(i);
    if (!parameter.IsToBeWritten()) continue;
    Property& property = *parameter.GetProperty();
    const Pin* pin = property.FirstPin();
    if (parameter.HasNoPinSelection() == 0 && pin != nullptr &&
        pin->GetPinNumber() != selectedPin_) {
      selectedPin_ = pin->GetPinNumber();
      const DataItem pinNumber(static_cast<unsigned long>(selectedPin_));
      if (!Write(*io, *instrument, kPinSelectRegister, pinNumber, worst, conditions)) return 0;
    }
    DataItem value;
    ExState mapped = 0;
    switch (KindOfRegisterValue(property.NewValue())) {
      case RegisterValueKind::Enumeration: mapped = MapEnum(property, value, conditions); break;
      case RegisterValueKind::Double: mapped = DoubleToFloat(property, value, conditions); break;
      case RegisterValueKind::AsIs: value = property.NewValue(); break;
    }
    worst = std::max(worst, mapped);
    if (mapped >= 2) return 0;
    if (!Write(*io, *instrument, parameter.GetRegister(), value, worst, conditions)) return 0;
  }
  if (phase_ == kWritePhase) Write(*io, *instrument, kGroupRegister, DataItem(0ul), worst, conditions);
  return 0;
}
