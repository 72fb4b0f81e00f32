// moduleinfo_test.cpp - the module info family on the demo system: clock modules, clock groups, diagnostic programs
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "infofixture.h"
#include "../linkswapper.h"
#include "sequencerules.h"

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;
using Handler = KessAdmTransActionHdlg;

// The committed value of a property as its first number (-1 when unreadable).
double CommittedNumber(const char* property, const Dstring& signal) {
  DataParcel value;
  ConditionList conditions;
  double number = -1;
  if (Handler::GetProperty(property, signal, value, conditions) != 0 || !FirstNumber(value, number))
    return -1;
  return number;
}

Bytes CommittedByteVector(const char* property, const Dstring& signal) {
  DataParcel value;
  ConditionList conditions;
  Dstring text;
  if (Handler::GetProperty(property, signal, value, conditions) != 0 || value.length() == 0 ||
      value[0].GetValue(text) != 0)
    return {};
  return Bytes(text.c_str(), text.c_str() + text.length());
}

using ModuleInfoTest = InfoFixture;

TEST_F(ModuleInfoTest, TheDemoModulesGetTheirInfosInModuleOrder) {
  ClockGroupInfo& set = parser->ModuleSet(0);
  ASSERT_EQ(set.Count(), 3u);
  EXPECT_EQ(set.At(0).GetModuleKind(), kKindR2350b);
  EXPECT_EQ(set.At(1).GetModuleKind(), kKindR2318a);
  EXPECT_EQ(set.At(2).GetModuleKind(), kKindR2318a);
  EXPECT_EQ(set.At(1).Name(), "0102001");
  const auto& generator = dynamic_cast<const R23x8aInfo&>(set.At(1));
  EXPECT_EQ(generator.ConnectorCount(), 2u);
  EXPECT_EQ(generator.PortGroupCount(), 2u) << "one port group per connector";
}

TEST_F(ModuleInfoTest, TheClockModuleSetsItsStepsAndOnlyTheFirstGroupItsReceiveCommand) {
  R23xxInfo& clock = parser->ModuleSet(0).At(0);
  const Dstring signal = clock.Name();
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) { return clock.ReadSetup(4, 10, false, true, fw, conditions); }),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(CommittedNumber(prNameSingleSteps, signal), (10 + 5) * 4);
  const double first = CommittedNumber(prName_USR_CMD, signal);
  EXPECT_EQ(first, 65555);

  // The same module seen in clock group 2: SINGLE_STEPS only.
  ClockModuleInfo second(kKindR2350b, signal, 1, 0);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) { return second.ReadSetup(2, 3, false, false, fw, conditions); }),
            0);
  EXPECT_EQ(CommittedNumber(prNameSingleSteps, signal), (3 + 5) * 2);
  EXPECT_EQ(CommittedNumber(prName_USR_CMD, signal), first) << "no receive command from a second group";
}

TEST_F(ModuleInfoTest, ReadSetupAllOfAnEmptyGroupWritesNothing) {
  ClockGroupInfo empty;
  ConditionList conditions;
  EXPECT_EQ(empty.ReadSetupAll(4, 10, true, true, ContextFirmware(), conditions), 0);
  EXPECT_EQ(conditions.length(), 0u);
}

// A clock-group list resets, initialises and finishes the symbols of every info in order.
class StepRecorder : public ClockModuleInfo {
public:
  StepRecorder(Strings& log, const char* name) : ClockModuleInfo(kKindR2350b, name, 0, 0), log(log), name(name) {}
  ExState ReadSetup(unsigned, unsigned, bool, bool, SeqFirmware, ConditionList&) override {
    log.push_back(name + " setup");
    return state;
  }
  void Reset() override { log.push_back(name + " reset"); }
  void InitSymbols() override { log.push_back(name + " init"); }
  void FinishSymbols() override { log.push_back(name + " finish"); }
  Strings& log;
  std::string name;
  ExState state = 0;
};

TEST_F(ModuleInfoTest, TheClockGroupWalksItsInfosAndStopsAFailedSetup) {
  Strings log;
  ClockGroupInfo set;
  auto first = std::make_unique<StepRecorder>(log, "a");
  StepRecorder& a = *first;
  set.Append(std::move(first));
  set.Append(std::make_unique<StepRecorder>(log, "b"));
  set.InitSymbolsAll();
  set.FinishSymbolsAll();
  set.ResetAll();
  ConditionList conditions;
  EXPECT_EQ(set.ReadSetupAll(1, 1, false, false, ContextFirmware(), conditions), 0);
  a.state = 1;
  EXPECT_EQ(set.ReadSetupAll(1, 1, false, false, ContextFirmware(), conditions), 1) << "1 goes on";
  a.state = 2;
  EXPECT_EQ(set.ReadSetupAll(1, 1, false, false, ContextFirmware(), conditions), 2);
  EXPECT_EQ(log, (Strings{"a init", "b init", "a finish", "b finish", "a reset", "b reset",
                          "a setup", "b setup", "a setup", "b setup", "a setup"}));
}

class DiagnosticProgramTest : public ModuleInfoTest {
protected:
  void SetUp() override {
    ModuleInfoTest::SetUp();
    saved = VYREnvironment::GetEnv(VYRKESSLOGDIR);
    logs = std::filesystem::path(directory) / "logs";
    std::filesystem::create_directories(logs);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, logs.string().c_str());
  }
  void TearDown() override {
    VYREnvironment::SetEnv(VYRKESSLOGDIR, saved.c_str());
    ModuleInfoTest::TearDown();
  }
  Dstring saved;
  std::filesystem::path logs;
};

TEST_F(DiagnosticProgramTest, HexadecimalWordsBecomeTheProgramOfTheModuleOrConnector) {
  const std::string longLine = std::string(1200, ' ') + "1 2";
  const struct {
    const char* what;
    std::string text;
    const char* message;  // the module 1 (clock) or module 2 connector 2
    const char* signal;   // null: the clock group's name
    Bytes program;
  } cases[] = {
      {"words up to the first other character", "12ab 0034zz 99\n",
       ":_GEN:DIAG:CGR1:MOD2:CONN2:SEQ \"p.seq\"", "0102002", {0, 0, 0x12, 0xab, 0, 0, 0, 0x34}},
      {"a 0x prefix ends the line", "0x10\nFFFFFFFF\n", ":_GEN:DIAG:CGR1:MOD1:CONN1:SEQ \"p.seq\"",
       nullptr, {0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
      {"an empty file", "", ":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"p.seq\"", "0102001", {}},
      {"a long line is read whole", longLine, ":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"p.seq\"", "0102001",
       {0, 0, 0, 1, 0, 0, 0, 2}},
  };
  for (const auto& c : cases) {
    std::ofstream(logs / "p.seq") << c.text;
    Answer(c.message);
    const Dstring signal = c.signal != nullptr ? Dstring(c.signal) : parser->ModuleSet(0).At(0).Name();
    EXPECT_EQ(CommittedByteVector(prNameR23XX_SEQ_COMPACT, signal), c.program) << c.what;
  }
}

TEST_F(DiagnosticProgramTest, AWordOfMoreThanEightDigitsIsRefused) {
  std::ofstream(logs / "p.seq") << "1 123456789\n";
  EXPECT_EQ(Refused(":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"p.seq\""),
            Strings{"SEQ_DIAG_FILE_WORD_TOO_LONG"});
  // A file that could not be opened.
  ConditionList conditions;
  EXPECT_EQ(parser->ModuleSet(0).DownloadDiagnosticFile(1, 0, nullptr, "gone.seq", ContextFirmware(), conditions),
            2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_DIAG_FILE_OPEN_FAILED"});
}

// A second thread keeps swapping the name, and the folder it lies in, with links out of the log
// directory while the programs load: the outside file, whose word is too long, is never read.
TEST_F(DiagnosticProgramTest, ProgramsRacingLinksSwappedInReadNothingOutside) {
  LinkSwapper swapper(logs, "race.seq", "sub", "12ab 0034\n", "1 123456789\n");
  Strings unexpected;
  for (int i = 0; i < 2000 && swapper.Running(); ++i) {
    Run((std::string(":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"") + (i % 2 == 0 ? "race.seq" : "sub/race.seq") + "\"").c_str());
    for (const std::string& token : ErrorTokens("_GEN"))
      if (token != "FW_FILE_OUTSIDE_DIRECTORY" && token != "SEQ_DIAG_FILE_OPEN_FAILED") unexpected.push_back(token);
  }
  swapper.Stop();
  EXPECT_EQ(unexpected, Strings{});
  EXPECT_TRUE(swapper.OutsideUntouched());
  Answer(":_GEN:DIAG:CGR1:MOD2:CONN1:SEQ \"sub/race.seq\"");
}

}  // namespace
