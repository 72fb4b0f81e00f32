// windowplacement.cpp - a window's placement kept in the registry between runs
#include "framework/qzWindowPlacement.h"

#include "qzcommon/qzRegKey.h"
#include "winlite/placement.h"

namespace {

// The ten values in the order they are written, each bound to its field of the record.
struct Field {
  const char* name;
  // Returns the address of one field inside the record passed in, so Save can read and Restore can
  // write through the same entry. Signed coordinates are viewed as DWORD: a left edge of -8 is
  // stored as 0xFFFFFFF8 and comes back as -8.
  DWORD* (*in)(winlite::WINDOWPLACEMENT&);
};

// The names are the stored format. Renaming an entry cuts it off from values saved earlier, while
// a new entry is picked up by both loops.
const Field kFields[] = {
    {"WindowState", [](winlite::WINDOWPLACEMENT& p) -> DWORD* { return &p.showCmd; }},
    {"WindowStateFlags", [](winlite::WINDOWPLACEMENT& p) -> DWORD* { return &p.flags; }},
    {"WindowStateLeft", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.rcNormalPosition.left); }},
    {"WindowStateTop", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.rcNormalPosition.top); }},
    {"WindowStateRight", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.rcNormalPosition.right); }},
    {"WindowStateBottom", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.rcNormalPosition.bottom); }},
    {"WindowStateMinPosX", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.ptMinPosition.x); }},
    {"WindowStateMinPosY", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.ptMinPosition.y); }},
    {"WindowStateMaxPosX", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.ptMaxPosition.x); }},
    {"WindowStateMaxPosY", [](winlite::WINDOWPLACEMENT& p) { return reinterpret_cast<DWORD*>(&p.ptMaxPosition.y); }},
};

}  // namespace

bool CqzWindowPlacement::Save(const std::string& key) const {
  winlite::WINDOWPLACEMENT placement;
  // The window is queried before the key is created, so a missing owner or a failed query leaves
  // the registry untouched.
  if (!owner_ || !winlite::GetWindowPlacement(owner_, &placement)) return false;
  CqzRegKey registry(HKEY_CURRENT_USER);
  if (!registry.Create(key.c_str())) return false;
  for (const Field& field : kFields) registry.SetDWordValue(field.name, *field.in(placement));
  return true;
}

bool CqzWindowPlacement::Restore(const std::string& key, bool minimisedAllowed) const {
  if (!owner_) return false;
  winlite::WINDOWPLACEMENT placement;
  // Filled from the window first: when the key can't be opened, the present placement is what gets
  // set again below.
  winlite::GetWindowPlacement(owner_, &placement);
  CqzRegKey registry(HKEY_CURRENT_USER);
  if (registry.Open(key.c_str(), KEY_ALL_ACCESS)) {
    for (const Field& field : kFields) registry.GetDWordValue(field.name, *field.in(placement));
  }
  // Also applies when nothing was read. Only the show command changes; the rectangle and positions
  // stay as they are.
  if (!minimisedAllowed && placement.showCmd == winlite::SW_SHOWMINIMIZED) placement.showCmd = winlite::SW_SHOWNORMAL;
  return winlite::SetWindowPlacement(owner_, &placement);
}
