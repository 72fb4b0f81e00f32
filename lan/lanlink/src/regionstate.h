// regionstate.h - this process's view of the shared region and its manager mutex
#pragma once

#include "namedsync/namedmutex.h"
#include "namedsync/sharedregion.h"

namespace lanlink {

// The region and the mutex that guards its heap, as this process holds them.
struct RegionState {
  namedsync::SharedRegion region;
  namedsync::NamedMutex manager;
};

RegionState& Region();

}  // namespace lanlink
