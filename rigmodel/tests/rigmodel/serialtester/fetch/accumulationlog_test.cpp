// accumulationlog_test.cpp - the accumulation log: headers, threshold, line layout, failures
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../fixture.h"
#include "../../plantedlinks.h"
#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "serialtester/fetch/accumulationlog.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Strings = std::vector<std::string>;

// Runs an AccumulationLog directly, without the fetch loop: StartLog opens it, Line feeds it one
// cycle, and Lines reads back what reached the disk. The log directory is the fixture's own
// directory, set through an environment variable.
class AccumulationLogTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
    // The environment belongs to the whole process, so the old value is kept here and put back in
    // TearDown; otherwise later tests would log into this test's directory.
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    log = std::make_unique<AccumulationLog>(lumi->FirmwareAccess());
  }
  void TearDown() override {
    log.reset();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
  }
  // A file that does not exist gives no lines, just like an empty one, because getline fails at
  // once on a stream that did not open. The checks with empty() rely on this.
  Strings Lines(const std::string& name) {
    std::ifstream file(directory + "/" + name);
    Strings lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  // Starts with a threshold of 0.001, which the ratios in the tests are chosen around. The state
  // is 0 on success and 2 when the file cannot be opened; the condition tokens stay in
  // startConditions for the caller.
  ExState StartLog(const char* name, unsigned long mode, unsigned long manner = 0, double limit = 0) {
    ConditionList conditions;
    const ExState state = log->Start(name, 0.001, mode, manner, limit, conditions);
    startConditions = Tokens(conditions);
    return state;
  }
  // Puts the ratio into the momentary row and offers the table as one cycle. The ticks 1000 and
  // 3500 give a time column of 2500 ms. The table lives as long as the fixture, so entries a test
  // has set earlier are still there in later lines.
  ExState Line(double ratio, bool final = false) {
    table.SetValue(LumiResultTable::kMomentary, 1, ratio, true);
    ConditionList conditions;
    AccumulationLog::Cycle cycle;
    cycle.startTick = 1000;
    cycle.tick = 3500;
    cycle.dcComponent = 0.25;
    cycle.autoResync = true;
    const ExState state = log->WriteLine(table, final, cycle, conditions);
    lineConditions = Tokens(conditions);
    return state;
  }

  std::unique_ptr<AccumulationLog> log;
  LumiResultTable table;
  Strings startConditions, lineConditions;
  Dstring savedLogs;
};

TEST_F(AccumulationLogTest, HeadersNameTheModeAndForTimedModesTheMannerAndLimit) {
  struct Case {
    unsigned long mode, manner;
    double limit;
    Strings afterTime;  // the lines between "Log Time" and the empty line
  };
  // Mode 0 drops its manner 1 and limit 5 from the header, as a manual period has no limit to
  // state. The unlisted mode 7 is treated as manual too.
  const Case cases[] = {
      {0, 1, 5, {"Activation Mode: Manual"}},
      {1, 0, 60, {"Activation Mode: Single", "Accumulation Measurement: ELAPSED_SECONDS",
                  "Accumulation Limit:       6.000000e+01"}},
      {2, 1, 10, {"Activation Mode: Repeat", "Accumulation Measurement: ERROR_COUNT",
                  "Accumulation Limit:       1.000000e+01"}},
      {2, 2, 1e12, {"Activation Mode: Repeat", "Accumulation Measurement: BIT_COUNT",
                    "Accumulation Limit:       1.000000e+12"}},
      {7, 0, 1, {"Activation Mode: Manual"}},
  };
  int run = 0;
  for (const Case& c : cases) {
    // A new object for each case, because a start on a log that is still active keeps the first
    // file and writes no second header.
    log = std::make_unique<AccumulationLog>(lumi->FirmwareAccess());
    const std::string name = "head" + std::to_string(run++) + ".log";
    ASSERT_EQ(StartLog(name.c_str(), c.mode, c.manner, c.limit), 0);
    const Strings lines = Lines(name);
    // The fixed four are the description, the time, the empty line and the column titles. A manual
    // mode adds one line and makes five; a timed one adds three and makes seven.
    ASSERT_EQ(lines.size(), 4 + c.afterTime.size()) << name;
    EXPECT_EQ(lines[0], "Description: ");
    EXPECT_EQ(lines[1].rfind("Log Time: ", 0), 0u);
    // The time itself changes from run to run, so only its length is compared with a sample of the
    // same layout.
    EXPECT_EQ(lines[1].size(), std::string("Log Time: 12/17/2026 13:00:00").size());
    EXPECT_EQ(Strings(lines.begin() + 2, lines.begin() + 2 + c.afterTime.size()), c.afterTime);
    EXPECT_EQ(lines[2 + c.afterTime.size()], "");
    // Forty titles are separated by 39 commas; the data lines must have the same number of
    // columns, which the next test checks.
    EXPECT_EQ(std::count(lines.back().begin(), lines.back().end(), ',') + 1, 40);
  }
}

TEST_F(AccumulationLogTest, OnlyCyclesAtOrAboveTheThresholdAreLogged) {
  ASSERT_EQ(StartLog("ratio.log", 0), 0);
  table.SetValue(LumiResultTable::kCurrent, 4, 0, true);  // burst state OK
  const std::size_t header = Lines("ratio.log").size();
  // 0.0005 lies below the threshold of 0.001: the call succeeds, but the file does not grow. The
  // next line is exactly at the threshold and is written.
  EXPECT_EQ(Line(0.0005), 0);
  EXPECT_EQ(Lines("ratio.log").size(), header);
  EXPECT_EQ(Line(0.001), 0);
  EXPECT_EQ(Line(LumiResultTable::kNotAvailable), 0) << "an unavailable ratio is logged";
  const Strings lines = Lines("ratio.log");
  // Two of the three cycles are in the file, in the order they were offered.
  ASSERT_EQ(lines.size(), header + 2);
  std::stringstream fields(lines[header]);
  Strings columns;
  // getline would drop an empty field after a last comma; the last column is never empty here, so
  // the count of 40 holds.
  for (std::string field; std::getline(fields, field, ',');) columns.push_back(field);
  ASSERT_EQ(columns.size(), 40u) << lines[header];
  // Right-aligned to twelve characters: 3500 - 1000 = 2500.
  EXPECT_EQ(columns[0], "        2500") << "milliseconds since the start";
  EXPECT_EQ(columns[1], "");
  // stod skips leading blanks, so the padding of the column does not matter.
  EXPECT_EQ(std::stod(columns[7]), 0.001);
  EXPECT_EQ(columns[31], "OK");
  EXPECT_EQ(std::stod(columns[38]), 0.25);
  EXPECT_EQ(columns[39], " 1");
  // The unavailable ratio is written as its number, not as a word or an empty field.
  EXPECT_NE(lines[header + 1].find("9.91000e+37"), std::string::npos);
}

TEST_F(AccumulationLogTest, ASecondStartWhileActiveKeepsTheFileAndAFinalLineEndsTheRun) {
  ASSERT_EQ(StartLog("first.log", 2, 0, 1), 0);
  // The second start reports success although it opens nothing; the name and the file of the first
  // stay in force.
  ASSERT_EQ(StartLog("second.log", 2, 0, 1), 0);
  EXPECT_EQ(log->FileName(), Dstring("first.log"));
  EXPECT_TRUE(Lines("second.log").empty());
  // 0.0001 is below the threshold, so the line is dropped and its final mark with it. The run ends
  // only with a final line that is really written, as the 0.01 below is.
  EXPECT_EQ(Line(0.0001, true), 0);
  EXPECT_TRUE(log->Active()) << "a final line below the threshold is not written";
  EXPECT_EQ(Line(0.01, true), 0);
  EXPECT_FALSE(log->Active());
  // Once the run has ended, the same object takes a new name.
  ASSERT_EQ(StartLog("second.log", 0), 0);
  EXPECT_FALSE(Lines("second.log").empty());
}

TEST_F(AccumulationLogTest, ADriveCNameIsWrittenInTheLogDirectory) {
  // The folder must be there before the start, as the log creates none: "missing/folder/x.log"
  // fails in a later test.
  std::filesystem::create_directory(directory + "/logs");
  // The names cover a drive letter in either case, both kinds of slash, and a path without a
  // drive.
  struct Case {
    const char* name;
    const char* written;
  } const cases[] = {{"C:\\results.txt", "results.txt"},
                     {"c:/logs/new.txt", "logs/new.txt"},
                     {"logs\\run.txt", "logs/run.txt"}};
  for (const Case& c : cases) {
    log = std::make_unique<AccumulationLog>(lumi->FirmwareAccess());
    ASSERT_EQ(StartLog(c.name, 0), 0) << c.name;
    // A final line above the threshold ends the run of this case.
    EXPECT_EQ(Line(0.5, true), 0) << c.name;
    const Strings lines = Lines(c.written);
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.front(), "Description: ") << c.name;
    // The log remembers the name as the user gave it; the translated path is used for the file
    // alone.
    EXPECT_STREQ(log->FileName().c_str(), c.name);
  }
  // The final line of the last case ended its run, so this start is not passed over as a second
  // one but has to judge the name. Without the drive, the rest would climb out of the log
  // directory.
  EXPECT_EQ(StartLog("C:\\..\\escape.txt", 0), 2);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory).parent_path() / "escape.txt"));
}

TEST_F(AccumulationLogTest, LinksPlantedInTheLogDirectoryLeadNoLogOut) {
  // The links must exist before the first start. One log object serves for all names, since a
  // start that fails leaves it inactive and ready for the next.
  const PlantedLinks links(directory);
  for (const std::string& name : links.Names()) {
    EXPECT_EQ(StartLog(name.c_str(), 0), 2) << name;
    EXPECT_EQ(startConditions, Strings{"LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR"}) << name;
  }
  EXPECT_TRUE(links.OutsideUntouched());
}

TEST_F(AccumulationLogTest, ALogThatCannotBeOpenedReportsItsName) {
  // Three different reasons: a folder that does not exist, a relative path that leaves the log
  // directory, and an absolute path.
  for (const char* name : {"missing/folder/x.log", "../outside.log", "/tmp/absolute.log"}) {
    EXPECT_EQ(StartLog(name, 0), 2) << name;
    EXPECT_EQ(startConditions, Strings{"LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR"}) << name;
    EXPECT_FALSE(log->Active());
  }
  // The start must succeed first, so that the failure below can only come from writing a line.
  // Putting a folder in place of the file works because the log opens its file again for the line.
  ASSERT_EQ(StartLog("gone.log", 0), 0);
  std::filesystem::remove(directory + "/gone.log");
  std::filesystem::create_directory(directory + "/gone.log");  // a folder cannot be appended to
  EXPECT_EQ(Line(0.5), 2);
  EXPECT_EQ(lineConditions, Strings{"LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR"});
  EXPECT_FALSE(log->Active());
}

// "/dev/full" opens but takes nothing (every write fails with ENOSPC): the header or line that
// did not reach the log is reported as the log's failure and ends the logging run.
TEST_F(AccumulationLogTest, ALogThatTakesNothingReportsItsNameAndEndsTheRun) {
  // With /dev as the log directory the name "full" leads to the device, so the header is the first
  // write that fails.
  VYREnvironment::SetEnv(VYRKESSLOGDIR, "/dev");
  EXPECT_EQ(StartLog("full", 0), 2);
  EXPECT_EQ(startConditions, Strings{"LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR"});
  EXPECT_FALSE(log->Active());

  // The header goes to an ordinary file and the directory is switched afterwards, so only the line
  // meets the full device. This needs the log to look up its directory at each write.
  VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
  ASSERT_EQ(StartLog("full", 0), 0);
  VYREnvironment::SetEnv(VYRKESSLOGDIR, "/dev");
  EXPECT_EQ(Line(0.5), 2);
  EXPECT_EQ(lineConditions, Strings{"LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR"});
  EXPECT_FALSE(log->Active());
}

}  // namespace
