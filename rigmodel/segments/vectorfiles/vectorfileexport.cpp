// vectorfileexport.cpp - the export operation of the vector file class
#include <mutex>
#include <string>

#include <strings.h>

#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/vectorparser.h"
#include "segments/pseudosegments/analyzersegment.h"
#include "segments/vectorfiles/vectorfilelock.h"
#include "segments/vectorfiles/vectorfilewriter.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

ExState RefuseVectorExport(ConditionList& conditions, const char* token, const Dstring* argument = nullptr) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  if (argument != nullptr) loader.ConditionArgument(*argument);
  loader.ConditionDone();
  return 2;
}

// Creates the output file inside the C directory, under a temporary name until it is whole; a
// file of that name becomes name.bak at once, replacing an older one.
ExState OpenVectorExportFile(const Dstring& fileName, ConfinedWrite& file, ConditionList& conditions) {
  if (fileName.length() == 0)
    return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_OUTPUT_FILE_OPEN_ERROR", &fileName);
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSCDIR);
  const Confined opened = file.Open(directory.c_str(), fileName.c_str(), ConfinedWrite::kKeepFormerAsBackup);
  if (opened == Confined::kRefused) return RefuseOutsideDirectory(directory, fileName, conditions);
  if (opened != Confined::kOpened)
    return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_OUTPUT_FILE_OPEN_ERROR", &fileName);
  return 0;
}

// Closes the written file, moves it into place and gives the export's outcome. What a refused
// export (result 2) or a write, the flush or the close that failed had written stays under the
// name all the same, as the segments before the failure (the former file stays as name.bak); a
// failed write is reported.
ExState CloseVectorExportFile(ConfinedWrite& file, ExState result, bool writeFailed,
                              const Dstring& fileName, ConditionList& conditions) {
  const bool written = !writeFailed && file.Close();
  const bool placed = file.Commit();
  if ((written && placed) || result >= 2) return result;
  return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_OUTPUT_FILE_OPEN_ERROR", &fileName);
}

// The analyzer's pseudo segment of the name, in any case; nullptr when there is none.
const Dstring* FindAnalyzerSegment(const DstringList& available, const Dstring& name) {
  for (unsigned long i = 0; i < available.length(); ++i)
    if (strcasecmp(available[i].c_str(), name.c_str()) == 0) return &available[i];
  return nullptr;
}

// Refuses the export when one of the names has no segment: checked before the file is opened,
// so that a failed save leaves the file and its backup as they were.
ExState CheckSegmentsExist(KESS_DBInterface* db, const DstringList& names, const Dstring& folder,
                           const DstringList* analyzerSegments, ConditionList& conditions) {
  for (unsigned long i = 0; i < names.length(); ++i) {
    if (analyzerSegments != nullptr) {
      if (FindAnalyzerSegment(*analyzerSegments, names[i]) == nullptr)
        return RefuseVectorExport(conditions, "KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST");
    } else if (db->ObjectExists(names[i], folder, 1) == 0) {
      return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_NO_SUCH_SEGMENT", &names[i]);
    }
  }
  return 0;
}

// The analyzer's pseudo segment of the name (any case) built into a scratch segment; the name
// becomes the one written, with "_" for the "." before the port.
ExState TakeAnalyzerSegment(KESS_DBInterface* db, const DstringList& available, Dstring& name,
                            STSegment*& segment, ConditionList& conditions) {
  const Dstring* found = FindAnalyzerSegment(available, name);
  if (found == nullptr) return RefuseVectorExport(conditions, "KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST");
  Dstring path("Analyzer/");
  path += *found;
  PseudoSegmentPath classified;
  if (ClassifyAnalyzerPath(path, classified, conditions) >= 2) return 2;
  if (db->GetObject(".", "", segment, 1, 0) == 0)
    return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_NO_SEGMENT_HANDLE", &name);
  if (BuildAnalyzerSegment(classified.port, classified.kind, segment, conditions, true) >= 2) {
    db->PassBack(segment);
    return 2;
  }
  std::string written(found->c_str(), found->length());
  written[written.find('.')] = '_';
  name = Dstring(written.c_str());
  return 0;
}

bool EndsWithVcd(const Dstring& fileName) {
  const std::string name(fileName.c_str(), fileName.length());
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".vcd") == 0;
}

}  // namespace

ExState VectorParser::ExportVectors(const Dstring& fileName, ConditionList& conditions,
                                    KESS_DBInterface* db, Dstring& text, unsigned long toText,
                                    KessSegEditAdmin* admin, const Dstring& folder,
                                    const Dstring& segmentName) {
  const std::lock_guard<std::recursive_mutex> lock(VectorFileLock());
  const bool analyzer = folder == "Analyzer" || folder == "ANALYZER";
  DstringList available;
  if (analyzer && admin == nullptr) return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_ERROR");
  if (analyzer && admin->ListAnalyzerSegments(available, conditions) >= 2) return 2;
  DstringList names;
  if (segmentName.length() != 0) {
    names.append(segmentName);
  } else if (analyzer) {
    names = available;
  } else if (db->ListOfObjectNames(folder, names, conditions) != 0) {
    return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_ERROR");
  }
  ConfinedWrite file;
  const bool dump = toText == 0 && EndsWithVcd(fileName);
  // A dump file holds one header: a whole folder cannot go into it.
  if (dump && segmentName.length() == 0)
    return RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_VCD_ONE_SEGMENT");
  if (CheckSegmentsExist(db, names, folder, analyzer ? &available : nullptr, conditions) != 0) return 2;
  if (toText == 0 && OpenVectorExportFile(fileName, file, conditions) != 0) return 2;
  VectorFileWriter writer(file.Stream());
  ExState result = 0;
  for (unsigned long i = 0; i < names.length() && result < 2; ++i) {
    Dstring name = names[i];
    STSegment* segment = nullptr;
    if (analyzer) {
      result = TakeAnalyzerSegment(db, available, name, segment, conditions);
    } else if (db->GetObject(name, folder, segment, 1, 0) == 0) {
      result = RefuseVectorExport(conditions, "DB_VECTOR_EXPORT_NO_SEGMENT_HANDLE", &name);
    }
    if (result >= 2) break;
    if (dump)
      result = writer.WriteDump(segment, conditions);
    else
      writer.WriteSegment(segment, std::string(name.c_str(), name.length()), conditions);
    db->PassBack(segment);
  }
  if (toText == 0)
    return CloseVectorExportFile(file, result, writer.WriteFailed(), fileName, conditions);
  if (result < 2) text = Dstring((std::string(text.c_str(), text.length()) + writer.Text()).c_str());
  return result;
}
