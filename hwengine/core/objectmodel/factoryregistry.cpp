// factoryregistry.cpp - factories of descriptor rows by name
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

template <typename Factory>
bool AddFactory(std::map<std::string, Factory>& factories, const char* name, Factory factory) {
  const auto [entry, added] = factories.emplace(name, factory);
  return added || entry->second == factory;
}

template <typename Factory>
Factory FindFactory(const std::map<std::string, Factory>& factories, const char* name) {
  if (name == nullptr) return nullptr;
  const auto entry = factories.find(name);
  return entry == factories.end() ? nullptr : entry->second;
}

}  // namespace

FactoryRegistry& FactoryRegistry::Global() {
  static FactoryRegistry registry;
  return registry;
}

bool FactoryRegistry::Add(const char* name, PropertyFactory factory) {
  return AddFactory(properties_, name, factory);
}

bool FactoryRegistry::Add(const char* name, HandlerFactory factory) {
  return AddFactory(handlers_, name, factory);
}

bool FactoryRegistry::Add(const char* name, DriverFactory factory) {
  return AddFactory(drivers_, name, factory);
}

PropertyFactory FactoryRegistry::Replace(const char* name, PropertyFactory factory) {
  PropertyFactory& entry = properties_[name];
  const PropertyFactory replaced = entry;
  entry = factory;
  return replaced;
}

PropertyFactory FactoryRegistry::FindProperty(const char* name) const {
  return FindFactory(properties_, name);
}

HandlerFactory FactoryRegistry::FindHandler(const char* name) const {
  return FindFactory(handlers_, name);
}

DriverFactory FactoryRegistry::FindDriver(const char* name) const {
  return FindFactory(drivers_, name);
}

FactoryRegistration::FactoryRegistration(const char* name, PropertyFactory factory) {
  FactoryRegistry::Global().Add(name, factory);
}

FactoryRegistration::FactoryRegistration(const char* name, HandlerFactory factory) {
  FactoryRegistry::Global().Add(name, factory);
}

FactoryRegistration::FactoryRegistration(const char* name, DriverFactory factory) {
  FactoryRegistry::Global().Add(name, factory);
}

FactoryTable::FactoryTable(const FactoryEntry* entries, std::size_t count) {
  for (const FactoryEntry* entry = entries; entry != entries + count; ++entry) {
    if (entry->property) FactoryRegistration(entry->name, entry->property);
    if (entry->handler) FactoryRegistration(entry->name, entry->handler);
    if (entry->driver) FactoryRegistration(entry->name, entry->driver);
  }
}
