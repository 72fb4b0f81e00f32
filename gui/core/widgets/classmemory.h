// classmemory.h - memory of one object of an own kit class, counted by its class record
#pragma once
#include <cstddef>
#include <new>

#include "oikit/ndres.h"

inline void* VyrClassNew(NDRClas* klass, std::size_t size) {
  void* memory = klass->OperatorNew(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}
