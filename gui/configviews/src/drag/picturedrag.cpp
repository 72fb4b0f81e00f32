// picturedrag.cpp - a press on a connector picture that none of its parts handled drags all its
// connectors into the connection scheme
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/connectordrag.h"
#include "configviews/connectormodule.h"
#include "configviews/programmingstate.h"
#include "panelcore/fwblocker.h"

void VyrConnectorModule::NfyMouseClick(NDEventRec* event) {
  VyrModule::NfyMouseClick(event);
  ConditionList conditions;
  const std::string scope = std::string(Model().className) + "::NfyMouseClick";
  FWBlocker blocker(scope.c_str(), conditions);
  if (blocker.Block() != 0 || IsMouseHandled()) return;
  SetFocus();
  if (!InstrumentIsProgramming()) return;
  std::vector<DraggedConnector> connectors;
  for (std::size_t i = 0; i < mConnectors.size(); ++i)
    if (mConnectors[i] != nullptr) connectors.push_back({i + 1, mConnectors[i]});
  ConnectorDrag drag(GetClockGroup(), GetModule(), std::move(connectors), DragVariantOf(Model().className));
  drag.Run(*this, conditions);
}
