// vectorfileimport.cpp - the import operations of the vector file class
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/confinedpath.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/vectorparser.h"
#include "segments/vectorfiles/vectorfilebuilder.h"
#include "segments/vectorfiles/vectorfilegrammar.h"
#include "segments/vectorfiles/vectorfilelock.h"
#include "segments/vectorfiles/vectorscanner.h"
#include "settingsdb/kessdbinterface.h"

namespace {

void AddVectorImportCondition(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
}

bool VectorSettingMissing(KESS_DBInterface* db, const Dstring& settingName,
                          const Dstring& currentSettingName, ConditionList& conditions) {
  if (settingName.length() == 0 || settingName == currentSettingName ||
      db->ObjectExists(settingName) != 0) {
    return false;
  }
  ConditionListLoader loader(conditions);
  loader.ConditionToken("DB_PARSER_NO_SUCH_SETTING");
  loader.ConditionArgument(settingName);
  loader.ConditionDone();
  return true;
}

// Parses the scanner's input with a fresh builder; the import's result.
ExState ParseVectorInput(const std::function<void(VectorScanner&)>& attach,
                         ConditionList& conditions, KESS_DBInterface* db, int saveMode,
                         const Dstring& settingName) {
  VectorFileBuilder builder(db, settingName, saveMode, conditions);
  VectorScanner scanner(builder);
  attach(scanner);
  VectorFileGrammar(scanner, builder).Parse();
  return builder.Result();
}

}  // namespace

ExState VectorParser::ParseVectorsFromFile(const Dstring& fileName, ConditionList& conditions,
                                           KESS_DBInterface* db, int saveMode,
                                           const Dstring& settingName,
                                           const Dstring& currentSettingName) {
  const std::lock_guard<std::recursive_mutex> lock(VectorFileLock());
  if (VectorSettingMissing(db, settingName, currentSettingName, conditions)) return 2;
  // A client names the C directory as its drive C, with backslashes between folders.
  const Dstring name(DriveCRelativeName(fileName.c_str()).c_str());
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSCDIR);
  std::FILE* opened = nullptr;
  if (OpenConfinedRead(directory.c_str(), name.c_str(), opened) == Confined::kRefused)
    return RefuseOutsideDirectory(directory, name, conditions);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, std::fclose);
  if (!file) {
    AddVectorImportCondition(conditions, "DB_PARSER_SOURCE_FILE_OPEN_FAIL");
    return 2;
  }
  return ParseVectorInput([&](VectorScanner& scanner) { scanner.SetFile(file.get()); },
                          conditions, db, saveMode, settingName);
}

// The text is parsed from memory: no intermediate file. A text import still needs the
// temporary directory, as a file import's rows do.
ExState VectorParser::ParseVectorsFromString(const Dstring& text, ConditionList& conditions,
                                             KESS_DBInterface* db, int saveMode,
                                             const Dstring& settingName,
                                             const Dstring& currentSettingName) {
  const std::lock_guard<std::recursive_mutex> lock(VectorFileLock());
  if (VYREnvironment::GetEnv(VYRKESSTMPFILE).length() == 0) {
    AddVectorImportCondition(conditions, "DB_PARSER_UNDEFINED_QXIB_PATH");
    return 2;
  }
  if (VectorSettingMissing(db, settingName, currentSettingName, conditions)) return 2;
  const std::string input(text.c_str(), text.length());
  return ParseVectorInput([&](VectorScanner& scanner) { scanner.SetText(input); }, conditions,
                          db, saveMode, settingName);
}
