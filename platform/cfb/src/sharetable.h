// sharetable.h - the access and share modes of the opens of files, in this process and across
#pragma once

#include <string>

#include "com/comtypes.h"

namespace cfb {

// Conflicts between the opens of this process follow the share modes exactly. Across processes
// each file carries one flock of this process: exclusive while one of its opens writes,
// shared otherwise; a conflicting lock of another process gives STG_E_SHAREVIOLATION.
class ShareTable {
 public:
  // Records an open of the existing file (a canonical path): STG_E_SHAREVIOLATION on a
  // conflict, STG_E_FILENOTFOUND when the file cannot be opened.
  static HRESULT Enter(const std::string& path, DWORD mode);
  static void Leave(const std::string& path, DWORD mode);
  // Before a file replaces the one at path: locks its descriptor as that one is locked (false
  // when it cannot). After the replacement: keeps it as the file's lock, closing the old one.
  static bool LockLikewise(const std::string& path, int replacement);
  static void ReplaceLock(const std::string& path, int replacement);
  // The opens of the file at from, now found at to (STG_E_SHAREVIOLATION when to is open here).
  static HRESULT Move(const std::string& from, const std::string& to);
};

}  // namespace cfb
