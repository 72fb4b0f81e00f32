// factoryregistration.h - how module-driver code registers the factories that descriptor rows name
#pragma once

class HardwareDriver;
class Property;
class PropertyHandler;

// The six values of a descriptor row: name, data type, reset value pointer, attribute text,
// semantic type and category flags.
using PropertyFactory = Property* (*)(const char* name, int dataType, const void* resetValue,
                                      const char* attribute, int semanticType,
                                      unsigned short categoryFlags);
using HandlerFactory = PropertyHandler* (*)();
using DriverFactory = HardwareDriver* (*)();

// Registers one factory with the global FactoryRegistry when the library loads, under the
// name of the class it makes, which is the name the descriptor rows use:
//   const FactoryRegistration kSerialNumber("RdPropR23XXaSerNr", &MakeRdPropR23XXaSerNr);
// A name registered twice keeps its first factory.
struct FactoryRegistration {
  FactoryRegistration(const char* name, PropertyFactory factory);
  FactoryRegistration(const char* name, HandlerFactory factory);
  FactoryRegistration(const char* name, DriverFactory factory);
};
