// drivetable.h - the drive letters of the mass memory and the client file names on them
#pragma once

#include <string>

#include "basetypes/exstate.h"

class ConditionList;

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

  // The drive's directory and the name beneath it that "X:name" or "X:\name" gives, for a path
  // that names a drive; an empty name for the drive itself. false when the path names no drive.
  // The name is only split off: it is checked where it is opened beneath the directory.
  bool Split(const std::string& drivePath, std::string& directory, std::string& name) const;
  // The file that a drive path gives, as Split does, joined; false, with the path unchanged,
  // when the name leads out of the drive's directory or the path names no drive.
  bool Resolve(const std::string& drivePath, std::string& file) const;

  // A client's file name in the data directory: a drive path as above, or a name relative to
  // drive C, split into the drive's directory and the name beneath it. A name that leads out
  // of it gives RefuseClientFile's conditions, 2.
  ExState ResolveClientFile(const std::string& name, const char* cannotOpenToken, std::string& directory,
                            std::string& relative, ConditionList& conditions) const;
  // The refusal of a client's name outside the data directory: cannotOpenToken and
  // KESS_FILE_OUTSIDE_DATA_DIRECTORY (name), 2.
  static ExState RefuseClientFile(const std::string& name, const char* cannotOpenToken, ConditionList& conditions);

private:
  std::string directories_[26];
};
