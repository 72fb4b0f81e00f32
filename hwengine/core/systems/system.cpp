// system.cpp - ownership of the property network, pin and property queries, change recording
#include "hwengine/systems/system.h"

#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/transactions/signaltable.h"
#include "hwengine/transactions/transactionengine.h"

System::System(const Dstring& name, ModuleIo* moduleIo, KESS_DBInterface* database,
               DescriptionPool* description)
    : name_(name),
      moduleIo_(moduleIo),
      database_(database),
      description_(description),
      transactions_(std::make_unique<TransactionEngine>(*this)),
      signals_(std::make_unique<SignalTable>()) {}

System::~System() {
  if (moduleIo_ != nullptr) {
    for (unsigned long i = 0; Instrument* instrument = GetInstrument(i); ++i)
      moduleIo_->CloseQuietly(*instrument);
  }
  pinsBySystemName_.clear();
  pins_.clearAndDestroy();
  properties_.clearAndDestroy();
  handlers_.clearAndDestroy();
  drivers_.clearAndDestroy();
  anchors_.clearAndDestroy();
  modules_.clearAndDestroy();
}

void System::AddPin(Pin* pin) { pins_.append(pin); }
void System::AddProperty(Property* property) { properties_.append(property); }
void System::AddHandler(PropertyHandler* handler) { handlers_.append(handler); }
void System::AddDriver(HardwareDriver* driver) { drivers_.append(driver); }
void System::AddAnchor(PropertyAnchor* anchor) { anchors_.append(anchor); }

Pin* System::GetPin(unsigned long systemIndex) const {
  return systemIndex < pins_.entries() ? static_cast<Pin*>(pins_[systemIndex]) : nullptr;
}

Property* System::GetProperty(unsigned long i) const {
  return i < properties_.entries() ? static_cast<Property*>(properties_[i]) : nullptr;
}

Instrument* System::GetInstrument(unsigned long i) const {
  return description_ != nullptr ? description_->FindComponent(name_, i) : nullptr;
}

void System::AddModule(ModuleInfo* module) { modules_.append(module); }

ModuleInfo* System::GetModule(unsigned long i) const {
  return i < modules_.entries() ? static_cast<ModuleInfo*>(modules_[i]) : nullptr;
}

ModuleInfo* System::FindModule(const Dstring& instrumentName) const {
  for (unsigned long i = 0; ModuleInfo* module = GetModule(i); ++i)
    if (module->GetInstrumentName() == instrumentName) return module;
  return nullptr;
}

void System::RegisterPinSystemNames() {
  for (unsigned long i = 0; Pin* pin = GetPin(i); ++i) {
    const Dstring full = pin->BuildFullName();
    pinsBySystemName_.emplace(full, pin);
    pin->SetFullName(full);
  }
}

Pin* System::FindPinBySystemName(const Dstring& name) const {
  const auto found = pinsBySystemName_.find(name);
  return found != pinsBySystemName_.end() ? found->second : nullptr;
}

bool System::IsSerialTesterOnly() const {
  return HasModuleFamilies(kFamiliesSerialTester) &&
         (moduleTypeMask_ & ~(kFamiliesSerialTester | kFamilyR2357A)) == 0;
}

void System::CollectPins(const Dstring& instrumentName, RWOrdered& pins) const {
  for (unsigned long i = 0; i < pins_.entries(); ++i) {
    Pin* pin = GetPin(i);
    const Instrument* instrument = pin->GetPinInstrument();
    if (instrument != nullptr && instrumentName == Dstring(instrument->GetName())) pins.append(pin);
  }
}

unsigned long System::FindProperties(const Dstring& name, RWSet& found) const {
  found.clear();
  RWOrdered named;
  FindPropertiesByName(name, named);
  for (unsigned long i = 0; i < named.entries(); ++i) found.insert(named[i]);
  return found.entries();
}

unsigned long System::FindPropertiesByName(const Dstring& name, RWOrdered& found) const {
  unsigned long appended = 0;
  for (unsigned long i = 0; i < properties_.entries(); ++i) {
    auto* property = static_cast<Property*>(properties_[i]);
    if (property->GetName() != name) continue;
    found.append(property);
    ++appended;
  }
  return appended;
}

void System::MarkChanged(Property* property) { transactions_->MarkChanged(*property); }

RWSet& System::GetChangeSet() { return transactions_->CurrentChangeSet(); }
