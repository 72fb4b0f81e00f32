// filepickdata.cpp - the file picker's transfer record and the kinds of its tree entries
#include "segments/filepickdata.h"

namespace {

const Dstring& EntryOrEmpty(const DstringList& list, unsigned long index) {
  static const Dstring empty;
  return index < list.length() ? list[index] : empty;
}

}  // namespace

const Dstring& FilePickData::GetFilter(unsigned long index) const { return EntryOrEmpty(mFilters, index); }

const Dstring& FilePickData::GetFilename(unsigned long index) const { return EntryOrEmpty(mFilenames, index); }

void FilePickData::ClearFilenameList() {
  while (mFilenames.length() != 0) mFilenames.removeLast();
}

OBJ_TYPE CFileInfo::TypeOfWord(const Dstring& word) {
  static const char* const kWords[] = {"DBROOT", "DBDIR", "DBOBJECT", "DRIVE", "DIR", "FILE", "ANALYZERROOT",
                                       "ANALYZEROBJECT"};
  for (int i = 0; i < 8; ++i)
    if (word == kWords[i]) return static_cast<OBJ_TYPE>(i + 1);
  return OBJ_UNKNOWN;
}
