// drivetable.h - the drive letters of the mass memory and the client file names on them
#pragma once

#include <string>

// The installation's drives: letters that stand for directories. VYRKESSDRIVES lists them as
// "C=/srv/data;D=/mnt/usb"; without it "C:" is the C directory (VYRKESSCDIR). A path on a
// drive is "X:" and a name whose parts are separated by "\" or "/"; it never leaves the
// drive's directory.
class DriveTable {
public:
  static DriveTable FromSettings();
  void Add(char letter, const std::string& directory);

  // The directory of a drive letter (either case); empty when there is no such drive.
  const std::string& Directory(char letter) const;
  // 1 ready (its directory exists), 2 not ready, 0 no such drive.
  int Readiness(char letter) const;

  // The file that "X:name" or "X:\name" gives, for a path that names a drive; the directory of
  // the drive itself for an empty name. false, with the path unchanged, when the name leads
  // out of the drive's directory or the path names no drive.
  bool Resolve(const std::string& drivePath, std::string& file) const;

private:
  std::string directories_[26];
};
