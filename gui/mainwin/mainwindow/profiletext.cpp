// profiletext.cpp - a text of the server's system profile with the value a missing key stands for
#include "profiletext.h"

#include "basetypes/dstring.h"
#include "panelcore/profiles.h"

int ReadProfileText(const char* key, const char* fallback, Dstring& value, ConditionList& conditions) {
  int exists = 0;
  int result = VYRSystemProfile::Exists(key, exists, conditions);
  if (result == 0 && exists != 0) result = VYRSystemProfile::GetValue(key, value, conditions);
  if (result != 0 || exists == 0) value = fallback;
  return result;
}
