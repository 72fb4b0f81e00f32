// connectormodels.cpp - the pictures of the connector and clock models and their registration
#include "configviews/clockmodule.h"
#include "configviews/connectormodule.h"

namespace {

// Clock pictures use only the class name.
constexpr ConnectorModel kR2350B{"ModuleR2350B", CacModeDisplay, ChanConfOutputCombination, false, 0};
constexpr ConnectorModel kR2353A{"ModuleR2353A", CacModeDisplay, ChanConfOutputCombination, false, 0};
constexpr ConnectorModel kR2357A{"ModuleR2357A", CacModeDisplay, ChanConfOutputCombination, false, 0};
constexpr ConnectorModel kR2396A{"ModuleR2396A", CacModeEditable, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2318A{"ModuleR2318A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2318B{"ModuleR2318B", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2311A{"ModuleR2311A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2314A{"ModuleR2314A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kS2346A{"ModuleS2346A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kS2349A{"ModuleS2349A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2385A{"ModuleR2385A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kR2388A{"ModuleR2388A", CacModeDisplay, ChanConfOutputCombination, true, 5};
constexpr ConnectorModel kS2313A{"ModuleS2313A", CacModeEditable, ChanConfChannel, false, 7};
constexpr ConnectorModel kR2338A{"ModuleR2338A", CacModeDisplay, ChanConfOutputCombination, false, 7};
constexpr ConnectorModel kR2336A{"ModuleR2336A", CacModeDisplay, ChanConfOutputCombination, false, 7};

}  // namespace

void RegisterModelPictures() {
  ModelPicture<VyrClockModule, kR2350B>::CppRegister();
  ModelPicture<VyrClockModule, kR2353A>::CppRegister();
  ModelPicture<VyrClockModule, kR2357A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2396A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2318A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2318B>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2311A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2314A>::CppRegister();
  ModelPicture<VyrConnectorModule, kS2346A>::CppRegister();
  ModelPicture<VyrConnectorModule, kS2349A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2385A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2388A>::CppRegister();
  ModelPicture<VyrConnectorModule, kS2313A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2338A>::CppRegister();
  ModelPicture<VyrConnectorModule, kR2336A>::CppRegister();
}
