// storedsetting.cpp - reading the gateway's settings key in the tests
#include "storedsetting.h"

#include "busgateway/gatewaysettings.h"
#include "registry/registry.h"

std::string StoredSetting(const char* name) {
  registry::Key key;
  std::string text;
  if (registry::Key::Open(registry::Hive::LocalMachine, kGatewaySettingsKey, key) != registry::Status::Ok ||
      key.ReadText(name, text) != registry::Status::Ok)
    return "<missing>";
  return text;
}
