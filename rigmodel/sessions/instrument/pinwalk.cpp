// pinwalk.cpp - the pins of the configuration's clock-group model, in model order
#include "sessions/instrument/pinwalk.h"

#include "rigmodel/kessconfiguration.h"

void ForEachPin(KessConfiguration& configuration, const std::function<bool(const ConnectorPlace&)>& visit) {
  for (unsigned group = 0; group < configuration.GetEntryCount(); ++group) {
    for (unsigned module = 0; module < configuration.GetEntryData(group); ++module) {
      for (unsigned k = 0; k < configuration.GetConnectorCount(group, module); ++k) {
        if (!visit(ConnectorPlace{group, module, k, *configuration.GetConnectorName(group, module, k)}))
          return;
      }
    }
  }
}
