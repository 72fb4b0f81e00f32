// factoryregistry.h - the factories that descriptor rows name, found by name
#pragma once

#include <map>
#include <string>

#include "hwengine/objectmodel/factoryregistration.h"

// Finds the factories that descriptor rows name. A row whose factory nobody registered gets
// a plain Property, no handler or no driver, so that a system is allocated and runs before
// every module driver exists.
//   PropertyFactory make = FactoryRegistry::Global().FindProperty(row.propertyFactory);
class FactoryRegistry {
public:
  // The registry that FactoryRegistration fills and that system builds use.
  static FactoryRegistry& Global();

  // False, and nothing changes, when the name has a different factory already.
  bool Add(const char* name, PropertyFactory factory);
  bool Add(const char* name, HandlerFactory factory);
  bool Add(const char* name, DriverFactory factory);

  // Puts the property factory in the name's place and answers the one it replaced (null when
  // none): a test stands a scripted property in for a module's one this way.
  PropertyFactory Replace(const char* name, PropertyFactory factory);

  // Null for a null or unregistered name.
  PropertyFactory FindProperty(const char* name) const;
  HandlerFactory FindHandler(const char* name) const;
  DriverFactory FindDriver(const char* name) const;

private:
  std::map<std::string, PropertyFactory> properties_;
  std::map<std::string, HandlerFactory> handlers_;
  std::map<std::string, DriverFactory> drivers_;
};
