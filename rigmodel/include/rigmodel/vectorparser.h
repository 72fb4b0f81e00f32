// vectorparser.h - reader and writer of vector files (the exported class)
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class KESS_DBInterface;
class KessSegEditAdmin;

// Imports vector files into a setting of the settings database and exports segments as vector
// files, vector text or Value Change Dumps. Holds no data; one lock serialises every import and
// export of the process.
//   VectorParser().ParseVectorsFromFile("patterns.vec", conditions, db, 1, "MYSETTING", current);
class VectorParser {
public:
  VectorParser();
  VectorParser(const VectorParser& other) = default;
  VectorParser& operator=(const VectorParser& other);

  // Imports the file, named inside the C directory, into the setting settingName ("" is the
  // global folder); currentSettingName is the instrument's setting, whose existence is not
  // tested. Segments completed before an error stay saved. 0, or 2 with conditions.
  ExState ParseVectorsFromFile(const Dstring& fileName, ConditionList& conditions,
                               KESS_DBInterface* db, int saveMode, const Dstring& settingName,
                               const Dstring& currentSettingName);
  // The same for vector file text.
  ExState ParseVectorsFromString(const Dstring& text, ConditionList& conditions,
                                 KESS_DBInterface* db, int saveMode, const Dstring& settingName,
                                 const Dstring& currentSettingName);
  // Exports the segment segmentName of folder (every segment of it when the name is empty):
  // toText 1 appends vector text to text, 0 writes the file fileName inside the C directory,
  // keeping a former file of that name as fileName.bak; a name ending in ".vcd" writes a
  // Value Change Dump of one segment. 0, or 2 with conditions.
  ExState ExportVectors(const Dstring& fileName, ConditionList& conditions, KESS_DBInterface* db,
                        Dstring& text, unsigned long toText, KessSegEditAdmin* admin,
                        const Dstring& folder, const Dstring& segmentName);
};
