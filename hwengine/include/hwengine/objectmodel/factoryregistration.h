// factoryregistration.h - how module-driver code registers the factories that descriptor rows name
#pragma once

#include <cstddef>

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
// name of the class it makes, which is the name the descriptor rows use. A name registered
// twice keeps its first factory. A family registers its factories as one table (below); this
// form serves code that makes its registrations from a table of its own.
struct FactoryRegistration {
  FactoryRegistration(const char* name, PropertyFactory factory);
  FactoryRegistration(const char* name, HandlerFactory factory);
  FactoryRegistration(const char* name, DriverFactory factory);
};

// One row of a family's factory table: a name and the factory of one of the three kinds.
struct FactoryEntry {
  constexpr FactoryEntry(const char* entryName, PropertyFactory factory)
      : name(entryName), property(factory) {}
  constexpr FactoryEntry(const char* entryName, HandlerFactory factory)
      : name(entryName), handler(factory) {}
  constexpr FactoryEntry(const char* entryName, DriverFactory factory)
      : name(entryName), driver(factory) {}

  const char* name;
  PropertyFactory property = nullptr;
  HandlerFactory handler = nullptr;
  DriverFactory driver = nullptr;
};

// Registers every row of a family's factory table, in order, when the library loads:
//   const FactoryEntry kFactories[] = {
//       {"RdPropR23XXaSerNr", &MakeRowProperty<RdPropR23XXaSerNr>},
//       {"PropHdlrAuxMode", &MakeRowHandler<PropHdlrAuxMode>},
//   };
//   const FactoryTable kRegistered(kFactories);
struct FactoryTable {
  template <std::size_t Count>
  explicit FactoryTable(const FactoryEntry (&entries)[Count]) : FactoryTable(entries, Count) {}
  FactoryTable(const FactoryEntry* entries, std::size_t count);
};
