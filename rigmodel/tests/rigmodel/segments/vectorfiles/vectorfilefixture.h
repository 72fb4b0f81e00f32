// vectorfilefixture.h - test helper: an in-memory settings database with C and temporary directories
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/exstate.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"

class STSegment;

// Imports and reads back segments of the setting "SET" (the current setting) of an in-memory
// database; the C directory and the temporary directory are fresh directories of the test.
class VectorFileFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Imports the text into "SET"; the result and the tokens, e.g. "2 DB_PARSER_UNKNOWN_TAG".
  std::string Import(const std::string& text);
  // The stored segment's rows as a vector file shows them: one text per vector, trace 0 at
  // the right, joined by blanks; "width W length L coding C semantic S: rows".
  std::string Stored(const std::string& name, const std::string& folder = "SET");
  // The names stored in the folder, joined by blanks.
  std::string Names(const std::string& folder = "SET");
  // Outcome text of a result and the conditions collected so far.
  std::string Outcome(ExState result);
  // The message of condition i.
  std::string Message(unsigned long i) const { return conditions[i].message.c_str(); }

  std::filesystem::path cDirectory;
  std::filesystem::path tmpDirectory;
  std::string savedCDirectory;  // the process's directories, given back at the end
  std::string savedTmpDirectory;
  STLibClientMgr manager{Dstring(":memory:")};
  KESS_DBInterface database{&manager};
  ConditionList conditions;
};

// Limits the size of every file the process writes, as a full disk does: a write past the limit
// fails with EFBIG instead of raising SIGXFSZ. The former limit comes back at the end.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
  void (*savedSignal_)(int) = nullptr;
};
