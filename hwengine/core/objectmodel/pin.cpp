// pin.cpp - pins: names and the property dictionary
#include "hwengine/objectmodel/pin.h"

#include <vector>

#include "containers/rwcollectablestring.h"
#include "containers/rwhashdictionaryiterator.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/propertyanchor.h"

Pin::Pin(System* system, const Dstring& name, int pinNumber, int systemIndex,
         Instrument* instrument)
    : system_(system),
      name_(name),
      instrument_(instrument),
      systemIndex_(systemIndex),
      pinNumber_(pinNumber) {}

Pin::~Pin() {
  std::vector<RWCollectable*> keys;
  RWHashDictionaryIterator next(properties_);
  while (RWCollectable* key = next()) keys.push_back(key);
  properties_.clear();
  for (RWCollectable* key : keys) delete key;
}

Dstring Pin::GetName() const { return HasSignalName() ? signalName_ : fullName_; }

Dstring Pin::BuildFullName() const {
  Dstring full;
  if (instrument_ != nullptr) full = instrument_->GetName();
  full += ":";
  full += name_;
  return full;
}

bool Pin::AddPropertyAnchor(const Dstring& name, PropertyAnchor* anchor) {
  auto* key = new RWCollectableString(name.c_str());
  if (properties_.insertKeyAndValue(key, anchor) != nullptr) return true;
  delete key;
  return false;
}

PropertyAnchor* Pin::FindPropertyAnchor(const Dstring& name) const {
  const RWCollectableString key(name.c_str());
  return static_cast<PropertyAnchor*>(properties_.findValue(&key));
}

Property* Pin::FindPinProperty(const Dstring& name) const {
  const PropertyAnchor* anchor = FindPropertyAnchor(name);
  return anchor != nullptr ? anchor->GetProperty() : nullptr;
}
