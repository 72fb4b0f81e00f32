// qzWindowPlacement.h - a window's placement kept in the registry between runs
#pragma once

#include <string>

#include "winlite/types.h"

// Writes the owner's placement as ten DWORD values under HKEY_CURRENT_USER\<key> and reads them
// back at the next start; a minimised window may be brought back normal instead.
//
//   CqzWindowPlacement placement(frame);
//   placement.Restore(RegistryPaths::kMainframePlacementKey, false);
//   ...
//   placement.Save(RegistryPaths::kMainframePlacementKey);
class CqzWindowPlacement {
 public:
  explicit CqzWindowPlacement(winlite::HWND owner = nullptr) : owner_(owner) {}
  virtual ~CqzWindowPlacement() { owner_ = nullptr; }

  void SetOwner(winlite::HWND owner) { owner_ = owner; }
  // False without an owner or when its placement cannot be read or written.
  bool Save(const std::string& key) const;
  // The owner's placement with the values found under the key (none: it stays as it is); a
  // minimised one comes back normal unless allowed.
  bool Restore(const std::string& key, bool minimisedAllowed) const;

 private:
  winlite::HWND owner_;
};
