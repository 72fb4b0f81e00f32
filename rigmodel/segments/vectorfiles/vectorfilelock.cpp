// vectorfilelock.cpp - the lock that serialises every vector file import and export
#include "segments/vectorfiles/vectorfilelock.h"

std::recursive_mutex& VectorFileLock() {
  static std::recursive_mutex lock;
  return lock;
}
