// namedhandles.h - how the named OS layer names the objects its callers leave unnamed
#pragma once

#include "namedsync/sharedregion.h"

#include <new>
#include <string>

namespace inetnamed {

// The given name, or for none a name no other object of any process has.
std::string ObjectName(const char* name);

// A new handle whose object open(handle) opened: the handle with status 0, or null with status 9.
template <class Handle, class Open>
Handle* CreateNamed(int* status, Open open) {
  Handle* handle = new (std::nothrow) Handle;
  const bool opened = handle != nullptr && open(*handle) == namedsync::kOk;
  if (!opened) {
    delete handle;
    handle = nullptr;
  }
  if (status != nullptr) *status = opened ? 0 : 9;
  return handle;
}

}  // namespace inetnamed
