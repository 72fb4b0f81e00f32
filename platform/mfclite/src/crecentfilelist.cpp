// crecentfilelist.cpp - recently used files in a profile section
#include "mfclite/crecentfilelist.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "mfclite/profile.h"

namespace mfclite {

// Keeps recently used paths, newest first, in entries_ and moves them to and from a profile
// section. Add and Remove change only the list in memory, so WriteList has to be called to store
// it. A negative size becomes 0, and Add then ignores every path.
CRecentFileList::CRecentFileList(winlite::UINT startId, std::string section, std::string entryFormat, int size,
                                 int maxDisplayLength)
    : startId_(startId), section_(std::move(section)), entryFormat_(std::move(entryFormat)),
      size_(std::max(size, 0)), maxDisplayLength_(maxDisplayLength) {}

void CRecentFileList::Add(const std::string& given) {
  if (given.empty() || size_ == 0) return;
  // A copy: the path may be one of the entries about to move.
  const std::string path = given;
  // The comparison ignores case, so a path given again in other letters replaces its old entry and
  // shows the new spelling at the front.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&path](const std::string& entry) { return strcasecmp(entry.c_str(), path.c_str()) == 0; }),
                 entries_.end());
  entries_.insert(entries_.begin(), path);
  if (GetCount() > size_) entries_.resize(static_cast<std::size_t>(size_));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < GetCount()) entries_.erase(entries_.begin() + index);
}

const std::string& CRecentFileList::operator[](int index) const {
  // Gives an index out of range something to refer to that outlives the call.
  static const std::string none;
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)] : none;
}

std::string CRecentFileList::GetDisplayName(int index) const {
  const std::string& path = (*this)[index];
  const std::size_t slash = path.find_last_of("/\\");
  std::string shown = slash == std::string::npos ? path : path.substr(slash + 1);
  // With a limit of 10, "longreport.doc" becomes "...ort.doc": three dots and the last seven
  // characters. A limit of 3 or less leaves no room beside the dots and turns shortening off.
  if (maxDisplayLength_ > 3 && static_cast<int>(shown.size()) > maxDisplayLength_)
    shown = "..." + shown.substr(shown.size() - static_cast<std::size_t>(maxDisplayLength_ - 3));
  return shown;
}

std::string CRecentFileList::EntryName(int index) const {
  char name[64];
  // Stored names count from 1: with the format "File%d", index 0 gives "File1". The format has to
  // take exactly one int.
  std::snprintf(name, sizeof name, entryFormat_.c_str(), index + 1);
  return name;
}

void CRecentFileList::ReadList() {
  entries_.clear();
  for (int index = 0; index < size_; ++index) {
    const std::string entry = GetProfileString(section_, EntryName(index), "");
    // Empty entries are skipped, so gaps in the section close up and later files move forward.
    if (!entry.empty()) entries_.push_back(entry);
  }
}

bool CRecentFileList::WriteList() const {
  // Clearing the section first removes entries beyond the present count, for example the third and
  // fourth after the list has shrunk to two. If a later write fails, the section holds only the
  // entries written so far.
  if (!DeleteProfileSection(section_)) return false;
  for (int index = 0; index < GetCount(); ++index)
    if (!WriteProfileString(section_, EntryName(index), entries_[static_cast<std::size_t>(index)])) return false;
  return true;
}

}  // namespace mfclite
