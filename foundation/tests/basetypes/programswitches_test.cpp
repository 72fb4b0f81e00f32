// programswitches_test.cpp - the shared check and list of a program's command-line switches
#include "basetypes/programswitches.h"
#include "basetypes/vyrenvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using programswitches::Program;

const Program kDashProgram{"dashprog", "", {{"-Listen", "ADDRESS", "listen there"}, {"-Window", "", "show it"}}};
const Program kSlashProgram{"slashprog", "[FILE]", {{"/silent", "", "no dialogs"}, {"/proc=", "PID", "wait for it"}},
                            true, true};

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome CheckWords(const Program& program, std::vector<std::string> words) {
  words.insert(words.begin(), program.name);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = programswitches::Check(program, static_cast<int>(argv.size()), argv.data());
  const std::string out = testing::internal::GetCapturedStdout();
  return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(ProgramSwitchesTest, HelpListsEverySwitchOnStandardOutputAndEndsWithZero) {
  const struct {
    const Program* program;
    const char* word;
  } cases[] = {{&kDashProgram, "--help"}, {&kDashProgram, "-h"}, {&kSlashProgram, "/?"}, {&kSlashProgram, "--help"}};
  for (const auto& c : cases) {
    const Outcome outcome = CheckWords(*c.program, {c.word});
    EXPECT_EQ(outcome.code, 0) << c.word;
    EXPECT_EQ(outcome.out.rfind("Usage: " + c.program->name, 0), 0u) << outcome.out;
    for (const auto& entry : c.program->switches) EXPECT_NE(outcome.out.find(entry.meaning), std::string::npos);
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  }
  EXPECT_NE(CheckWords(kDashProgram, {"-h"}).out.find("  -Listen ADDRESS "), std::string::npos);
  EXPECT_NE(CheckWords(kSlashProgram, {"-h"}).out.find("  /proc=PID "), std::string::npos);
}

TEST(ProgramSwitchesTest, AnUnknownWordIsNamedWithTheListOnStandardErrorAndEndsWithOne) {
  const struct {
    const Program* program;
    std::vector<std::string> words;
    const char* named;
  } cases[] = {
      {&kDashProgram, {"-Bogus"}, "-Bogus"},
      {&kDashProgram, {"-Window", "stray"}, "stray"},      // no operands taken
      {&kDashProgram, {"-window"}, "-window"},             // case counts
      {&kDashProgram, {"/?"}, "/?"},                       // no slash switches
      {&kSlashProgram, {"/loud"}, "/loud"},
      {&kSlashProgram, {"-proc"}, "-proc"},                // the joined switch needs its '='
  };
  for (const auto& c : cases) {
    const Outcome outcome = CheckWords(*c.program, c.words);
    EXPECT_EQ(outcome.code, 1) << c.named;
    EXPECT_NE(outcome.err.find(c.program->name + ": Unknown command-line switch \"" + c.named + "\""),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: " + c.program->name), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  }
}

TEST(ProgramSwitchesTest, KnownSwitchesValuesAndOperandsLetTheProgramStart) {
  const struct {
    const Program* program;
    std::vector<std::string> words;
  } cases[] = {
      {&kDashProgram, {}},
      {&kDashProgram, {"-Listen", "-Bogus", "-Window"}},  // a value is not checked as a switch
      {&kDashProgram, {"-Listen"}},                       // its missing value is the program's to name
      {&kSlashProgram, {"/SILENT", "-proc=12", "/data/bench.mws"}},
      {&kSlashProgram, {"bench.mws"}},
  };
  for (const auto& c : cases) {
    const Outcome outcome = CheckWords(*c.program, c.words);
    EXPECT_EQ(outcome.code, programswitches::kStart) << outcome.err;
    EXPECT_TRUE(outcome.out.empty() && outcome.err.empty()) << outcome.out << outcome.err;
  }
}

TEST(ProgramSwitchesTest, TheEnvironmentSwitchesNameTheirVariables) {
  const std::vector<programswitches::Switch> switches = programswitches::EnvironmentSwitches();
  ASSERT_EQ(switches.size(), static_cast<std::size_t>(VYREnvVarCount));
  EXPECT_EQ(switches.front().name, "-BaseDir");
  bool port = false;
  for (const auto& entry : switches)
    if (entry.name == "-Port") port = entry.meaning == "sets VYRKESSPORT (default \"2203\")";
  EXPECT_TRUE(port);
}

}  // namespace
