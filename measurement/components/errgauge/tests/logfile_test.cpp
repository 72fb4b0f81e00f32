// logfile_test.cpp - the log of a repetitive run: the previous log kept as the backup, the
// header, name and heading rows, one line per new interval (the latest of a fetch) in CR LF lines
// that Python's csv module reads, and the files a log cannot or must not write (a copied set's)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bermodelfixture.h"
#include "com/bstr.h"
#include "crlflines.h"
#include "testfiles.h"

namespace {

namespace fs = std::filesystem;

struct BerLogFileTest : BerModelFixture {
  fs::path folder = fs::temp_directory_path() / ("errgauge-log-" + std::to_string(getpid()));

  void SetUp() override {
    BerModelFixture::SetUp();
    fs::create_directories(folder);
    BSTR delimiter = com::BstrFromUtf8(",");
    model.GetExportMgr().SetDelimiter(delimiter);
    SysFreeString(delimiter);
    model.GetExportMgr().SetDataType(1);
    model.GetSetup().PutRepetitive(true);
    model.GetAttributes().GetUseLogFile().SetValue(true);
    model.GetAttributes().GetLogFileName().SetValue((folder / "ber.txt").string());
  }
  void TearDown() override {
    BerModelFixture::TearDown();
    fs::remove_all(folder);
  }
  void Run(bool running) { model.GetPlugNPlayState().Running().SetValue(running); }
  // One fetch that brought these intervals to both terminals.
  void Arrive(std::uint32_t interval, bool resync = false) {
    Append(*first, {Interval(interval, interval, 1e9, interval, resync)});
    Append(*second, {Interval(interval, interval, 1e9, 2.0 * interval)});
    model.GetDataMgr().AdvanceNewDataCount();
  }
  std::vector<std::string> LogLines(const char* name = "ber.txt") {
    const std::vector<char> bytes = ReadWholeFile((folder / name).string());
    return Lines(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
};

TEST_F(BerLogFileTest, ARunKeepsThePreviousLogAndWritesALinePerInterval) {
  WriteWholeFile((folder / "ber.txt").string(), "previous");
  WriteWholeFile((folder / "ber.bak").string(), "older");
  Run(true);
  EXPECT_EQ(std::string(ReadWholeFile((folder / "ber.bak").string()).data(), 8), "previous");
  Arrive(1);
  Arrive(2, true);
  model.GetDataMgr().AdvanceNewDataCount();  // a fetch without a new interval writes nothing
  Arrive(3);
  Run(false);
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0].rfind("Date:,", 0), 0u);
  EXPECT_EQ(lines[1], "Version:,,") << "no library registered for the class: no product version";
  EXPECT_EQ(lines[2].rfind("Type:,", 0), 0u);
  EXPECT_EQ(lines[3], "") << "no resync threshold with resync off";
  EXPECT_EQ(lines[4], ",," + port->GetDisplayName() + ",,," + first->GetDisplayName() + ",,,," +
                          second->GetDisplayName() + ",,,,");
  EXPECT_EQ(lines[5],
            "Interval Number,Elapsed Time (s),BER(All),Compared Bits,Errors(All),BER(All),Compared Bits,Errors(All),"
            "Resync,BER(All),Compared Bits,Errors(All),Resync,");
  EXPECT_EQ(lines[6],
            "1,1.000000E+000,1.500000E-009,2.000000E+009,3.000000E+000,1.000000E-009,1.000000E+009,1.000000E+000,,"
            "2.000000E-009,1.000000E+009,2.000000E+000,,");
  EXPECT_EQ(lines[7].substr(0, 2), "2,");
  EXPECT_NE(lines[7].find(",Resync,"), std::string::npos);
  EXPECT_EQ(lines[8].substr(0, 2), "3,");
  EXPECT_EQ(lines[9], "");
  // Python's csv module reads the same rows: 13 cells and an empty one after the last delimiter,
  // the empty lines as empty rows.
  const std::string script = (folder / "read.py").string();
  WriteWholeFile(script,
                 "import csv, sys\nrows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                 "print(len(rows), rows[6][0], rows[8][0], len(rows[6]), rows[7][8])\n");
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + (folder / "ber.txt").string()), "10 1 3 14 Resync\n");
}

TEST_F(BerLogFileTest, AFetchOfSeveralIntervalsWritesOneLineOfTheLatest) {
  Run(true);
  Append(*first, {Interval(4, 4, 1e9, 4), Interval(5, 5, 1e9, 5), Interval(6, 6, 1e9, 6), Interval(7, 7, 1e9, 7)});
  Append(*second, {Interval(4, 4, 1e9, 8), Interval(5, 5, 1e9, 8), Interval(6, 6, 1e9, 8), Interval(7, 7, 1e9, 8)});
  model.GetDataMgr().AdvanceNewDataCount();
  Run(false);
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6].substr(0, 16), "7,7.000000E+000,") << lines[6];
}

// Opened by the live set alone: a copy opening it too would have moved the new log to the backup.
TEST_F(BerLogFileTest, ACopiedDataSetNeverOpensOrWritesTheLog) {
  CqzBERDataMgr& copy = model.GetCopiedDataSets().emplace_back();
  copy.SetModel(&model);
  model.GetDataMgr().MarkAllForCopy();
  ASSERT_TRUE(copy.CopyMarked(model.GetDataMgr()));
  copy.Initalize();
  Run(true);
  Arrive(1);
  Run(false);
  EXPECT_FALSE(fs::exists(folder / "ber.bak"));
  EXPECT_EQ(LogLines().size(), 8u);
}

TEST_F(BerLogFileTest, ResyncOnWritesTheThresholdLine) {
  model.GetSetup().PutUseRepetitiveResyncMode(true);
  model.GetSetup().PutRepetitiveResyncBER(2e-8);
  Run(true);
  Run(false);
  const std::vector<std::string> lines = LogLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Resync Threshold:,2.000000E-008,");
}

TEST_F(BerLogFileTest, ANameWithoutExtensionIsBackedUpWithBakAppended) {
  model.GetAttributes().GetLogFileName().SetValue((folder / "berlog").string());
  WriteWholeFile((folder / "berlog").string(), "previous");
  Run(true);
  Arrive(1);
  Run(false);
  EXPECT_TRUE(fs::exists(folder / "berlog.bak"));
  EXPECT_EQ(LogLines("berlog").size(), 8u);
  EXPECT_EQ(BERLogBackupName("/a.b/log"), "/a.b/log.bak");
  EXPECT_EQ(BERLogBackupName("/a/log.x.txt"), "/a/log.x.bak");
}

TEST_F(BerLogFileTest, ALogThatCannotBeCreatedLetsTheRunGoOnAndKeepsTheBackup) {
  model.GetAttributes().GetLogFileName().SetValue((folder / "missing" / "ber.txt").string());
  Run(true);
  Arrive(1);
  Run(false);
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_EQ(first->GetPointCount(), 1);
}

// The first terminal of the list is not measured: the terminal that holds points tells of new
// intervals, so that the log is written at all.
TEST_F(BerLogFileTest, ATerminalLeftOutOfTheRunDoesNotStopTheLog) {
  first->SetInvolved(false);
  Run(true);
  for (std::uint32_t interval = 1; interval <= 2; ++interval) {
    Append(*second, {Interval(interval, interval, 1e9, 1)});
    model.GetDataMgr().AdvanceNewDataCount();
  }
  Run(false);
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6].substr(0, 2), "1,");
  EXPECT_EQ(lines[7].substr(0, 2), "2,");
}

TEST_F(BerLogFileTest, ASingleRunWritesNoLog) {
  model.GetSetup().PutRepetitive(false);
  Run(true);
  Arrive(1);
  Run(false);
  EXPECT_FALSE(fs::exists(folder / "ber.txt"));
}

}  // namespace

namespace {

bool ViewLogEnabled(CqzBERMeasModel& model) {
  NqzTools::CqzNestablePopupMenu* menu = model.PopupMenu();
  auto* item = static_cast<NqzTools::CqzPopupMenuItemStateImpl*>(menu->Items().front());
  EXPECT_STREQ(item->GetText(), "View Log File");
  EXPECT_GE(menu->Items().size(), 4u) << "a separator and the base's items follow";
  return (item->GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_GRAYED) == 0;
}

TEST_F(BerLogFileTest, ViewLogFileNeedsTheLogInUseAndData) {
  Run(true);
  Arrive(1);
  Run(false);
  EXPECT_TRUE(ViewLogEnabled(model));
  model.GetSetup().PutRepetitive(false);
  EXPECT_FALSE(ViewLogEnabled(model)) << "single run mode";
}

}  // namespace
