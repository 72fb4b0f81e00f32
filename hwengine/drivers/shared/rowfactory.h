// rowfactory.h - descriptor-row factories for classes built from the row values or from nothing
#pragma once

class HardwareDriver;
class Property;
class PropertyHandler;

// A PropertyFactory for a class whose constructor takes the six row values, optionally
// followed by fixed arguments:
//   {"RdPropR23XXaIdNr", &MakeRowProperty<RdPropR23XXaIdNr>},  (a FactoryEntry)
template <class Made, auto... Fixed>
Property* MakeRowProperty(const char* name, int dataType, const void* resetValue,
                          const char* attribute, int semanticType, unsigned short categoryFlags) {
  return new Made(name, dataType, resetValue, attribute, semanticType, categoryFlags, Fixed...);
}

// As MakeRowProperty, with one fixed float given by its address: not every compiler takes a float
// as a template argument.
//   {"X", &MakeRowPropertyWithFloat<X, &kValue>},
template <class Made, const float* Fixed>
Property* MakeRowPropertyWithFloat(const char* name, int dataType, const void* resetValue,
                                   const char* attribute, int semanticType,
                                   unsigned short categoryFlags) {
  return new Made(name, dataType, resetValue, attribute, semanticType, categoryFlags, *Fixed);
}

// A HandlerFactory for a handler class with a default constructor.
template <class Made>
PropertyHandler* MakeRowHandler() {
  return new Made;
}

// A DriverFactory for a driver class with a default constructor.
template <class Made>
HardwareDriver* MakeDriver() {
  return new Made;
}
