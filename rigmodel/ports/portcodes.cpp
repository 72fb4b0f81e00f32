// portcodes.cpp - the shared rules of the port and terminal commands
#include "portcodes.h"

#include "basetypes/conditionlistloader.h"
#include "rigmodel/kessschemegeneral.h"

// Decides whether a connector fits a port type and whether data port 1 is locked, and builds
// refusals that carry texts; an unknown type or port text fits nothing.
bool ConnectorSuitsPortType(unsigned long connectorType, const Dstring& portType) {
  return (connectorType == 2 && portType == Dstring(kInputPort)) ||
         (connectorType == 1 && portType == Dstring(kOutputPort));
}

bool ArchitectureLocked(int portClass, unsigned long port) {
  // Without a scheme handler nothing counts as locked. Classes 1 and 3 both mean the data list.
  const KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  return port == 1 && (portClass == 1 || portClass == 3) && scheme != nullptr &&
         scheme->GetMuxMode() != 0;
}

ExState RefuseWith(ConditionList& conditions, const char* token,
                   std::initializer_list<Dstring> arguments) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  for (const Dstring& argument : arguments) loader.ConditionArgument(argument);
  loader.ConditionDone();
  return 2;
}
