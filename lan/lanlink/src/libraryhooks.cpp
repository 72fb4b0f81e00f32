// libraryhooks.cpp - what lanlink does when a process loads and unloads it
#include "drivertable.h"

namespace {

// A failed start cannot fail the loading; every entry then answers 17.
__attribute__((constructor)) void LanlinkStart() { lanlink::StartLibrary(); }

__attribute__((destructor)) void LanlinkEnd() { lanlink::EndLibrary(); }

}  // namespace
