// vyrenvironment.cpp - computing the table of environment settings
#include "basetypes/vyrenvironment.h"

#include <cstdlib>
#include <initializer_list>
#include <mutex>

#include "basetypes/buildpaths.h"
#include "basetypes/lorvodebug.h"
#include "vyrenvsources.h"

Dstring VYREnvironment::itsEnvTable[VYREnvVarCount];
int VYREnvironment::isInitialized = 0;

namespace {

std::once_flag firstUse;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

void DropTrailingSeparator(Dstring& path) {
  const Dstring& text = path;  // reading through the const operator[] keeps the buffer shared
  unsigned long length = text.length();
  if (length > 0 && IsSeparator(text[length - 1])) path.length(length - 1);
}

bool IsAbsolute(const Dstring& path) {
  return path.length() > 0 && (IsSeparator(path[0UL]) || path[1UL] == ':');
}

// The row's value, unless no switch or registry value set it and its variable is set.
Dstring SourceValue(int index, const char* variable) {
  const char* fromEnvironment = std::getenv(variable);
  if (!EnvSetValue(index).set && fromEnvironment) return Dstring(fromEnvironment);
  return EnvRowValue(index);
}

Dstring BaseDirectory() {
  Dstring base;
  if (EnvSetValue(VYRKESSBASEDIR).set)
    base = EnvSetValue(VYRKESSBASEDIR).value;
  else if (const char* fromEnvironment = std::getenv(EnvSource(VYRKESSBASEDIR).variable))
    base = fromEnvironment;
  else
    base = kVyrBuildBaseDir;
  DropTrailingSeparator(base);
  return base;
}

}  // namespace

// Several threads may ask first at once: one computes the table, the others wait for it.
const Dstring& VYREnvironment::GetEnv(VYREnvVar index) {
  std::call_once(firstUse, [] {
    if (!isInitialized) Init();
  });
  return itsEnvTable[index];
}

void VYREnvironment::SetEnv(VYREnvVar index, const Dstring& value) {
  GetEnv(index);
  itsEnvTable[index] = value;
}

void VYREnvironment::Init() {
  isInitialized = 1;
  itsEnvTable[VYRKESSBASEDIR] = BaseDirectory();
  for (int index = VYRKESSHELPDIR; index <= VYRKESSERRFILE; ++index)
    Expand(EnvSource(index).variable, static_cast<VYREnvVar>(index));
  Expand(EnvSource(VYRKESSLOGDIR).variable, VYRKESSLOGDIR);
  for (VYREnvVar index : {VYRKESSSERVER, VYRKESSPORT, VYRKESSUSERLEVEL, VYRKESSSPS})
    itsEnvTable[index] = SourceValue(index, EnvSource(index).variable);
  Dump();
}

void VYREnvironment::Expand(const char* variable, VYREnvVar index) {
  Dstring value = SourceValue(index, variable);
  bool absolute = IsAbsolute(value);
  DropTrailingSeparator(value);
  if (absolute)
    itsEnvTable[index] = value;
  else if (value.length() > 0)
    itsEnvTable[index] = itsEnvTable[VYRKESSBASEDIR] + "/" + value;
  else
    itsEnvTable[index] = itsEnvTable[VYRKESSBASEDIR];
}

void VYREnvironment::Dump() {
  LorvoDebug dbg("VYREnvironment::Dump", "ur,vyrenv");
  if (!dbg.Active()) return;
  for (int index = 0; index < VYREnvVarCount; ++index)
    dbg.o("%d: '%s'\n", index, itsEnvTable[index].c_str());
}
