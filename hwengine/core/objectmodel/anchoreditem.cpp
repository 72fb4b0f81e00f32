// anchoreditem.cpp - anchors of network items and the property lookups through them
#include "hwengine/objectmodel/anchoreditem.h"

#include <cctype>

#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/system.h"

const char kDeepFailure[] = "!A very deep failure in the firmware!";

ExState StartupError(ConditionList& conditions, const Dstring& argument) {
  return Report(conditions, 2, "FW_SYSTEM_STARTUP_ERR", argument);
}

namespace {

// The digits of a pin-id number without leading zeros; "0" stays.
Dstring WithoutLeadingZeros(const Dstring& digits) {
  unsigned long first = 0;
  while (first + 1 < digits.length() && digits[first] == '0') ++first;
  return digits.Mid(first, digits.length() - first);
}

bool AllDigits(const Dstring& text) {
  for (unsigned long i = 0; i < text.length(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

bool SameName(const Property* a, const Property* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->GetName() == b->GetName();
}

ExState FoundOrStartupError(Property* found, Property*& property, const Dstring& name,
                            ConditionList& conditions) {
  property = found;
  return found != nullptr ? 0 : StartupError(conditions, name);
}

}  // namespace

AnchoredItem::AnchoredItem() : anchors_(64) {}

AnchoredItem::~AnchoredItem() = default;

void AnchoredItem::AddAnchor(PropertyAnchor* anchor) { anchors_.append(anchor); }

PropertyAnchor* AnchoredItem::GetAnchor(unsigned long i) const {
  return i < anchors_.entries() ? static_cast<PropertyAnchor*>(anchors_[i]) : nullptr;
}

PropertyAnchor* AnchoredItem::AddAnchorCopy(const PropertyAnchor& anchor) {
  auto* copy = new PropertyAnchor(anchor);
  System* system = GetSystem();
  AddAnchor(copy);
  if (system == nullptr) system = GetSystem();
  if (system != nullptr) system->AddAnchor(copy);
  return copy;
}

Property* AnchoredItem::FindProperty(const Dstring& name) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i) {
    Property* property = GetAnchor(i)->GetProperty();
    if (property != nullptr && property->GetName() == name) return property;
  }
  return nullptr;
}

ExState AnchoredItem::GetProperty(const Dstring& name, Property*& property,
                                  ConditionList& conditions) const {
  return FoundOrStartupError(FindProperty(name), property, name, conditions);
}

Property* AnchoredItem::FindPropertyAtPin(const Dstring& name) const {
  if (Property* own = FindProperty(name)) return own;
  for (unsigned long i = 0; i < anchors_.entries(); ++i) {
    const Pin* pin = GetAnchor(i)->GetPin();
    if (pin == nullptr) continue;
    if (Property* property = pin->FindPinProperty(name)) return property;
  }
  return nullptr;
}

ExState AnchoredItem::GetPropertyAtPin(const Dstring& name, Property*& property,
                                       ConditionList& conditions) const {
  return FoundOrStartupError(FindPropertyAtPin(name), property, name, conditions);
}

Property* AnchoredItem::FindPropertyOfPinNumber(const Dstring& name, int pinNumber) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i) {
    const Pin* pin = GetAnchor(i)->GetPin();
    if (pin == nullptr || pin->GetPinNumber() != pinNumber) continue;
    if (Property* property = pin->FindPinProperty(name)) return property;
  }
  return nullptr;
}

ExState AnchoredItem::GetPropertyOfPinNumber(const Dstring& name, int pinNumber,
                                             Property*& property,
                                             ConditionList& conditions) const {
  return FoundOrStartupError(FindPropertyOfPinNumber(name, pinNumber), property, name, conditions);
}

Property* AnchoredItem::FindSystemItem(const Dstring& name) const {
  System* system = GetSystem();
  if (system == nullptr) return nullptr;
  RWSet found;
  system->FindProperties(name, found);
  RWSetIterator next(found);
  return static_cast<Property*>(next());
}

ExState AnchoredItem::GetSystemItem(const Dstring& name, Property*& property,
                                    ConditionList& conditions) const {
  return FoundOrStartupError(FindSystemItem(name), property, name, conditions);
}

ExState AnchoredItem::GetPin(Pin*& pin, ConditionList& conditions) const {
  pin = FirstPin();
  return pin != nullptr ? 0 : StartupError(conditions, kDeepFailure);
}

Pin* AnchoredItem::FirstPin() const {
  const PropertyAnchor* anchor = GetAnchor(0);
  return anchor != nullptr ? anchor->GetPin() : nullptr;
}

System* AnchoredItem::GetSystem() const {
  const Pin* pin = FirstPin();
  return pin != nullptr ? pin->GetPinSystem() : nullptr;
}

Instrument* AnchoredItem::GetInstrument() const {
  const Pin* pin = FirstPin();
  return pin != nullptr ? pin->GetPinInstrument() : nullptr;
}

ModuleIo* AnchoredItem::GetModuleIo() const {
  const System* system = GetSystem();
  return system != nullptr ? system->GetModuleIo() : nullptr;
}

Dstring AnchoredItem::GetShortPinName() const {
  const Pin* pin = FirstPin();
  if (pin == nullptr) return Dstring();
  const Dstring name = pin->GetName();
  if (name.length() != 7 || !AllDigits(name)) return name;
  Dstring shortName("C");
  shortName += WithoutLeadingZeros(name.Mid(0, 2));
  shortName += "M";
  shortName += WithoutLeadingZeros(name.Mid(2, 2));
  shortName += "C";
  shortName += WithoutLeadingZeros(name.Mid(4, 3));
  return shortName;
}

void AnchoredItem::CollectProperties(RWSet& set) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i)
    if (Property* property = GetAnchor(i)->GetProperty()) set.insert(property);
}

void AnchoredItem::CollectHandlers(RWSet& set) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i)
    if (PropertyHandler* handler = GetAnchor(i)->GetHandler()) set.insert(handler);
}

void AnchoredItem::CollectDrivers(RWSet& set) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i)
    if (HardwareDriver* driver = GetAnchor(i)->GetDriver()) set.insert(driver);
}

void AnchoredItem::CollectHandlerProperties(RWSet& set) const {
  for (unsigned long i = 0; i < anchors_.entries(); ++i)
    if (const PropertyHandler* handler = GetAnchor(i)->GetHandler()) handler->CollectProperties(set);
}

void AnchoredItem::GetPinRuns(DataParcel& out) const {
  const Pin* first = nullptr;
  const Pin* last = nullptr;
  const Property* property = nullptr;
  auto closeRun = [&]() {
    if (first == nullptr) return;
    out.append(DataItem(property != nullptr ? property->GetName() : Dstring()));
    const Instrument* instrument = first->GetPinInstrument();
    out.append(DataItem(instrument != nullptr ? Dstring(instrument->GetName()) : Dstring()));
    out.append(DataItem(static_cast<long>(first->GetPinNumber())));
    out.append(DataItem(static_cast<long>(last->GetPinNumber())));
    out.append(DataItem(static_cast<long>(first->GetSystemIndex())));
    out.append(DataItem(static_cast<long>(last->GetSystemIndex())));
  };
  for (unsigned long i = 0; i < anchors_.entries(); ++i) {
    const PropertyAnchor* anchor = GetAnchor(i);
    const Pin* pin = anchor->GetPin();
    if (pin == nullptr) continue;
    const bool continues = first != nullptr &&
                           pin->GetPinInstrument() == first->GetPinInstrument() &&
                           SameName(anchor->GetProperty(), property);
    if (!continues) {
      closeRun();
      first = pin;
      property = anchor->GetProperty();
    }
    last = pin;
  }
  closeRun();
}
