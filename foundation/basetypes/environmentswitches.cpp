// environmentswitches.cpp - the environment settings' switches as a program lists them
#include "basetypes/programswitches.h"

#include "vyrenvsources.h"

namespace programswitches {

std::vector<Switch> EnvironmentSwitches() {
  std::vector<Switch> switches;
  for (int index = 0; index < VYREnvVarCount; ++index) {
    const VYREnvSource& source = EnvSource(index);
    std::string meaning = std::string("sets ") + source.variable;
    if (*source.defaultText != '\0') meaning += std::string(" (default \"") + source.defaultText + "\")";
    switches.push_back({source.switchText, "VALUE", meaning});
  }
  return switches;
}

}  // namespace programswitches
