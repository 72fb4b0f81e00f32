// crecentfilelist.h - a list of recently used files kept in a profile section, newest first
#pragma once

#include <string>
#include <vector>

#include "winlite/types.h"

namespace mfclite {

// The entries are the profile values named by the format ("File%d", numbered from 1) in the
// section. A file added again moves to the front (paths compare without case); the list keeps
// at most its size.
//
//   CRecentFileList measurements(30000, "Measurement Recent File List", "File%d", 10, 30);
//   measurements.ReadList();
//   measurements.Add("/data/Eye1.mcp");
//   measurements.WriteList();
class CRecentFileList {
 public:
  CRecentFileList(winlite::UINT startId, std::string section, std::string entryFormat, int size, int maxDisplayLength);

  void Add(const std::string& path);
  void Remove(int index);
  int GetSize() const { return size_; }
  int GetCount() const { return static_cast<int>(entries_.size()); }
  // The entry at the index, "" past the end.
  const std::string& operator[](int index) const;
  // The entry as a menu shows it: the file name, or its path cut from the left to fit the length.
  std::string GetDisplayName(int index) const;
  winlite::UINT GetStartId() const { return startId_; }
  void ReadList();
  // Replaces the section's entries with the list's.
  bool WriteList() const;

 private:
  std::string EntryName(int index) const;

  winlite::UINT startId_;
  std::string section_;
  std::string entryFormat_;
  int size_;
  int maxDisplayLength_;
  std::vector<std::string> entries_;
};

}  // namespace mfclite
