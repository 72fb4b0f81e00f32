// collectabletree.h - the ordered trees behind the set, bag, tree and dictionary
#pragma once

#include <map>
#include <set>

#include "containers/rwcollectable.h"

// Orders element pointers by the elements' operator<; accepts const keys so
// that searches need no cast.
struct CollectableLess {
  using is_transparent = void;
  bool operator()(const RWCollectable* a, const RWCollectable* b) const { return *a < *b; }
};

struct CollectableTree {
  std::set<RWCollectable*, CollectableLess> items;
};

struct CollectableMap {
  std::map<RWCollectable*, RWCollectable*, CollectableLess> pairs;
};
