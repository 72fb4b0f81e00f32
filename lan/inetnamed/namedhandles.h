// namedhandles.h - how the named OS layer names the objects its callers leave unnamed
#pragma once

#include <string>

namespace inetnamed {

// The given name, or for none a name no other object of any process has.
std::string ObjectName(const char* name);

// Sets *status when given.
inline void Report(int* status, int value) {
  if (status != nullptr) *status = value;
}

}  // namespace inetnamed
