// settingexport_test.cpp - the setting export and import against a scripted system
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "../settingscriptapplication.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"
#include "parser/parserclass.h"
#include "settingexport.h"
#include "settingimport.h"
#include "commandfile.h"

namespace {

using Lines = std::vector<std::string>;

// The client number that exports and imports run under; the scripted system keeps its conditions
// separately for each client.
constexpr int kExportClient = 7;

// A last line without a newline counts, and a final newline adds no empty line: "a\n\nb\n" gives
// "a", "" and "b".
Lines SplitLines(const std::string& text) {
  Lines lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs the exporter and importer against a SettingScriptApplication whose tables a test fills
// beforehand. Tests change answers and states between runs, and those changes last until the test
// ends, while collected starts empty at each Export.
class SettingExportTest : public ::testing::Test {
protected:
  // The smallest system: no suffix-range query has an answer, so the export finds no clock group
  // and writes just its fixed lines.
  SettingExportTest() : system(&parser, "_SCR") {
    system.answers = {{"MMEM:SETT:NAME?", "\"Setting1\""}, {"SYST?", "\"SYS1\""},
                      {"SGEN:GLOB:TRIG:CLOC:MULT?", "2"}, {"SGEN:GLOB:TRIG:CLOC:DIV?", "1"},
                      {"SGEN:GLOB:PER?", "5.0E-9"},      {"CONF:CSET:PROF:EXPR?", "\"std\""}};
  }

  // One clock group: a clock module R2350B, and an R2318B whose first connector serves terminal
  // T1 of data port 1 and whose second is the first of a differential pair.
  void DescribeSystem() {
    // The "SR:" answers are the highest suffix to visit: "2" for MOD@ leads to modules 1 and 2,
    // and a test that adds module 3 raises it to "3".
    const std::map<std::string, std::string> more = {
        {"SR:CGR@:MOD1:TYPE?", "1"},
        {"SR:CGR1:MOD@:CONN1:PULS:DEL?", "2"},
        {"CGR1:MOD1:TYPE?", "\"R2350B\""},
        {"CGR1:MOD2:TYPE?", "\"R2318B\""},
        {"SR:CGR1:MOD2:CONN@:PULS:DEL?", "2"},
        {"CGR1:MOD2:CONN1:TYPE?", "\"R2316B\""},
        {"CGR1:MOD2:CONN2:TYPE?", "\"R2319B\""},
        {"CGR1:MOD2:CONN1:CINF?", "(1,S1)"},
        {"CGR1:MOD2:CONN2:CINF?", "(2,D1)"},
        {"CGR1:MOD2:CONN1:TNAM?", "\"T1\""},
        {"CGR1:MOD2:CONN2:TNAM?", "\"\""},
        {"SGEN:PDAT1:LIST?", "Data1"},
        {"SGEN:PDAT1:TYPE?", "\"R2316B\""},
        {"SGEN:PDAT1:SPEC?", "0"},
        {"SGEN:PDAT1:UID?", "101"},
        {"SGEN:PDAT1:TERM1:LIST?", "T1"},
        {"SGEN:PDAT1:TERM1:UID?", "102"},
        {"SGEN:CONN:PDAT1:TERM1:TO?", "(@0102001)"},
        {"SGEN:PDAT1:TERM1:TYPE?", "\"R2316B\""},
        {"CGR1:MOD2:CONN1:SPEC:STAT?", "OFF"},
        {"CGR1:TRIG:DEL?", "1E-9"},
    };
    // insert keeps entries that already exist, so a test that wants to override one of these
    // assigns it through answers[...] after this call.
    system.answers.insert(more.begin(), more.end());
  }

  // Each call uses a new exporter. Delay mode 0 writes everything, 1 leaves the cable delays out
  // and 2 writes them alone after the header. The buffer is returned even when the run stopped
  // early.
  std::string Export(int delayMode, int* worst = nullptr, ExState* result = nullptr) {
    collected.length(0);
    SettingExport exporter(kExportClient, parser, system, "_SCR", delayMode, collected);
    const ExState stopped = exporter.Run();
    if (worst != nullptr) *worst = exporter.WorstQueryState();
    if (result != nullptr) *result = stopped;
    return exporter.Buffer();
  }

  // Compares whole lines, so the double spaces, trailing blanks and semicolons in the expected
  // texts matter.
  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // rfind with position 0 can match only at the start of the line, and each match adds 1.
  static int CountStarting(const Lines& lines, const std::string& head) {
    int count = 0;
    for (const std::string& line : lines) count += line.rfind(head, 0) == 0;
    return count;
  }

  // Declared before system, which registers with it when constructed and unregisters when
  // destroyed; the reverse order would leave system calling a destroyed parser.
  ParserClass parser;
  SettingScriptApplication system;
  ConditionList collected;
};

}  // namespace

TEST_F(SettingExportTest, SystemWithoutClockGroupsWritesOnlyTheFixedLines) {
  int worst = -5;
  const Lines lines = SplitLines(Export(0, &worst));
  EXPECT_EQ(worst, 0);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[0].rfind("// Exported on ", 0), 0u);
  const Lines head(lines.begin() + 1, lines.begin() + 9);
  EXPECT_EQ(head, (Lines{"//", "// Setting: Setting1\tSystem: SYS1", "//", "", "// Reset", ":MMEM:SETT:NEW", "",
                         "// Create and connect Ports and Terminals"}));
  const Lines trigger(lines.begin() + 10, lines.begin() + 14);
  // The table has no entry for "SGEN:GLOB:TRIG?", so INT10 comes from the exporter; the 2 and the
  // 1 are the table's answers.
  EXPECT_EQ(trigger, (Lines{"// For all clock groups ", ":SGEN:GLOB:TRIG  INT10;", ":SGEN:GLOB:TRIG:CLOC:MULT  2;",
                            ":SGEN:GLOB:TRIG:CLOC:DIV  1"}));
  EXPECT_TRUE(Has(lines, ":SGEN:GLOB:PER  5.0E-9;"));
  // An empty answer with state 0 keeps its line, with nothing after the header.
  EXPECT_TRUE(Has(lines, ":SGEN:GLOB:TRIG:CDR ;"));
  EXPECT_TRUE(Has(lines, ":SGEN:GLOB:CAL:RCD "));
  EXPECT_FALSE(Has(lines, ":SGEN:GLOB:CAL:RCH "));  // left out when empty
  EXPECT_TRUE(Has(lines, ":CONF:CSET:PROF:EXPR \"std\""));
  // The heading stands even without clock groups; no command follows it.
  EXPECT_EQ(lines.back(), "// cable delay adjust values");
  EXPECT_EQ(CountStarting(lines, ":CGR"), 0);
}

TEST_F(SettingExportTest, EverySectionWritesItsModulesPortsTerminalsAndConnectors) {
  DescribeSystem();
  int worst = -5;
  const std::string script = Export(0, &worst);
  const Lines lines = SplitLines(script);
  EXPECT_EQ(worst, 0);
  EXPECT_TRUE(Has(lines, "// Clock Group 1"));
  EXPECT_TRUE(Has(lines, "//\tR2350B"));
  EXPECT_TRUE(Has(lines, "//\tR2318B\t{R2316B,}"));  // the pair's first connector is left out
  // One line joins several queries: "R2316B" is the answer to TYPE? and Data1 the answer to LIST?.
  EXPECT_TRUE(Has(lines, ":SGEN:PDAT1:APP \"R2316B\",1,Data1,0"));
  EXPECT_TRUE(Has(lines, ":SGEN:PDAT1:TERM1:REN T1"));
  EXPECT_TRUE(Has(lines, ":CGR1:MOD2:CONN1:SPEC:STAT OFF"));
  EXPECT_TRUE(Has(lines, ":SGEN:CONN:PDAT1:TERM1:TO (@0102001)"));
  EXPECT_TRUE(Has(lines, ":CGR1:TRIG:DEL 1E-9;"));      // list K of the clock module
  // Only TRIG:DEL has an answer, so six of the seven lines carry no value. This count and those
  // below depend on the export's suffix lists and change with them.
  EXPECT_EQ(CountStarting(lines, ":CGR1:TRIG:"), 7);
  EXPECT_EQ(CountStarting(lines, ":SGEN:PDAT1:TERM1:"), 2 + 23);  // rename, uid, then list T6
  EXPECT_TRUE(Has(lines, "// :CGR1:MOD2:CONN1: parameters are already done by terminal: \"T1\""));
  // The second connector has an empty terminal name, so no terminal has written its parameters and
  // they appear here, unlike those of connector 1.
  EXPECT_EQ(CountStarting(lines, ":CGR1:MOD2:CONN2:"), 17 + 1);  // list C8 and the cable delay
  EXPECT_TRUE(Has(lines, ":CGR1:MOD2:CONN1:CAL:CDEL "));
  EXPECT_EQ(CountStarting(lines, "// Module type: R2318B"), 2);  // connectors and cable delays

  // NDELay leaves the cable delays out; ODELay writes only them after the header.
  const Lines noCable = SplitLines(Export(1));
  EXPECT_FALSE(Has(noCable, "// cable delay adjust values"));
  EXPECT_EQ(CountStarting(noCable, ":CGR1:MOD2:CONN1:CAL:CDEL"), 0);
  const Lines onlyCable = SplitLines(Export(2));
  EXPECT_FALSE(Has(onlyCable, "// Reset"));
  // One command for each of the two connectors of module 2; the clock module adds none.
  EXPECT_EQ(CountStarting(onlyCable, ":"), 2);
  EXPECT_EQ(onlyCable[onlyCable.size() - 6], "// cable delay adjust values");
}

TEST_F(SettingExportTest, MultiplexerInUseLeavesOutDataPortOneDoffAndCableDelays) {
  DescribeSystem();
  // Without the higher limit the export would not reach module 3, and its use case would go
  // unseen.
  system.answers["SR:CGR1:MOD@:CONN1:PULS:DEL?"] = "3";
  system.answers["CGR1:MOD3:TYPE?"] = "\"R2313A\"";
  system.answers["CGR1:MOD3:UCAS?"] = "MUX";
  const Lines lines = SplitLines(Export(0));
  EXPECT_EQ(CountStarting(lines, ":SGEN:PDAT1:APP"), 0);
  EXPECT_EQ(CountStarting(lines, ":SGEN:GLOB:DOFF"), 0);
  EXPECT_FALSE(Has(lines, "// cable delay adjust values"));
  EXPECT_EQ(CountStarting(lines, ":SGEN:PDAT1:TERM1:PULS"), 6);  // its parameters stay

  // The cable delays of ODELay follow this handle's use cases, not the last export's.
  system.answers["CGR1:MOD3:UCAS?"] = "FREE";
  const Lines free = SplitLines(Export(2));
  EXPECT_TRUE(Has(free, "// cable delay adjust values"));
  system.answers["CGR1:MOD3:UCAS?"] = "MUX";
  // The result is dropped on purpose: this run only makes a multiplexer export the latest one, so
  // that the next line shows that nothing of it carries over to a new exporter.
  Export(0);
  system.answers["CGR1:MOD3:UCAS?"] = "FREE";
  EXPECT_TRUE(Has(SplitLines(Export(2)), ":CGR1:MOD2:CONN1:CAL:CDEL "));
  EXPECT_TRUE(Has(SplitLines(Export(0)), ":CGR1:MOD3:UCAS FREE"));
}

TEST_F(SettingExportTest, QuietQueriesLeaveOutTheirLineAndStateOneGoesOn) {
  // Two queries with state 1: CDR has no text and loses its line, PER has text and keeps it. Both
  // make the system queue a condition, yet the collected list holds the token once.
  system.states["SGEN:GLOB:TRIG:CDR?"] = 1;
  system.states["SGEN:GLOB:PER?"] = 1;
  // The percent sign shows that an answer is written as data and not taken as a printf format.
  system.answers["SGEN:GLOB:PER?"] = "50%d";
  int worst = 0;
  // Neither 5 nor the 0 in worst is the expected result, so the checks fail if Export leaves them
  // unset.
  ExState stopped = 5;
  const Lines lines = SplitLines(Export(0, &worst, &stopped));
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(worst, 1);
  EXPECT_EQ(CountStarting(lines, ":SGEN:GLOB:TRIG:CDR"), 0);
  EXPECT_TRUE(Has(lines, ":SGEN:GLOB:PER  50%d;"));  // written unchanged
  EXPECT_EQ(Tokens(collected), std::vector<std::string>{"KESS_WRONG_ARGUMENT"});
}

TEST_F(SettingExportTest, OpticalMethodChoosesTheTemplateSuffixes) {
  DescribeSystem();
  system.answers["SGEN:PDAT1:TERM1:TYPE?"] = "\"FE_R2385A\"";
  // The two halves of the method select the two tails checked below, POW:AVER and ERAT. Neither
  // has an answer, so their lines end after the blank.
  system.answers["SGEN:PDAT1:TERM1:OUTP:OPT:METH?"] = "AVER_ERAT";
  const Lines lines = SplitLines(Export(0));
  EXPECT_TRUE(Has(lines, ":SGEN:PDAT1:TERM1:OUTP:OPT:METH AVER_ERAT;"));
  EXPECT_TRUE(Has(lines, ":SGEN:PDAT1:TERM1:OUTP:OPT:POW:AVER ;"));
  EXPECT_TRUE(Has(lines, ":SGEN:PDAT1:TERM1:OUTP:OPT:ERAT ;"));
}

TEST_F(SettingExportTest, FailedQueryOrWriteStopsAndKeepsWhatWasWritten) {
  collected.length(0);
  // No application is registered under this handle, so the first query fails with -1 and the run
  // ends with only the lines written before it.
  SettingExport lost(kExportClient, parser, system, "_NONE", 0, collected);
  EXPECT_EQ(lost.Run(), 1);
  EXPECT_EQ(lost.WorstQueryState(), -1);
  EXPECT_EQ(SplitLines(lost.Buffer()).size(), 2u);  // the date lines
  EXPECT_EQ(Tokens(collected), std::vector<std::string>{"MEAS_ACCESS_ERROR"});

  // On Linux a write to this device fails for lack of space. Without buffering the failure appears
  // at the write itself and not first at fclose; setvbuf has to come before any other operation on
  // the stream.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  collected.length(0);
  SettingExport exporter(kExportClient, parser, system, "_SCR", 0, collected);
  exporter.WriteTo(full);
  EXPECT_EQ(exporter.Run(), 1);
  EXPECT_EQ(exporter.LastWrite(), 2);
  EXPECT_EQ(Tokens(collected), std::vector<std::string>{"KESS_CANNOT_WRITE_EXPORT_FILE"});
  std::fclose(full);
}

TEST_F(SettingExportTest, ImportFileFollowsTheLineRules) {
  // The process id keeps test processes running side by side from sharing the file.
  const std::string path = testing::TempDir() + "import_" + std::to_string(getpid()) + ".txt";
  // Binary mode keeps the "\r\n" as written, and the temporary stream closes the file at the end
  // of the statement, before the import opens it. The lines "x" and " /" leave no entry in sets,
  // while the last line runs although it has no newline.
  std::ofstream(path, std::ios::binary) << "\n// comment\n:IMP:A\r\n:IMP:B;\n\n:IMP:C\nx\n /\nIMP:A;\n:IMP:FAIL\n:IMP:A";
  system.states["IMP:FAIL"] = 1;
  ConditionList conditions;
  SettingImport importer(kExportClient, parser, system, "_SCR", conditions);
  int last = -9;
  // The 2 reports the failure along the way, whereas last belongs to the final :IMP:A and is 0
  // again. The temporary from ReadFile keeps the file open until the whole expression is done.
  EXPECT_EQ(importer.ImportCommandFile(ReadFile(path).get(), last), 2);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(system.sets, (std::vector<std::string>{"IMP:A", "IMP:B", "IMP:C", "IMP:A", "IMP:FAIL", "IMP:A"}));
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"KESS_WRONG_ARGUMENT"});
  // With the file gone ReadFile holds a null pointer, which the importer answers with 2 and a
  // condition of its own, added behind the earlier one.
  std::remove(path.c_str());
  EXPECT_EQ(importer.ImportCommandFile(ReadFile(path).get(), last), 2);
  EXPECT_EQ(Tokens(conditions).back(), "KESS_CANNOT_OPEN_COMMAND_FILE");
}

TEST_F(SettingExportTest, ImportListRunsEachItemAsOneMessageAndParsedItemsOfABrokenList) {
  ConditionList conditions;
  SettingImport importer(kExportClient, parser, system, "_SCR", conditions);
  int last = -9;
  // The first item is one message with two commands; the second does without the leading colon and
  // ends in a semicolon.
  EXPECT_EQ(importer.ImportCommandList("((\":IMP:A;:IMP:B\"),(\"IMP:C;\"))", last), 0);
  EXPECT_EQ(system.sets, (std::vector<std::string>{"IMP:A", "IMP:B", "IMP:C"}));
  system.sets.clear();
  // The outer parenthesis is never closed: the call returns 2, but both complete items have
  // already been run.
  EXPECT_EQ(importer.ImportCommandList("((\":IMP:A\"),(\":IMP:B\")", last), 2);
  EXPECT_EQ(system.sets, (std::vector<std::string>{"IMP:A", "IMP:B"}));
}

TEST_F(SettingExportTest, ExportedCommandListImportsIntoAnotherHandle) {
  system.answers["SGEN:GLOB:TRIG:CLOC:MULT?"] = "2";
  std::string list;
  ExportToCommandList(":IMP:A;\n:IMP:B\n// c\n:IMP:C", list);
  // A second application on the same parser. The commands in the list name no handle, so the one
  // given to the importer decides which system receives them.
  SettingScriptApplication other(&parser, "_OTHER");
  ConditionList conditions;
  SettingImport importer(kExportClient, parser, other, "_OTHER", conditions);
  int last = -9;
  EXPECT_EQ(importer.ImportCommandList(list.c_str(), last), 0);
  EXPECT_EQ(other.sets, (std::vector<std::string>{"IMP:A", "IMP:B", "IMP:C"}));
}
