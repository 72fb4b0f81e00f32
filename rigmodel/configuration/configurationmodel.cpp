// configurationmodel.cpp - the configuration's clock-group model and its accessors
#include <utility>

#include "basetypes/dstringlist.h"
#include "clockgrpinfoitem.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

bool IsClockModuleType(const Dstring& type) {
  return type == r2350b || type == r2353a || type == r2357a;
}

ExState InfoField(const DstringList& info, unsigned long index, Dstring& field,
                  ConditionList& conditions) {
  if (index >= info.length()) return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  field = info[index];
  return 0;
}

KessConfiguration::KessConfiguration() = default;

KessConfiguration::~KessConfiguration() = default;

ExState KessConfiguration::StartUp(const Dstring& handle, ConditionList& conditions) {
  return DiscoverModules(handle, GetParser(), conditions);
}

unsigned KessConfiguration::GetEntryCount() const { return static_cast<unsigned>(groups_.size()); }

unsigned KessConfiguration::GetEntryData(unsigned group) const {
  return static_cast<unsigned>(groups_[group]->modules.size());
}

unsigned KessConfiguration::GetConnectorCount(unsigned group, unsigned module) const {
  return static_cast<unsigned>(groups_[group]->modules[module].pins.size());
}

Dstring KessConfiguration::GetModuleTypeText(unsigned group, unsigned module) const {
  return groups_[group]->modules[module].type;
}

Dstring& KessConfiguration::GetEntryString(unsigned group, unsigned index) {
  return groups_[group]->signals[index];
}

const Dstring* KessConfiguration::GetConnectorName(unsigned group, unsigned module,
                                                   unsigned connector) {
  return &groups_[group]->modules[module].pins[connector];
}

Dstring KessConfiguration::GetModuleName(unsigned group, unsigned module) const {
  return groups_[group]->modules[module].name;
}

Dstring KessConfiguration::GetModuleKind(unsigned group, unsigned module) const {
  return groups_[group]->modules[module].kind;
}

unsigned KessConfiguration::GetSignalCount(unsigned group) const {
  return static_cast<unsigned>(groups_[group]->signals.size());
}

void ClockGrpInfoItem::AddModule(const DstringList& pins, const Dstring& moduleName,
                                 const Dstring& moduleType, const Dstring& moduleKind) {
  Module module{moduleName, moduleType, moduleKind, {}};
  module.pins.reserve(pins.length());
  for (unsigned long i = 0; i < pins.length(); ++i) {
    Dstring name = moduleName;
    name += ':';
    name += pins[i];
    module.pins.push_back(std::move(name));
  }
  modules.push_back(std::move(module));
}
