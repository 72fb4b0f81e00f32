// fileversion.h - the version texts of a program file or a module's S-record file
#pragma once

#include <string>

// A program carries its version texts as what-strings: "@(#)" followed by a key, blanks, the
// value and "@", e.g. "@(#) FileVersion 1.1.0.3@".
//   std::string version = CFileVersion::GetFileVersion("/opt/vyr/bin/busgateway");
class CFileVersion {
 public:
  // The file's what-string of the key (one of the nine version keys); empty when it has none or
  // the name is longer than 2048 characters.
  static std::string GetVersionString(const std::string& fileName, const std::string& key);
  // An S-record file's header "S0" with twelve digits gives "0, 0, 0, " and digits 3 and 4,
  // a point and digits 5 and 6; any other file its what-string "FileVersion" (empty: none).
  static std::string GetFileVersion(const std::string& fileName);
};
