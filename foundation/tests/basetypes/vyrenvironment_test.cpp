// vyrenvironment_test.cpp - settings from switches, registry, variables and defaults
#include "basetypes/vyrenvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "basetypes/buildpaths.h"
#include "basetypes/conditionlist.h"
#include "basetypes/helpfile.h"
#include "cleanchild.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace {

// Each test has a clean child process compute the settings table and hand the outcome back as
// text, which the parent parses and compares. The table is process-wide state behind static
// methods, so a fresh process for each run keeps one run's values out of the next. Describe writes
// in the child what Parse reads in the parent, so the line format must change in both together.
// Registry values are written by the parent before it starts the child that reads them.
const std::string kBase = kVyrBuildBaseDir;

// What one child's settings run gave: Init's answer, the conditions and the table.
struct EnvRun {
  bool exited = false;
  // Stays -1 when no R line came back, so a child that died early cannot pass for an Init that
  // answered 0.
  int result = -1;
  std::vector<std::pair<long, std::string>> conditions;  // token id, message
  // Indexed by VYREnvVar; entries the child did not report stay empty.
  std::array<std::string, VYREnvVarCount> table;
};

// Child side: the outcome as lines "R result", "C id message", "E index value".
std::string Describe(int result, const ConditionList& conditions) {
  // Parse splits this text at line breaks, so a value or message must not contain one.
  std::string text = "R " + std::to_string(result) + "\n";
  for (unsigned long i = 0; i < conditions.length(); ++i)
    text += "C " + std::to_string(conditions[i].tokenId) + " " + conditions[i].message.c_str() + "\n";
  // When a test calls Describe without any Init, these reads are the first use of the table and
  // cause it to be computed.
  for (int index = 0; index < VYREnvVarCount; ++index)
    text += "E " + std::to_string(index) + " " +
            VYREnvironment::GetEnv(static_cast<VYREnvVar>(index)).c_str() + "\n";
  return text;
}

// Sorts the lines by their first word. For "E 12 2203" the stream reads 12 as the index, leaves "
// 2203", and table[12] becomes "2203".
EnvRun Parse(const ChildOutcome& outcome) {
  EnvRun run;
  run.exited = outcome.exitedNormally;
  std::istringstream in(outcome.result);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    std::string rest;
    if (kind == "R") {
      fields >> run.result;
    } else if (kind == "C") {
      long id = 0;
      fields >> id;
      std::getline(fields, rest);
      // Messages contain blanks, so the rest of the line is taken whole and its separating blank
      // cut off. The test for empty is needed because substr(1) throws on an empty string.
      run.conditions.emplace_back(id, rest.empty() ? rest : rest.substr(1));
    } else if (kind == "E") {
      int index = 0;
      fields >> index;
      std::getline(fields, rest);
      run.table[index] = rest.empty() ? rest : rest.substr(1);
    }
  }
  return run;
}

// Runs Init with the words as command line (after a program name) in a fresh process.
EnvRun RunCommandLine(const EnvironmentSettings& settings, std::vector<std::string> words,
                      bool registryFirst = false) {
  // The lambda runs in the child; only the text it returns carries Init's answer back here.
  return Parse(RunInCleanChild(settings, [&] {
    // Opened by its explicit path before Init, because the words may move the base directory and
    // with it the default path of the message file.
    processHelpFile().openFile(kVyrBuildMessageFile);
    // Lets the registry fill the table first, so that the command line meets settings that already
    // have a value.
    if (registryFirst) VYREnvironment::Init(OperationModeRegistry);
    std::vector<char*> argv = {const_cast<char*>("program")};
    // argv points into the strings of words. The by-value parameter keeps them alive and writable
    // during Init, and words must not grow after this loop.
    for (std::string& word : words) argv.push_back(word.data());
    ConditionList conditions;
    int result = VYREnvironment::Init(static_cast<int>(argv.size()), argv.data(), conditions);
    return Describe(result, conditions);
  }));
}

// Looks the token up as a message with one argument. It gives -1 when the file or the token is
// missing, which callers can tell from a real id because those are positive.
long TokenId(const char* token) {
  HelpFile reader;
  if (!reader.openFile(kVyrBuildMessageFile) || !reader.find(token, 1)) return -1;
  return reader.getTokId();
}

TEST(VYREnvironmentTest, DefaultsLieBelowTheBuildDirectory) {
  // No Init here: reading the table must be enough to get the defaults.
  EnvRun run = Parse(RunInCleanChild({}, [] { return Describe(0, ConditionList()); }));
  ASSERT_TRUE(run.exited);
  // Listed in the order of the VYREnvVar values, so a new or moved enumerator needs its place here
  // too.
  const std::array<std::string, VYREnvVarCount> expected = {
      kBase,         kBase + "/help",      kBase + "/doc",    kBase + "/cfg",
      kBase + "/c",  kBase + "/bin",       kBase + "/bin/setup", kBase + "/db",
      kBase + "/vyr.srv", kBase + "/c",    kBase + "/bin/errmsg.bin", "",
      "2203",        "customer",           kBase + "/log",    "1"};
  for (int index = 0; index < VYREnvVarCount; ++index)
    EXPECT_EQ(run.table[index], expected[index]) << "index " << index;
  // Ties the message file path known to the build to the default path computed at run time.
  EXPECT_EQ(run.table[VYRKESSERRFILE], kVyrBuildMessageFile);
}

// The base directory is settled before the paths below it: "tools" becomes /opt/vyr/tools, and the
// unset help directory moves to the new base as well. Trailing slashes are dropped.
TEST(VYREnvironmentTest, VariablesReplaceDefaults) {
  EnvRun run = Parse(RunInCleanChild(
      {{"VYRKESSBASEDIR", "/opt/vyr/"}, {"VYRKESSBINDIR", "tools"}, {"TEMP", "/var/tmp/"},
       {"VYRKESSTMPFILE", "/ignored"}, {"VYRKESSPORT", "2300"}, {"VYRKESSSERVER", "host"},
       {"VYRKESSLOGDIR", ""}, {"VYRKESSERRFILE", "C:\\msg\\errmsg.bin"}},
      [] { return Describe(0, ConditionList()); }));
  EXPECT_EQ(run.table[VYRKESSBASEDIR], "/opt/vyr");
  EXPECT_EQ(run.table[VYRKESSBINDIR], "/opt/vyr/tools");
  EXPECT_EQ(run.table[VYRKESSHELPDIR], "/opt/vyr/help");
  // This entry is filled from TEMP; a variable with the entry's own name has no effect.
  EXPECT_EQ(run.table[VYRKESSTMPFILE], "/var/tmp");
  EXPECT_EQ(run.table[VYRKESSPORT], "2300");
  EXPECT_EQ(run.table[VYRKESSSERVER], "host");
  // An empty variable still counts as set: it gives the base directory itself, not the default log
  // folder.
  EXPECT_EQ(run.table[VYRKESSLOGDIR], "/opt/vyr");
  // A drive letter makes a path absolute, so no base is put in front and the backslashes stay.
  EXPECT_EQ(run.table[VYRKESSERRFILE], "C:\\msg\\errmsg.bin");
}

// Relative paths go below the base after losing a trailing separator: "x\" becomes kBase + "/x". A
// leading slash, a drive letter or a double backslash marks a path as absolute. Settings that are
// not paths are kept as given, so "3/" keeps its slash.
TEST(VYREnvironmentTest, SwitchesSetValuesWithPathRules) {
  // Each row checks one table entry; rows with the same words look at another entry of the same
  // command line.
  struct Case {
    std::vector<std::string> words;
    VYREnvVar index;
    std::string expected;
  } cases[] = {
      {{"-BinDir", "D:/tools/"}, VYRKESSBINDIR, "D:/tools"},
      {{"-BinDir", "x\\"}, VYRKESSBINDIR, kBase + "/x"},
      {{"-BinDir", "/usr/local/bin/"}, VYRKESSBINDIR, "/usr/local/bin"},
      {{"-BinDir", "\\\\server\\share"}, VYRKESSBINDIR, "\\\\server\\share"},
      {{"-LogDir", ""}, VYRKESSLOGDIR, kBase},
      {{"-BaseDir", "E:\\base\\"}, VYRKESSBASEDIR, "E:\\base"},
      {{"-BaseDir", "E:\\base\\"}, VYRKESSCFGDIR, "E:\\base/cfg"},
      {{"-TmpDir", "scratch"}, VYRKESSTMPFILE, kBase + "/scratch"},
      {{"-Server", "lab-pc", "-UserLevel", "R&D"}, VYRKESSUSERLEVEL, "R&D"},
      {{"-Server", "lab-pc", "-UserLevel", "R&D"}, VYRKESSSERVER, "lab-pc"},
      {{"-SPS", "3/"}, VYRKESSSPS, "3/"},
  };
  for (const Case& c : cases) {
    EnvRun run = RunCommandLine({}, c.words);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(run.conditions.empty());
    EXPECT_EQ(run.table[c.index], c.expected) << c.words[0] << " " << c.words[1];
  }
}

TEST(VYREnvironmentTest, SwitchesBeatVariables) {
  EnvRun run = RunCommandLine({{"VYRKESSPORT", "9"}, {"VYRKESSBASEDIR", "/env"}},
                              {"-Port", "1", "-BaseDir", "/switch"});
  EXPECT_EQ(run.table[VYRKESSPORT], "1");
  // The bin directory was given by neither source, so it shows that derived paths use the base
  // from the switch and not the one from the variable.
  EXPECT_EQ(run.table[VYRKESSBINDIR], "/switch/bin");
}

// A rejected switch does not take the next word as its value, so that word is reported too: in
// "-Port 1 -Port 2" the first port stays, the second switch is a redefinition and "2" is unknown.
// Switch names are case-sensitive. A repeated switch without a value counts as a redefinition, not
// as a missing argument.
TEST(VYREnvironmentTest, BadSwitchesAreReportedAndGoodOnesKept) {
  const long unknown = TokenId("VYRENV_UNKNOWN_CMD_LINE_SWITCH");
  const long redefined = TokenId("VYRENV_REDEFINITION_OF_CMD_LINE_SWITCH");
  const long missing = TokenId("VYRENV_MISSING_CMD_LINE_ARGUMENT_FOR_SWITCH");
  // Stops here if the lookup failed, since -1 is no id to compare reports with.
  ASSERT_GT(unknown, 0);
  using Reports = std::vector<std::pair<long, std::string>>;  // token id, argument
  struct Case {
    std::vector<std::string> words;
    Reports reports;
    std::string port;
  } cases[] = {
      {{"-Port"}, {{missing, "-Port"}}, "2203"},
      {{"-Port", "1", "-Port", "2"}, {{redefined, "-Port"}, {unknown, "2"}}, "1"},
      {{"-port", "5"}, {{unknown, "-port"}, {unknown, "5"}}, "2203"},
      {{"-Port", "1", "-Port"}, {{redefined, "-Port"}}, "1"},
      // The word after a switch is its value even when it looks like a switch.
      {{"-Server", "-Port", "7"}, {{unknown, "7"}}, "2203"},
  };
  std::vector<EnvRun> runs;  // all children run before the fatal checks
  for (const Case& c : cases) runs.push_back(RunCommandLine({}, c.words));
  for (std::size_t caseIndex = 0; caseIndex < runs.size(); ++caseIndex) {
    const Case& c = cases[caseIndex];
    const EnvRun& run = runs[caseIndex];
    ASSERT_TRUE(run.exited);
    // The answer is 1 for one report as well as for several.
    EXPECT_EQ(run.result, c.reports.empty() ? 0 : 1) << c.words[0];
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(run.conditions.size(), c.reports.size()) << c.words[0];
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
      EXPECT_EQ(run.conditions[i].first, c.reports[i].first) << run.conditions[i].second;
      // The quotes are part of the search, so a short argument such as "2" cannot match a digit
      // elsewhere in the message.
      EXPECT_NE(run.conditions[i].second.find("\"" + c.reports[i].second + "\""), std::string::npos)
          << run.conditions[i].second;
    }
    EXPECT_EQ(run.table[VYRKESSPORT], c.port);
  }
}

TEST(VYREnvironmentTest, SetEnvLastsUntilTheNextInit) {
  ChildOutcome outcome = RunInCleanChild({}, [] {
    std::string seen;
    // Set before anything has read the table; the user level read below must still show its
    // default.
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring("4000"));
    seen += VYREnvironment::GetEnv(VYRKESSPORT).c_str();
    seen += ",";
    seen += VYREnvironment::GetEnv(VYRKESSUSERLEVEL).c_str();
    // Init computes the table anew, so 4000 gives way to the default 2203.
    VYREnvironment::Init(OperationModeEnvironment);
    seen += ",";
    seen += VYREnvironment::GetEnv(VYRKESSPORT).c_str();
    return seen;
  });
  EXPECT_EQ(outcome.result, "4000,customer,2203");
}

// Threads of a client program may read the table first at the same moment: each must see it
// computed whole, not an entry another thread is still writing or has not written yet.
TEST(VYREnvironmentTest, FirstReadsFromManyThreadsSeeTheWholeTable) {
  ChildOutcome outcome = RunInCleanChild({{"VYRKESSPORT", "2301"}}, [] {
    constexpr int kThreads = 16;
    // Start gate: counts the threads that have not arrived yet.
    std::atomic<int> waiting{kThreads};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < kThreads; ++t)
      readers.emplace_back([&] {
        // Each thread counts itself off once, then spins until the last one arrives, so that all
        // 16 make their first read as close together as possible.
        for (--waiting; waiting.load() > 0;) {
        }
        if (std::string(VYREnvironment::GetEnv(VYRKESSPORT).c_str()) != "2301" ||
            std::string(VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str()) != kBase + "/log")
          ++wrong;
      });
    // The threads use the locals of this lambda by reference, so they must end before it returns
    // and before the count is final.
    for (std::thread& reader : readers) reader.join();
    return std::to_string(wrong.load());
  });
  ASSERT_TRUE(outcome.exitedNormally);
  EXPECT_EQ(outcome.result, "0");
}

// The trace goes to the child's standard output, so the returned text stays empty. One read is
// enough to cause the dump, and the number after "Dump" is the table index: 12 for the port, 0 for
// the base directory.
TEST(VYREnvironmentTest, DumpTracesTheTable) {
  ChildOutcome outcome = RunInCleanChild({{"LorvoDebug", "vyrenv"}}, [] {
    VYREnvironment::GetEnv(VYRKESSPORT);
    return std::string();
  });
  EXPECT_NE(outcome.standardOutput.find("VYREnvironment::Dump12: '2203'\n"), std::string::npos)
      << outcome.standardOutput;
  EXPECT_NE(outcome.standardOutput.find("VYREnvironment::Dump0: '" + kBase + "'\n"),
            std::string::npos);
}

class VYREnvironmentRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here is fatal in SetUp, so the test body does not run without the key.
    ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine,
                                    "Software\\Velmora\\S2758A\\Environment", key_),
              registry::Status::Ok);
  }
  // Declared before key_, so the root is set up first and outlives the key on destruction.
  registry::ScopedRegistryRoot root_;
  registry::Key key_;
};

TEST_F(VYREnvironmentRegistryTest, RegistryValuesComeBeforeVariables) {
  ASSERT_EQ(key_.WriteText("VYRKESSPORT", "3000"), registry::Status::Ok);
  // The lower-case name must be found too: registry value names ignore case here.
  ASSERT_EQ(key_.WriteText("vyrkesstmpfile", "/reg/tmp"), registry::Status::Ok);
  // In the registry the temporary directory goes by the entry's own name, so TEMP is not used.
  ASSERT_EQ(key_.WriteText("TEMP", "/not/this"), registry::Status::Ok);
  ASSERT_EQ(key_.WriteNumber("VYRKESSSERVER", 5), registry::Status::Ok);       // not text
  // 513 characters are one too many and the value is passed over; the 512 below are still
  // accepted.
  ASSERT_EQ(key_.WriteText("VYRKESSUSERLEVEL", std::string(513, 'u')), registry::Status::Ok);
  ASSERT_EQ(key_.WriteText("VYRKESSSPS", std::string(512, 's')), registry::Status::Ok);
  EnvironmentSettings variables = {{"VYRKESSPORT", "9"}, {"TEMP", "/env/tmp"},
                                   {"VYRKESSSERVER", "envhost"}};

  struct Case {
    OperationMode mode;
    std::string port, temp, server, userLevel, sps;
  } cases[] = {
      {OperationModeRegistry, "3000", "/reg/tmp", "envhost", "customer", std::string(512, 's')},
      {OperationModeEnvironment, "9", "/env/tmp", "envhost", "customer", "1"},
  };
  // In registry mode each entry falls back by itself: the number stored for the server is skipped
  // and the variable's "envhost" used, while the overlong user level ends at its default.
  // Environment mode leaves the registry values out.
  for (const Case& c : cases) {
    OperationMode mode = c.mode;
    EnvRun run = Parse(RunInCleanChild(variables, [mode] {
      VYREnvironment::Init(mode);
      return Describe(0, ConditionList());
    }));
    EXPECT_EQ(run.table[VYRKESSPORT], c.port) << "mode " << c.mode;
    EXPECT_EQ(run.table[VYRKESSTMPFILE], c.temp);
    EXPECT_EQ(run.table[VYRKESSSERVER], c.server);
    EXPECT_EQ(run.table[VYRKESSUSERLEVEL], c.userLevel);
    EXPECT_EQ(run.table[VYRKESSSPS], c.sps);
  }
}

// The port already came from the registry, so -Port is refused and its value "1" becomes an
// unknown word, which makes two reports. The cfg directory had no registry value, so its switch is
// accepted.
TEST_F(VYREnvironmentRegistryTest, SwitchForRegistrySettingIsARedefinition) {
  ASSERT_EQ(key_.WriteText("VYRKESSPORT", "3000"), registry::Status::Ok);
  EnvRun run = RunCommandLine({}, {"-Port", "1", "-CfgDir", "/cfg"}, true);
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.conditions.size(), 2u);
  EXPECT_EQ(run.conditions[0].first, TokenId("VYRENV_REDEFINITION_OF_CMD_LINE_SWITCH"));
  EXPECT_EQ(run.conditions[1].first, TokenId("VYRENV_UNKNOWN_CMD_LINE_SWITCH"));
  EXPECT_EQ(run.table[VYRKESSPORT], "3000");
  EXPECT_EQ(run.table[VYRKESSCFGDIR], "/cfg");
}

TEST(VYREnvironmentNoRegistryTest, MissingKeyChangesNothing) {
  // An empty root without the settings key, so that registry mode finds nothing to read.
  registry::ScopedRegistryRoot root;
  EnvRun run = Parse(RunInCleanChild({}, [] {
    VYREnvironment::Init(OperationModeRegistry);
    return Describe(0, ConditionList());
  }));
  EXPECT_EQ(run.table[VYRKESSPORT], "2203");
  EXPECT_EQ(run.table[VYRKESSBASEDIR], kBase);
}

}  // namespace
