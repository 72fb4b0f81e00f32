// system.cpp - ownership of the property network, pin and property queries, change recording
#include "hwengine/system.h"

#include "hwengine/hardwaredriver.h"
#include "hwengine/instrument.h"
#include "hwengine/pin.h"
#include "hwengine/property.h"
#include "hwengine/propertyanchor.h"
#include "hwengine/propertyhandler.h"

System::System(const Dstring& name, ModuleIo* moduleIo, KESS_DBInterface* database)
    : name_(name), moduleIo_(moduleIo), database_(database) {}

System::~System() {
  changed_.clear();
  pins_.clearAndDestroy();
  properties_.clearAndDestroy();
  handlers_.clearAndDestroy();
  drivers_.clearAndDestroy();
  anchors_.clearAndDestroy();
}

void System::AddPin(Pin* pin) { pins_.append(pin); }
void System::AddProperty(Property* property) { properties_.append(property); }
void System::AddHandler(PropertyHandler* handler) { handlers_.append(handler); }
void System::AddDriver(HardwareDriver* driver) { drivers_.append(driver); }
void System::AddAnchor(PropertyAnchor* anchor) { anchors_.append(anchor); }

Pin* System::GetPin(unsigned long systemIndex) const {
  return systemIndex < pins_.entries() ? static_cast<Pin*>(pins_[systemIndex]) : nullptr;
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
  for (unsigned long i = 0; i < properties_.entries(); ++i) {
    auto* property = static_cast<Property*>(properties_[i]);
    if (property->GetName() == name) found.insert(property);
  }
  return found.entries();
}

void System::MarkChanged(Property* property) {
  if (property->GetChangeStamp() >= transactionStamp_) return;
  property->SetChangeStamp(changeCounter_++);
  changed_.insert(property);
}
