// vyrenvironmentinit.cpp - environment settings from the command line and the registry
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/vyrenvironment.h"
#include "registry/registry.h"
#include "vyrenvsources.h"

namespace {

constexpr const char* kRegistryKey = "Software\\Velmora\\S2758A\\Environment";
constexpr std::size_t kMaxRegistryText = 512;

int FindSwitch(const char* word) {
  for (int index = 0; index < VYREnvVarCount; ++index)
    if (std::strcmp(EnvSource(index).switchText, word) == 0) return index;
  return -1;
}

}  // namespace

int VYREnvironment::Init(int argc, char** argv, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  int reported = 0;
  for (int i = 1; i < argc;) {
    const char* word = argv[i];
    int index = FindSwitch(word);
    if (index >= 0 && !EnvSetValue(index).set && i + 1 < argc) {
      EnvSetValue(index).value = argv[i + 1];
      EnvSetValue(index).set = true;
      i += 2;
      continue;
    }
    if (index < 0)
      loader.ConditionToken("VYRENV_UNKNOWN_CMD_LINE_SWITCH");
    else if (EnvSetValue(index).set)  // the word after it is examined as a switch itself
      loader.ConditionToken("VYRENV_REDEFINITION_OF_CMD_LINE_SWITCH");
    else
      loader.ConditionToken("VYRENV_MISSING_CMD_LINE_ARGUMENT_FOR_SWITCH");
    loader.ConditionArgument(word);
    loader.ConditionDone();
    reported = 1;
    ++i;
  }
  Init();
  return reported;
}

void VYREnvironment::Init(OperationMode mode) {
  registry::Key key;
  if (mode == OperationModeRegistry &&
      registry::Key::Open(registry::Hive::LocalMachine, kRegistryKey, key) == registry::Status::Ok) {
    for (int index = 0; index < VYREnvVarCount; ++index) {
      std::string text;
      if (key.ReadText(EnvSource(index).registryName, text) != registry::Status::Ok ||
          text.size() > kMaxRegistryText)
        continue;
      EnvSetValue(index).value.setbin(text.data(), text.size());
      EnvSetValue(index).set = true;
    }
  }
  Init();
}
