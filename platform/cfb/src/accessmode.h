// accessmode.h - the access and share parts of an STGM_ mode
#pragma once

#include "cfb/storage.h"

namespace cfb {

// Access and sharing are each a small number within the mode, so the tests mask the field and
// compare it whole; STGM_READ is 0 and has no bit to test.
constexpr DWORD kAccessBits = 0x3;
constexpr DWORD kShareBits = 0x70;

constexpr bool ModeReads(DWORD mode) { return (mode & kAccessBits) != STGM_WRITE; }
constexpr bool ModeWrites(DWORD mode) { return (mode & kAccessBits) != STGM_READ; }
constexpr bool ModeDeniesRead(DWORD mode) {
  return (mode & kShareBits) == STGM_SHARE_EXCLUSIVE || (mode & kShareBits) == STGM_SHARE_DENY_READ;
}
// STGM_SHARE_DENY_READ, 0x30, contains the bits of both 0x20 and 0x10, so a bit test would wrongly
// match it here.
constexpr bool ModeDeniesWrite(DWORD mode) {
  return (mode & kShareBits) == STGM_SHARE_EXCLUSIVE ||
         (mode & kShareBits) == STGM_SHARE_DENY_WRITE;
}

}  // namespace cfb
