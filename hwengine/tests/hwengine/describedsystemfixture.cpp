// describedsystemfixture.cpp - describing DG1 and building its pins and properties
#include "describedsystemfixture.h"

#include "hwengine/descriptions/systemdescription.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

// Describes the instrument first and creates pins after that: the constructor fills in dg1, adds
// it and the system that names it to the description, and only then makes the pin Q. DescribedPin
// uses dg1, so this order must stay. The other helpers hang properties on such pins and send
// single values through the transaction engine. The system refers to its component by name, so
// "DG1" must read the same in both places.
DescribedSystemFixture::DescribedSystemFixture() {
  dg1 = new Instrument("DG1");
  dg1->SetType("R2318A", 0);
  dg1->SetIoPathToken(IoPathVxiRbDirect, 0);
  dg1->SetInterface("VXI0", 0);
  dg1->SetLogicalAddress(24, 0);
  description.AddInstrument(dg1);
  auto* sys = new SystemDescription("SYS");
  sys->AddComponent("DG1");
  description.AddSystem(sys);
  pin = DescribedPin("Q", 1);
}

// Registration takes no pin and works on the system as a whole, so it is called again after each
// new pin.
Pin* DescribedSystemFixture::DescribedPin(const char* name, int pinNumber) {
  Pin* added = AddPin(name, pinNumber, dg1);
  system.RegisterPinSystemNames();
  return added;
}

Property* DescribedSystemFixture::Float(const char* name, PropertyHandler* handler,
                                        HardwareDriver* driver, Pin* at) {
  return FloatProperty(name, {at != nullptr ? at : pin}, handler, driver);
}

// Unlike Float, this does not fall back to Q: the pin is passed on as given.
Property* DescribedSystemFixture::Flagged(const char* name, unsigned short flags, Pin* at,
                                          const char* attribute) {
  const float zero = 0.0f;
  return Anchor(new Property(name, DIfloatT, &zero, attribute, 0, flags), {at});
}

// What the engine reports collects in the fixture's conditions, alongside the reports of earlier
// calls.
ExState DescribedSystemFixture::Set(Property* property, float value, bool overwrite) {
  return engine.Set(*property, One(value), TransactionEngine::kSetNewValue, overwrite,
                    conditions);
}
