// enumsettingrows.h - descriptor-row factories of enumerated settings listed in a table
#pragma once

#include <cstddef>
#include <utility>

#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/enumerations/enumpropertyhandler.h"
#include "hwengine/objectmodel/factoryregistration.h"

// An enumerated setting: its handler and driver factory names (no driver without one), the
// property, the register and the names.
struct EnumSettingRow {
  const char* handlerFactory;
  const char* driverFactory;
  const char* property;
  unsigned long reg;
  const EnumValueRow* names;
  bool perPin;
  int checkMode;
};

template <const EnumSettingRow* Rows, std::size_t I>
PropertyHandler* MakeEnumSettingHandler() {
  return new EnumPropertyHandler(Rows[I].property, Rows[I].names);
}

template <const EnumSettingRow* Rows, std::size_t I>
HardwareDriver* MakeEnumSettingDriver() {
  const EnumSettingRow& s = Rows[I];
  if (s.perPin) return new PinEnumParameterHardwareDriver(s.property, s.reg, s.names, s.checkMode);
  return new NoPinEnumParameterHardwareDriver(s.property, s.reg, s.names, s.checkMode);
}

// Registers the handler and driver factories of every row:
//   const bool kRegistered = RegisterEnumSettings<kRows>(std::make_index_sequence<N>());
template <const EnumSettingRow* Rows, std::size_t... I>
bool RegisterEnumSettings(std::index_sequence<I...>) {
  (FactoryRegistration(Rows[I].handlerFactory, &MakeEnumSettingHandler<Rows, I>), ...);
  ((Rows[I].driverFactory != nullptr
        ? (void)FactoryRegistration(Rows[I].driverFactory, &MakeEnumSettingDriver<Rows, I>)
        : (void)0),
   ...);
  return true;
}
