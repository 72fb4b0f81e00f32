// document.h - one opened compound file: its tree in memory and where it is committed to
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/comtypes.h"
#include "entry.h"

namespace cfb {

// Where a root storage's bytes come from and go to.
class Backing {
 public:
  virtual ~Backing() = default;
  // Reads the tree as it stands now (STG_E_INVALIDHEADER, STG_E_DOCFILECORRUPT).
  virtual HRESULT Load(std::shared_ptr<Entry>& root) = 0;
  // Writes the tree; flags are the STGC_ values of Commit.
  virtual HRESULT Store(const Entry& root, DWORD flags) = 0;
  // Moves the committed bytes to another name (a canonical UTF-8 path), replacing a file there;
  // only a file on disk can be moved.
  virtual HRESULT Rename(const std::string&) { return STG_E_INVALIDFUNCTION; }
};

// Shared by the root storage and every storage and stream opened below it.
struct Document {
  std::shared_ptr<Entry> root;
  std::unique_ptr<Backing> backing;
  std::u16string name;        // the file's path, empty on lock bytes
  unsigned generation = 0;    // counts reverts: objects opened before one are reverted
  // The tree differs from the backing's bytes: a root in direct mode writes it when released, and
  // leaves the file as it was when nothing changed.
  bool changed = false;

  // Reads the backing's bytes as the tree (STG_E_INVALIDHEADER, STG_E_DOCFILECORRUPT).
  HRESULT Load();
};

// Now as 100-nanosecond intervals since 1601.
std::uint64_t FileTimeNow();

}  // namespace cfb
