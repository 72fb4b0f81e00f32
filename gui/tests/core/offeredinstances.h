// offeredinstances.h - the names of the window instances that a tool window's lister offers
#pragma once

#include <string>
#include <vector>

#include "containers/rwordered.h"
#include "panelcore/instanceinfo.h"

// Runs the lister with the filter and returns the offered instances' names in order; the keys
// are deleted.
//   EXPECT_EQ(names, OfferedInstances(WavewinWaveWin::QueryAllPossibleInstances, nullptr));
inline std::vector<std::string> OfferedInstances(void (*lister)(RWOrdered&, unsigned (*)(InstanceInfo*)),
                                                 unsigned (*filter)(InstanceInfo*)) {
  RWOrdered keys;
  lister(keys, filter);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < keys.entries(); ++i) {
    auto* key = static_cast<InstanceInfo*>(keys[i]);
    names.push_back(key->GetInstanceName().data());
    delete key;
  }
  return names;
}
