// treelock.h - the lock that keeps command-tree lookups apart from tree changes
#pragma once

#include <shared_mutex>

// Command trees, the op-code indexes and the format-building cursors are
// process-wide, so one lock guards them all: lookups hold it shared, and
// every change (building, registering, removing) holds it exclusively for
// the length of one operation. Application operations run without it, so an
// application may change the trees from inside a command.
std::shared_mutex& TreeLock();
