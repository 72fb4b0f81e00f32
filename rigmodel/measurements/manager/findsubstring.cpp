// findsubstring.cpp - the plain substring search of the process-kind test
#include "rigmodel/applicationaccess.h"

const char* FindSubstring(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr || *pattern == '\0') return text;
  for (const char* at = text; *at != '\0'; ++at) {
    const char* t = at;
    const char* p = pattern;
    while (*p != '\0' && *t == *p) {
      ++t;
      ++p;
    }
    if (*p == '\0') return at;
  }
  return nullptr;
}
