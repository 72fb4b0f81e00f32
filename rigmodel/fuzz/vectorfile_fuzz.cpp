// vectorfile_fuzz.cpp - libFuzzer target: vector text imported, and what was stored exported again
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/vyrenvironment.h"
#include "rigmodel/vectorparser.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "vectorfile_fuzz: %s\n", what);
  std::abort();
}

// One in-memory database for the whole run, and a temporary directory for the rows.
KESS_DBInterface& FuzzDatabase() {
  static STLibClientMgr manager{Dstring(":memory:")};
  static KESS_DBInterface database{&manager};
  static const bool ready = [] {
    std::string directory = "/tmp/vectorfile_fuzz_XXXXXX";
    Check(mkdtemp(directory.data()) != nullptr, "no temporary directory");
    VYREnvironment::SetEnv(VYRKESSTMPFILE, directory.c_str());
    ConditionList conditions;
    return database.InitDsrIntf("FUZZ", conditions) == 0;
  }();
  Check(ready, "no database");
  return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KESS_DBInterface& database = FuzzDatabase();
  ConditionList conditions;
  database.RemoveObject("FUZZ", conditions);
  conditions.remove();
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);
  const ExState imported =
      VectorParser().ParseVectorsFromString(text, conditions, &database, 1, "FUZZ", "FUZZ");
  Check(imported == 0 || imported == 2, "the import gave another state");
  Check(imported == 0 || conditions.length() > 0, "a refused import without a condition");
  // Whatever the import stored exports as text, and that text imports again, unless a row
  // holds a state beyond its coding (decimal and hexadecimal rows can give one), which the
  // writer shows as "?".
  Dstring exported;
  ConditionList exportConditions;
  const ExState written = VectorParser().ExportVectors("", exportConditions, &database, exported,
                                                       1, nullptr, "FUZZ", "");
  if (written != 0 || exported.length() == 0 || std::strchr(exported.c_str(), '?') != nullptr)
    return 0;
  ConditionList again;
  database.RemoveObject("FUZZ", again);
  again.remove();
  const ExState reimported =
      VectorParser().ParseVectorsFromString(exported, again, &database, 1, "FUZZ", "FUZZ");
  if (reimported != 0) std::fprintf(stderr, "%s\n%s\n", exported.c_str(), again[0].message.c_str());
  Check(reimported == 0,
        "the exported text does not import again");
  return 0;
}
