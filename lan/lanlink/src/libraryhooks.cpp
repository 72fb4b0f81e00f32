// libraryhooks.cpp - what lanlink does when a process loads and unloads it
#include "lanlink/sharedmemory.h"

#include "memorymanager.h"

namespace {

// Maps the region and takes back the blocks of processes that ended without freeing them.
__attribute__((constructor)) void LanlinkStart() {
  int status = 0;
  if (inet_sharedMemInit(inet_sharedMemSize(), &status) != nullptr) lanlink::SweepDeadOwners();
}

__attribute__((destructor)) void LanlinkEnd() { inet_sharedMemClose(); }

}  // namespace
