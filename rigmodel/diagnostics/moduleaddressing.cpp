// moduleaddressing.cpp - the modules a self test addresses and the signals they are reached by
#include "moduleaddressing.h"

#include "basetypes/dstringlist.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"

std::vector<AddressedModule> AddressedModules(const KessConfiguration& configuration,
                                              unsigned long group, unsigned long module) {
  if (group != 0) return {{group, module}};
  std::vector<AddressedModule> modules;
  for (unsigned g = 0; g < configuration.GetEntryCount(); ++g)
    for (unsigned m = 0; m < configuration.GetEntryData(g); ++m)
      modules.push_back({g + 1ul, m + 1ul});
  return modules;
}

Dstring ModuleSignal(KessConfiguration& configuration, const AddressedModule& at) {
  const auto g = static_cast<unsigned>(at.group - 1);
  if (configuration.GetConnectorCount(g, static_cast<unsigned>(at.module - 1)) > 0)
    return ConnectorName(at.group, at.module, 1);
  return configuration.GetEntryString(g, 0);
}

Dstring InfoText(const DstringList& info, unsigned long field) {
  return field < info.length() ? info[field] : Dstring();
}
