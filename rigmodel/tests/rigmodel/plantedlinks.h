// plantedlinks.h - links planted in a data directory that would lead a writer out of it
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Plants in a directory a link to a file outside that does not exist yet, a link to an outside
// file that does and a link to an outside folder, and offers the client names that use them. A
// command that writes a client-named file must refuse every one and leave the outside alone.
// The outside is a temporary folder of its own, removed with the object.
class PlantedLinks {
public:
  // The links' names end in ending, for commands that want one (".ptrn", say).
  explicit PlantedLinks(const std::filesystem::path& inside, const std::string& ending = "");
  ~PlantedLinks();
  PlantedLinks(const PlantedLinks&) = delete;
  PlantedLinks& operator=(const PlantedLinks&) = delete;

  // "dangling", "tofile", "tofolder" and "tofolder/new", each part followed by the ending.
  std::vector<std::string> Names() const;
  // Whether the outside folder still holds only its one file, with its text.
  bool OutsideUntouched() const;

private:
  std::filesystem::path outside_;
  std::string ending_;
};
