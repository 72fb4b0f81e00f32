// pinregisterfactory.h - descriptor-row factory of a driver writing one property into one register of its pin
#pragma once

#include "hwengine/objectmodel/singleparameterdrivers.h"

// One property written into one module register after its pin is selected; check mode 1 writes
// nothing while the property is in state Reset.
struct PinRegisterRow {
  const char* property;
  unsigned long reg;
  int checkMode;
};

// A DriverFactory for the row:
//   constexpr PinRegisterRow kErrorOut{"S2349_LUMI_ERROR_OUT_MODE", 308, 0};
//   {"HwDrvS2349LumiErrorOutMode", &MakePinRegisterRowDriver<kErrorOut>},  (a FactoryEntry)
template <const PinRegisterRow& Row>
HardwareDriver* MakePinRegisterRowDriver() {
  return new PinSingleParameterHardwareDriver(Row.property, Row.reg, Row.checkMode);
}
