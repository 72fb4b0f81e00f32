// dstringrep.h - shared buffer header of Dstring
#pragma once

#include <cstdint>

struct DstringRep {
  char* str_;             // owned, allocated with new[]
  uint32_t strLen_;       // characters in use, inner NUL bytes included
  uint32_t bufferSize_;   // bytes allocated for str_
  uint32_t refCount_;     // Dstring objects pointing here; plain counter
  int shareable_;         // 0 once a writable character reference went out
};
