// pinwalk.cpp - the pins of the configuration's clock-group model, in model order
#include "sessions/instrument/pinwalk.h"

#include "propertyvalues.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"

void ForEachPin(KessConfiguration& configuration, const std::function<bool(const ConnectorPlace&)>& visit) {
  for (unsigned group = 0; group < configuration.GetEntryCount(); ++group) {
    for (unsigned module = 0; module < configuration.GetEntryData(group); ++module) {
      for (unsigned k = 0; k < configuration.GetConnectorCount(group, module); ++k) {
        if (!visit(ConnectorPlace{group, module, k, ConnectorName(group + 1, module + 1, k + 1)}))
          return;
      }
    }
  }
}

bool PinHasProperty(const char* property, const Dstring& pin, ExState& worst,
                    ConditionList& conditions) {
  int exists = 0;
  Raise(worst, KessAdmTransActionHdlg::ExistProperty(property, pin, exists, conditions));
  return worst < 2 && exists != 0;
}

const char* FirstPropertyOnPins(KessConfiguration& configuration, const char* first,
                                const char* second, unsigned count, ExState& worst,
                                ConditionList& conditions) {
  const char* chosen = nullptr;
  unsigned firstCount = 0, secondCount = 0;
  ForEachPin(configuration, [&](const ConnectorPlace& place) {
    if (PinHasProperty(first, place.pin, worst, conditions)) ++firstCount;
    if (PinHasProperty(second, place.pin, worst, conditions)) ++secondCount;
    if (firstCount == count) chosen = first;
    else if (secondCount == count) chosen = second;
    return worst < 2 && chosen == nullptr;
  });
  return worst < 2 ? chosen : nullptr;
}
