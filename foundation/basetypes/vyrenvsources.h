// vyrenvsources.h - switches, variables, defaults and set values behind the environment settings
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"

// One row of the source table.
struct VYREnvSource {
  const char* switchText;    // command-line switch
  const char* variable;      // environment variable
  const char* registryName;  // value name in the registry key
  const char* defaultText;
};

// The rows in index order.
const VYREnvSource& EnvSource(int index);

// The value a switch or the registry gave a row, and whether one did.
struct VYREnvSetValue {
  Dstring value;
  bool set = false;
};
VYREnvSetValue& EnvSetValue(int index);

// The row's value: the set one, else the default.
Dstring EnvRowValue(int index);
