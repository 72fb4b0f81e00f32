// namedhandles.cpp - private names for unnamed objects of the named OS layer
#include "namedhandles.h"

#include <atomic>
#include <unistd.h>

namespace inetnamed {

std::string ObjectName(const char* name) {
  static std::atomic<unsigned long> unnamedCount{0};
  if (name != nullptr && *name != '\0') return name;
  return "unnamed_" + std::to_string(getpid()) + "_" + std::to_string(++unnamedCount);
}

}  // namespace inetnamed
