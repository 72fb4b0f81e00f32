// settingroundtrip_test.cpp - an exported setting imported into a fresh handle exports the same commands
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../settingscriptapplication.h"
#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "parser/parserclass.h"
#include "rigmodel/drivetable.h"
#include "settingexport.h"
#include "settingimport.h"
#include "commandfile.h"

namespace {

// Exports a setting from one scripted application, imports the script into a second one and
// exports that again; both exports must hold the same commands in the same order. Both
// applications share one parser and differ in their handles, "_ORIG" and "_FRESH". Scripts pass
// between the steps as files in a temporary directory that lives as long as the fixture. A second
// test imports a hand-written script with a joined line and looks at the values it leaves behind.
constexpr int kRoundTripClient = 7;

// The command lines of a script file; comments (naming the setting, the system and the time)
// and blank lines are left out.
std::vector<std::string> CommandLines(const std::string& path) {
  std::vector<std::string> commands;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.rfind("//", 0) != 0) commands.push_back(line);
  return commands;
}

class SettingRoundTrip : public ::testing::Test {
protected:
  // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
  // array. RememberSets comes before any import because the tests later look for imported values
  // in the answers.
  SettingRoundTrip() : original(&parser, "_ORIG"), fresh(&parser, "_FRESH") {
    char pattern[] = "/tmp/roundtripXXXXXX";
    directory = mkdtemp(pattern);
    original.RememberSets();
    fresh.RememberSets();
  }
  ~SettingRoundTrip() override { std::filesystem::remove_all(directory); }

  // The client's file name resolved in the data directory.
  std::string DataFile(const char* name) {
    // Drive C is mapped to the temporary directory, so "first.txt" and "C:\\second.txt" both have
    // to resolve to a file directly in it.
    DriveTable drives;
    drives.Add('C', directory);
    std::string folder;
    std::string file;
    ConditionList conditions;
    EXPECT_EQ(drives.ResolveClientFile(name, "KESS_CANNOT_OPEN_EXPORT_FILE", folder, file, conditions), 0);
    EXPECT_EQ(folder, directory);
    return folder + "/" + file;
  }

  // Returns void because ASSERT_NE needs that. The result of fclose is checked too, since buffered
  // text may fail to reach the disk only at that point.
  void ExportTo(SettingScriptApplication& system, const char* handle, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    ConditionList collected;
    SettingExport exporter(kRoundTripClient, parser, system, handle, 0, collected);
    exporter.WriteTo(out);
    EXPECT_EQ(exporter.Run(), 0);
    EXPECT_EQ(exporter.WorstQueryState(), 0);
    EXPECT_EQ(std::fclose(out), 0);
    EXPECT_EQ(Tokens(collected), std::vector<std::string>{});
  }

  // Declared before the two applications, which take its address in the constructor; it is
  // therefore also destroyed after them.
  ParserClass parser;
  SettingScriptApplication original;
  SettingScriptApplication fresh;
  std::string directory;
};

}  // namespace

TEST_F(SettingRoundTrip, ImportedExportExportsTheSameCommands) {
  original.answers = {{"MMEM:SETT:NAME?", "\"Setting1\""},
                      {"SYST?", "\"SYS1\""},
                      {"SGEN:GLOB:TRIG:CLOC:MULT?", "2"},
                      {"SGEN:GLOB:TRIG:CLOC:DIV?", "3"},
                      {"SGEN:GLOB:TRIG?", "EXT"},
                      {"SGEN:GLOB:TRIG:TVOL?", "0.25"},
                      {"SGEN:GLOB:PER?", "5e-09"},
                      {"SGEN:GLOB:MUX?", "ON"},
                      {"SGEN:GLOB:DOFF?", "1.5e-10"},
                      {"SGEN:GLOB:ARM:SENS?", "POS"},
                      {"SGEN:GLOB:CAL:RCH?", "(@1,2)"},
                      {"SGEN:GLOB:CAL:PATT?", "\"prbs 7\""},
                      {"SGEN:GLOB:SEQ?", "\"(1,2)\""},
                      {"SGEN:GLOB:SYNC:AVA?", "TRUE"},
                      {"SGEN:GLOB:SYNC:SMOD?", "MAST"},
                      {"SGEN:GLOB:SYNC:BERT?", "-4"},
                      {"SGEN:PDAT1:DMUX:STAG1?", "2"},
                      {"SGEN:PDAT1:DMUX:STAG1:OUT?", "4"},
                      {"SGEN:PDAT1:DMUX:STAG2:OUT?", "8"},
                      {"CONF:CSET:PROF:EXPR?", "\"std\""}};
  fresh.answers = {{"SGEN:GLOB:SYNC:AVA?", "TRUE"}};  // the same hardware, no setting yet

  const std::string first = DataFile("first.txt");
  ExportTo(original, "_ORIG", first);
  const std::vector<std::string> exported = CommandLines(first);
  // Two empty exports would compare equal at the end, so the first must be shown to hold a real
  // number of commands.
  ASSERT_GT(exported.size(), 30u);
  // The answer to "SGEN:PDAT1:DMUX:STAG2:OUT?" is exported without the 1 after PDAT, while STAG2
  // keeps its number.
  EXPECT_NE(std::find(exported.begin(), exported.end(), ":SGEN:PDAT:DMUX:STAG2:OUT 8"), exported.end());

  ConditionList conditions;
  SettingImport importer(kRoundTripClient, parser, fresh, "_FRESH", conditions);
  // Starts at a value other than the expected 0, so the check below proves that the import wrote
  // it.
  int last = -9;
  EXPECT_EQ(importer.ImportCommandFile(ReadFile(first).get(), last), 0);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{});

  const std::string second = DataFile("C:\\second.txt");
  ExportTo(fresh, "_FRESH", second);
  EXPECT_EQ(CommandLines(second), exported);
}

// A line ending in "; " continues on the next, whose command is rooted at the handle too.
TEST_F(SettingRoundTrip, AJoinedLineRunsAtTheHandle) {
  const std::string file = DataFile("joined.txt");
  {
    std::ofstream out(file);
    out << ":SGEN:GLOB:TRIG:CLOC:MULT 2; \n:SGEN:GLOB:TRIG:CLOC:DIV 3\n";
  }
  ConditionList conditions;
  SettingImport importer(kRoundTripClient, parser, fresh, "_FRESH", conditions);
  int last = -9;
  EXPECT_EQ(importer.ImportCommandFile(ReadFile(file).get(), last), 0);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{});
  // Answers are keyed by the query, so a value set by the command ending in MULT is found under
  // the same text with a question mark.
  EXPECT_EQ(fresh.answers["SGEN:GLOB:TRIG:CLOC:MULT?"], "2");
  EXPECT_EQ(fresh.answers["SGEN:GLOB:TRIG:CLOC:DIV?"], "3");
}
