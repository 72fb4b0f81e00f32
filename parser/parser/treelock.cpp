// treelock.cpp - the process-wide command-tree lock
#include "treelock.h"

std::shared_mutex& TreeLock() {
  static std::shared_mutex lock;
  return lock;
}
