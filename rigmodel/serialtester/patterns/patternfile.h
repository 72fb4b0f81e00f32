// patternfile.h - pattern files reached beneath their folder, never along a link
#pragma once

#include <string>

class UserPattern;

// A pattern file: a folder of the installation, trusted as named, and a name beneath it whose
// every part is reached from the folder's descriptor without following a link. The file is then
// read or written through the descriptor that was checked, so that a link swapped in between
// the check and the use is never followed.
//
//   OpenPatternFile(pattern, PatternFile::AtPath(UserPatternFileName(folder, 3)));
struct PatternFile {
  // A file of the installation named by its full path: its last part beneath its folder.
  static PatternFile AtPath(const std::string& path);
  // The name that answers tell: the folder followed by the name.
  std::string Path() const { return folder + name; }

  std::string folder;  // ends with a separator
  std::string name;
};

enum class PatternFilePresence { kPresent, kMissing, kRefused };
// kRefused for a name that is never opened (a link on its way or at its end, "..", absolute);
// kMissing when no regular file is there.
PatternFilePresence PatternFileState(const PatternFile& file);

// Reads the file into pattern; a refused or missing name throws PtrnOpenFail.
void OpenPatternFile(UserPattern& pattern, const PatternFile& file);
// Writes pattern to the file, put in place whole under its name; a refused name throws
// PtrnOpenFail, a file that cannot be created PtrnOpenFailed, a failed write PtrnWriteDataFailed.
void SavePatternFile(UserPattern& pattern, const PatternFile& file);
