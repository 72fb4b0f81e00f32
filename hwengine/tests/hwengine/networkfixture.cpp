// networkfixture.cpp - building property networks for the tests
#include "networkfixture.h"

#include <algorithm>

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"

NetworkFixture::NetworkFixture() {
  bus.Reset();
  bus.AddModule({"VXI0", 24});
  instrument.SetType("R2318A", 0);
  instrument.SetIoPathToken(IoPathVxiRbDirect, 0);
  instrument.SetInterface("VXI0", 0);
  instrument.SetLogicalAddress(24, 0);
}

Pin* NetworkFixture::AddPin(const char* name, int pinNumber, Instrument* owner) {
  auto* pin = new Pin(&system, name, pinNumber, static_cast<int>(system.GetPinCount()),
                      owner != nullptr ? owner : &instrument);
  pin->SetFullName(pin->BuildFullName());
  system.AddPin(pin);
  return pin;
}

Property* NetworkFixture::Anchor(Property* property, std::initializer_list<Pin*> pins,
                                 PropertyHandler* handler, HardwareDriver* driver) {
  system.AddProperty(property);
  auto ownOnce = [&](const void* item) {
    if (item == nullptr || std::find(owned_.begin(), owned_.end(), item) != owned_.end())
      return false;
    owned_.push_back(item);
    return true;
  };
  if (ownOnce(handler)) system.AddHandler(handler);
  if (ownOnce(driver)) system.AddDriver(driver);
  for (Pin* pin : pins) {
    auto* anchor = new PropertyAnchor(property, handler, driver, pin);
    system.AddAnchor(anchor);
    pin->AddPropertyAnchor(property->GetName(), anchor);
    pin->AddAnchor(anchor);
    property->AddAnchor(anchor);
    if (handler != nullptr) handler->AddAnchor(anchor);
    if (driver != nullptr) driver->AddAnchor(anchor);
  }
  return property;
}

Property* NetworkFixture::FloatProperty(const char* name, std::initializer_list<Pin*> pins,
                                        PropertyHandler* handler, HardwareDriver* driver) {
  const float zero = 0.0f;
  return Anchor(new Property(name, DIfloatT, &zero, "", 0, 0), pins, handler, driver);
}

void NetworkFixture::Set(Property* property, const DataItem& value) {
  ConditionList ignored;
  DataParcel parcel;
  parcel.append(value);
  property->SetNewValue(parcel, ignored);
}
