// errorlocation_test.cpp - error location: start checks, states, captures, result files
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "seqbank/userpattern.h"
#include "serialtester/alignment/errorlocation.h"
#include "serialtester/alignment/locationport.h"

// Named, so that its helpers cannot meet those of other tests built in one unit.
namespace errorlocationtest {

using Strings = std::vector<std::string>;
using Bits = std::vector<bool>;
// Subcodes that select what a transaction item addresses: kValue goes with the start and stop
// command, the other two with queries.
enum Sub : int { kValue = 81, kVerbose = 82, kErrorCount = 84 };

// An analyzer whose properties, captures and sequencer kinds a test scripts; status item 5
// carries the kind itself. Writes are logged as "name=value" with a mode prefix.
class ScriptedAnalyzer : public LumiLocationPort {
public:
  explicit ScriptedAnalyzer(std::string folder) : folder_(std::move(folder)) {}

  // An unset property reads as 0, because the map creates it on first access, and the read always
  // succeeds. Tests therefore set only the values that matter to them.
  ExState ReadUInt(const char* property, int, unsigned long& value, ConditionList&) override {
    value = numbers[property];
    return 0;
  }
  ExState ReadParcel(const char* property, DataParcel& value, ConditionList&) override {
    const std::string name = property;
    if (name == prNameR2308_DETECT_WORDS) {
      // The word travels as two 32-bit halves, the upper one first.
      value.append(DataItem(static_cast<unsigned long>(detectWord >> 32)));
      value.append(DataItem(static_cast<unsigned long>(detectWord & 0xffffffffu)));
      return 0;
    }
    // The parcel is request and answer in one: items 1 and 2 bring the mode and the number of
    // bits, and the answer is appended behind them.
    unsigned long mode = 0, bits = 0;
    value[1].GetValue(mode);
    value[2].GetValue(bits);
    const Bits& source = name == prNameR2322_REC_CAPT_DATA ? capture : errors;
    // Mode 0 asks how much was captured. Any other mode reports the size of the upload, and a
    // nonzero uploadShortfall makes that differ from the size requested.
    value.append(DataItem(mode == 0 ? capturedBits : bits + uploadShortfall));
    value.append(DataItem(0ul));
    std::string bytes((bits + 7) / 8, '\0');
    // Bits are packed with the first one in the highest place of a byte, so bit 9 becomes 0x40 of
    // byte 1. Positions beyond the source stay 0, which lets a test claim more captured bits than
    // it supplies.
    for (unsigned long i = 0; i < bits && i < source.size(); ++i)
      if (source[i]) bytes[i / 8] = static_cast<char>(bytes[i / 8] | (0x80 >> (i % 8)));
    Dstring block;
    block.setbin(bytes.data(), bytes.size());
    value.append(DataItem(block));
    return 0;
  }
  ExState WriteItem(const char* property, const DataItem& value, WriteMode mode,
                    ConditionList&) override {
    Dstring text;
    unsigned long number = 0;
    // A value is tried as a number first; only if that fails is it read as text, as for
    // KESS_REC_MODE=CCAP.
    std::string shown = value.GetValue(number) == 0 ? std::to_string(number)
                                                    : (value.GetValue(text), text.c_str());
    static const char* const kModes[] = {"", "committed ", "bypass "};
    // The mode is used directly as the index, so the order of the prefixes has to match the values
    // of WriteMode.
    writes.push_back(kModes[mode] + std::string(property) + "=" + shown);
    // Bypass writes and writes to held properties are logged but leave numbers alone, so a later
    // read still gives the old value.
    if (mode != kBypass && held.count(property) == 0) numbers[property] = number;
    return 0;
  }
  ExState WriteTogether(const std::vector<Write>& list, ConditionList& conditions) override {
    // The two markers show in the log which writes were made as one group.
    writes.push_back("begin");
    for (const Write& write : list) WriteItem(write.first, write.second, kInTransaction, conditions);
    writes.push_back("end");
    return 0;
  }
  ExState StopAnalyzer(ConditionList&) override {
    writes.push_back("stop");
    return 0;
  }
  ExState RestartAnalyzer(ConditionList&) override {
    writes.push_back("restart");
    return 0;
  }
  int StateKind(int number) override { return number; }
  void Report(int happening) override { happenings.push_back(happening); }
  std::string ResultFolder() override { return folder_; }

  // The property store shared by test and worker: the test presets values here and later reads
  // back what the worker wrote.
  std::map<std::string, unsigned long> numbers;
  // Properties the firmware keeps whatever is written (a synchronisation it runs itself).
  std::set<std::string> held;
  // Only the low 48 bits are used by WordAt, so the upper half sent to the worker holds at most 16
  // bits.
  std::uint64_t detectWord = 0;
  // Both are indexed by capture position: capture holds the received bits, errors marks those that
  // differ from the pattern.
  Bits capture, errors;
  // Independent of the size of capture, so that a test can report too little data without
  // shortening the vectors.
  unsigned long capturedBits = 0;
  unsigned long uploadShortfall = 0;
  Strings writes;
  std::vector<int> happenings;

private:
  std::string folder_;
};

// A pseudo-random pattern of length bits: the detect word at offset occurs once in it.
Bits MakePattern(unsigned long length) {
  Bits bits(length);
  std::uint32_t state = 0x2545f491u;
  for (unsigned long i = 0; i < length; ++i) {
    // The multiplication wraps at 32 bits, which is well defined for unsigned values. With the
    // fixed seed each run gets the same pattern, so addresses in the tests are reproducible.
    state = state * 1664525u + 1013904223u;
    // A high bit is taken because the low bits of such a generator repeat after very short
    // periods.
    bits[i] = (state >> 28) & 1;
  }
  return bits;
}

// Reads 48 bits with the first as the most significant and wraps at the pattern's end: offset 170
// in 200 bits takes 170 to 199, then 0 to 17. The pattern must not be empty, since its size is the
// divisor.
std::uint64_t WordAt(const Bits& pattern, unsigned long offset) {
  std::uint64_t word = 0;
  for (unsigned long i = 0; i < 48; ++i) word = (word << 1) | (pattern[(offset + i) % pattern.size()] ? 1 : 0);
  return word;
}

// Builds the shortest status the worker is given here: six items, all 0 except the last.
DataParcel Status(int kind) {
  DataParcel status;
  for (int i = 0; i < 6; ++i) status.append(DataItem(static_cast<unsigned long>(i == 5 ? kind : 0)));
  return status;
}

class LumiErrorLocationTest : public ::testing::Test {
protected:
  // With these values kNeeded is 300 + 100 + 2 * 200 = 800 bits, that is four whole pattern
  // periods.
  static constexpr unsigned long kPattern = 200, kRecords = 300;
  // M = 1: c + 100 + 2 L bits with L = p.
  static constexpr unsigned long kNeeded = kRecords + 100 + 2 * kPattern;

  LumiErrorLocationTest() {
    // Process id and test name keep tests that run side by side out of each other's folder. The
    // closing slash matters, as file names are appended to folder directly.
    folder = (std::filesystem::temp_directory_path() /
              ("eloc_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())).string() + "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto owned = std::make_unique<ScriptedAnalyzer>(folder);
    // The raw pointer is taken before the move; from then on the worker owns the analyzer, and the
    // pointer is valid only as long as the worker lives.
    analyzer = owned.get();
    worker = std::make_unique<LumiErrorLocation>(nullptr, std::move(owned));
    auto& n = analyzer->numbers;
    n[prNameR23XX_SYS_MUX] = 1;
    n[prNameLUMI_PATTERN_SELECT] = 36;  // a user pattern
    n[prNameR2322_KESS_REC_CNT] = kRecords;
    n[prNameLUMI_PATTERN_MEMORY_LENGTH_OUTROLLED] = kPattern;
    n[prNameLUMI_PATTERN_MEMORY_LENGTH] = kPattern;
    n[prNameS2349_LUMI_SYNC_STATE] = 3;  // restored after the run
    worker->Initialise(nullptr, conditions);
    // The pattern has to exist before Capture, which divides by its size through WordAt and copies
    // bits from it.
    pattern = MakePattern(kPattern);
    Capture(0, {}, 0);
  }
  ~LumiErrorLocationTest() override { std::filesystem::remove_all(folder); }

  // The received data from pattern phase on, with errors at the given capture positions.
  void Capture(unsigned long phase, const std::vector<unsigned long>& errorAt,
               unsigned long offset) {
    // Replaces the whole scripted capture, including capturedBits, so a test that wants a
    // different amount must set it after this call. uploadShortfall is left as it was.
    analyzer->numbers[prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET] = offset;
    analyzer->detectWord = WordAt(pattern, offset);
    analyzer->capturedBits = kNeeded;
    analyzer->errors.assign(kNeeded, false);
    analyzer->capture.assign(kNeeded, false);
    // Positions index the vector unchecked and must stay below kNeeded.
    for (unsigned long e : errorAt) analyzer->errors[e] = true;
    for (unsigned long i = 0; i < kNeeded; ++i)
      analyzer->capture[i] = pattern[(phase + i) % kPattern] != analyzer->errors[i];
  }

  // Plays a whole command: the check, the commit and the execution. The result is the worse of the
  // two states, and a check of 2 or more ends it before anything is executed.
  ExState Command(unsigned long value) {
    LumiTransActionItem item;
    item.subCode = kValue;
    item.parameters.append(DataItem(value));
    const ExState checked = worker->Check(item, conditions);
    if (checked >= 2) return checked;
    // The transaction commits the checked writes.
    analyzer->numbers[prNameS2349_LUMI_SYNC_STATE] = 0;
    return std::max(checked, worker->Execute(item, conditions));
  }
  // Hands the worker one status with the given sequencer kind; a test drives the run forward by
  // the kinds it passes in turn.
  ExState Step(int kind, bool aligning = false) {
    return worker->Step(conditions, aligning, Status(kind));
  }
  // Returns the first answer item as text, with numbers turned into digits. A query that appends
  // nothing gives an empty string.
  std::string Answer(int sub) {
    LumiTransActionItem item;
    item.subCode = sub;
    DataParcel answer;
    worker->Query(item, answer, conditions);
    Dstring text;
    unsigned long number = 0;
    if (answer.length() == 0) return "";
    if (answer[0].GetValue(number) == 0) return std::to_string(number);
    answer[0].GetValue(text);
    return text.c_str();
  }
  // Starts with the sequencer ready, then steps the capture states and the finishing steps.
  void RunToEnd() {
    // Kind 2 has to be seen before the start, otherwise the start is reported as impossible.
    Step(2);
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // own expectations.
    ASSERT_LT(Command(1), 2);
    // The first 8 finds the error, and the following three upload, analyse and store, one stage a
    // step.
    for (int kind : {5, 6, 7, 8, 8, 8, 8}) Step(kind);
  }
  // The tokens reported since the last call.
  Strings TakeTokens() {
    // Conditions pile up over all calls to the worker, so the list is emptied here to let the next
    // expectation see new tokens only.
    const Strings tokens = Tokens(conditions);
    conditions.length(0);
    return tokens;
  }

  std::string folder;
  ScriptedAnalyzer* analyzer = nullptr;
  std::unique_ptr<LumiErrorLocation> worker;
  ConditionList conditions;
  Bits pattern;
};

TEST_F(LumiErrorLocationTest, AnswersBeforeAnyRunAndResetsTheRecorder) {
  EXPECT_EQ(Answer(kVerbose), "ELOC__NOT_STARTED_YET");
  EXPECT_EQ(Answer(kErrorCount), "0");
  // Subcode 83 has no result to show before a run.
  EXPECT_EQ(Answer(83), "");
  EXPECT_EQ(worker->Reset(conditions), 0);
  EXPECT_EQ(analyzer->writes, (Strings{"committed KESS_REC_MODE=CCAP",
                                       "committed KESS_REC_COUNT=1536"}));
}

TEST_F(LumiErrorLocationTest, LocatesTheFirstErrorAndStoresTheTwoPatterns) {
  struct Case {
    unsigned long phase, offset;
    std::vector<unsigned long> errors;
    const char* what;
  };
  const Case cases[] = {
      {30, 0, {250, 251, 420}, "error after the first detect word"},
      {30, 0, {100, 101}, "error before the first detect word: the distance wraps"},
      {0, 77, {5}, "detect word inside the pattern, error early"},
      {130, 40, {590, 700}, "address plus pattern length beyond the capture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case keeps the result of the case before from being found as the
    // current file. The worker itself is reused.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    analyzer->writes.clear();
    analyzer->happenings.clear();
    Capture(c.phase, c.errors, c.offset);
    Step(2);
    ASSERT_EQ(Command(1), 0);
    EXPECT_EQ(Answer(kVerbose), "ELOC__RUNNING");
    for (int kind : {5, 6, 7}) {
      EXPECT_EQ(Step(kind), 0);
      EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kRunning);
    }
    // Kind 8 stays the same from here on, yet each step moves the worker one state further; the
    // states are checked one by one to pin that down.
    EXPECT_EQ(Step(8), 0);
    EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kErrorDetected);
    EXPECT_EQ(Step(8), 0);
    EXPECT_EQ(Answer(kVerbose), "ELOC__ERROR_DETECTED");
    EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kUploaded);
    EXPECT_EQ(Step(8), 0);
    EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kAnalysed);
    // The first locations of an installation find neither result file.
    EXPECT_EQ(Step(8), 0);
    EXPECT_EQ(TakeTokens(), Strings{});
    EXPECT_EQ(Answer(kVerbose), "ELOC__SUCCESS");

    // The address is the error's place in the pattern, not in the capture: phase 30 and position
    // 250 give 280 % 200 = 80.
    const unsigned long address = (c.phase + c.errors[0]) % kPattern;
    EXPECT_EQ(worker->FirstErrorAddress(), address);
    EXPECT_EQ(analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS], address);
    EXPECT_EQ(analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION], 0u);
    EXPECT_EQ(analyzer->numbers[prNameLUMI_MEASUREMENTS_RUNNING], 0u);
    // Command had set this to 0, so 3 proves that the worker wrote the saved value back.
    EXPECT_EQ(analyzer->numbers[prNameS2349_LUMI_SYNC_STATE], 3u);
    EXPECT_EQ(analyzer->happenings.front(), 148);
    EXPECT_EQ(analyzer->happenings.back(), 149);

    // The file: bit 0 is address 0 of the erroneous period, read cyclically from the capture.
    const unsigned long length = std::min(address + kPattern, kNeeded);
    // Adding kNeeded first avoids going below zero in unsigned arithmetic. An error at 100 with
    // address 130 starts at 770, so the file takes 770 to 799 and goes on from 0.
    const unsigned long start = (c.errors[0] + kNeeded - address) % kNeeded;
    UserPattern file;
    file.openPattern((folder + LumiErrorLocation::kCurrentFile).c_str());
    std::uint32_t bits = 0;
    int count = 0;
    file.getPatternLength(bits);
    file.getTotalPatternCount(count);
    EXPECT_EQ(bits, length);
    EXPECT_EQ(count, 2);
    std::string expected(length + 1, '\0'), errors(length + 1, '\0');
    file.getData(0, 0, 1, length, expected.data());
    file.getData(1, 0, 1, length, errors.data());
    unsigned long errorCount = 0;
    for (unsigned long i = 0; i < length; ++i) {
      const unsigned long j = (start + i) % kNeeded;
      const bool errored = analyzer->errors[j];
      errorCount += errored ? 1 : 0;
      ASSERT_EQ(errors[i], errored ? '1' : '0') << i;
      // Flipping the received bit where an error is marked gives back the bit that was sent; this
      // is pattern 0 of the file, and pattern 1 holds the error marks.
      ASSERT_EQ(expected[i], analyzer->capture[j] != errored ? '1' : '0') << i;
    }
    EXPECT_EQ(errors[address], '1');
    EXPECT_EQ(Answer(kErrorCount), std::to_string(errorCount));
    char description[UserPattern::kTextBufferSize + 1] = {};
    file.getDescription(description);
    // rfind from position 0 tests for a prefix, which leaves the date that follows unchecked.
    EXPECT_EQ(std::string(description).rfind("ELOC 1st-Error=" + std::to_string(address) +
                                             " Error-Count:" + std::to_string(errorCount) +
                                             " Date=", 0), 0u) << description;
  }
}

TEST_F(LumiErrorLocationTest, SecondResultKeepsTheFirstAsPrevious) {
  // Position 250 gives address 80 and position 260 below gives 90, so the two descriptions tell
  // which run each file came from.
  Capture(30, {250}, 0);
  RunToEnd();
  Capture(30, {260, 261}, 0);
  RunToEnd();
  EXPECT_EQ(TakeTokens(), Strings{});
  EXPECT_EQ(Answer(kVerbose), "ELOC__SUCCESS");
  char description[UserPattern::kTextBufferSize + 1] = {};
  UserPattern previous, current;
  previous.openPattern((folder + LumiErrorLocation::kPreviousFile).c_str());
  previous.getDescription(description);
  EXPECT_EQ(std::string(description).rfind("ELOC 1st-Error=80 ", 0), 0u) << description;
  current.openPattern((folder + LumiErrorLocation::kCurrentFile).c_str());
  current.getDescription(description);
  EXPECT_EQ(std::string(description).rfind("ELOC 1st-Error=90 ", 0), 0u) << description;
}

// The blocking directory is given content because an empty one could still be removed. The result
// of the run itself must survive: the current file stays, and the address 80 remains readable.
TEST_F(LumiErrorLocationTest, StoringFailuresEndTheRunAsFailedWithTheAddressKept) {
  Capture(30, {250}, 0);
  // A directory in the previous file's place cannot be removed as a file.
  std::filesystem::create_directories(folder + LumiErrorLocation::kPreviousFile + "/inside");
  RunToEnd();
  EXPECT_EQ(TakeTokens(), Strings{"LUMI__ELOC__CANNOT_REMOVE_OLD_RESULT_FILE"});
  EXPECT_EQ(Answer(kVerbose), "ELOC__FAILED");
  EXPECT_TRUE(std::filesystem::exists(folder + LumiErrorLocation::kCurrentFile));
  EXPECT_EQ(analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS], 80u);
}

TEST_F(LumiErrorLocationTest, StartChecksRefuseWithTheirCondition) {
  struct Case {
    const char* property;
    unsigned long value;
    bool aligning;
    const char* token;
  };
  const Case cases[] = {
      {nullptr, 0, true, "LUMI_APP_WORKER__ELOC__CANNOT_START_DURING_ALIGNMENT"},
      {prNameLUMI_PATTERN_SELECT, 4, false, "LUMI_APP_WORKER__ELOC__NO_MEMORY_PATTERN_SELECTED"},
      {prNameLUMI_PATTERN_SELECT, 999, false, "LUMI_APP_WORKER__ELOC__NO_MEMORY_PATTERN_SELECTED"},
      {prNameS2349_LUMI_SYNC_STATE, 1, false, "LUMI_APP_WORKER__ELOC__NO_AUTO_SYNC_PERMITTED"},
      {prNameLUMI_ERRORDETECT_BLOCK, 1, false, "LUMI_APP_WORKER__ELOC__BLOCK_LENGTH_MINIMUM"},
      {prNameLUMI_ERRORDETECT_BLOCK, 2, false, "LUMI_APP_WORKER__ELOC__BLOCK_LENGTH_MINIMUM"},
      {prNameLUMI_ERRORDETECT_BLOCK, 3, false, "LUMI_APP_WORKER__ELOC__NO_BEAD_MODE"},
      {prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, 2, false,
       "LUMI_APP_WORKER__ELOC__AMBIGUOUS_DETECT_WORD"},
      {prNameLUMI_MEASUREMENTS_RUNNING, 3, false, "LUMI_COM__NO_OTHER_MEASUREMENT_PERMITTED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // A block length of 1 lies just below the minimum, so the two block cases are refused for it;
    // the end of the test shows that 2 passes.
    analyzer->numbers[prNameLUMI_ERRORDETECT_BLOCK_BLENGTH] = 1;
    // Check has no argument for a running alignment, so the flag has to reach the worker through a
    // step beforehand.
    Step(2, c.aligning);
    const unsigned long saved = c.property ? analyzer->numbers[c.property] : 0;
    if (c.property) analyzer->numbers[c.property] = c.value;
    // Holding the property keeps the worker's own writes during the check from replacing the value
    // under test.
    if (c.property) analyzer->held.insert(c.property);
    LumiTransActionItem item;
    item.subCode = kValue;
    item.parameters.append(DataItem(1ul));
    // Check is called directly rather than through Command, as nothing may be executed after a
    // refusal.
    EXPECT_EQ(worker->Check(item, conditions), 2);
    EXPECT_EQ(TakeTokens(), Strings{c.token});
    analyzer->held.clear();
    if (c.property) analyzer->numbers[c.property] = saved;
    // Both flags are cleared so that a value left by one case cannot cause the refusal in the
    // next.
    analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION] = 0;
    analyzer->numbers[prNameLUMI_MEASUREMENTS_RUNNING] = 0;
  }
  // A block length of 2 is enough.
  analyzer->numbers[prNameLUMI_ERRORDETECT_BLOCK] = 1;
  analyzer->numbers[prNameLUMI_ERRORDETECT_BLOCK_BLENGTH] = 2;
  Step(2);
  EXPECT_EQ(Command(1), 0);
  EXPECT_EQ(TakeTokens(), Strings{});
}

TEST_F(LumiErrorLocationTest, OnceWhileRunningDoesNothing) {
  // The worker's own state is still idle, so it is this property that makes the command a no-op:
  // success, but no write and no change of state.
  analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION] = 1;
  Step(2);
  EXPECT_EQ(Command(1), 0);
  EXPECT_EQ(TakeTokens(), Strings{});
  EXPECT_EQ(analyzer->writes, Strings{});
  EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kIdle);
  EXPECT_EQ(Answer(kVerbose), "ELOC__NOT_STARTED_YET");
}

TEST_F(LumiErrorLocationTest, OffWhileIdleIsClearedByTheNextStart) {
  // The stop request is accepted with nothing to stop. If it lingered, it would abort the run that
  // follows instead of letting it succeed.
  EXPECT_EQ(Command(0), 0);
  EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kIdle);
  Capture(30, {250}, 0);
  RunToEnd();
  EXPECT_EQ(Answer(kVerbose), "ELOC__SUCCESS");
}

TEST_F(LumiErrorLocationTest, StopsAreAbortsAndRestoreTheAnalyzer) {
  struct Case {
    const char* property;  // set to 1 before the step; null for "OFF"
    bool aligning;
  };
  const Case cases[] = {{nullptr, false},
                        {nullptr, true},
                        {prNameLUMI_PATTERN_CHANGED_FLAG, false},
                        {prNameS2349_LUMI_SYNC_STATE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property ? c.property : c.aligning ? "alignment" : "OFF");
    Step(2);
    ASSERT_EQ(Command(1), 0);
    Step(6);
    // Dropping the log of the start leaves just the writes of the abort for the comparison below.
    analyzer->writes.clear();
    if (c.property) {
      analyzer->numbers[c.property] = 1;
    } else if (!c.aligning) {
      EXPECT_EQ(Command(0), 0);
    }
    // The sequencer kind is still 6 as in the step before, so only the stop cause can end the run
    // here.
    EXPECT_EQ(Step(6, c.aligning), 0);
    EXPECT_EQ(Answer(kVerbose), "ELOC__ABORTED");
    EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kIdle);
    // The order is part of the expectation: the sequencer event goes out first, then both flags
    // are cleared, and the synchronisation is restored last.
    EXPECT_EQ(analyzer->writes, (Strings{"bypass SYNC_EVENT=2", "committed LUMI_ERRORDETECT_ELOCATION=0",
                                         "committed LUMI_MEASUREMENTS_RUNNING=0",
                                         "committed SYNC_STATE=3"}));
    if (c.property) analyzer->numbers[c.property] = 0;
    // Comes after the reset to 0 above, since in the last case both lines concern the same
    // property and it has to end at 3.
    analyzer->numbers[prNameS2349_LUMI_SYNC_STATE] = 3;
  }
}

TEST_F(LumiErrorLocationTest, FailuresEndTheRunAsFailed) {
  struct Case {
    const char* what;
    std::vector<int> kinds;  // after the start
    const char* token;       // null: none
  };
  // The number of steps tells where a run fails: a second 8 reaches the upload, a third the
  // analysis. The first case fails without any condition.
  const Case cases[] = {
      {"sequencer never armed", {3}, nullptr},
      {"sequencer left the captured state", {8, 6}, "LUMI_APP_WORKER__ELOC__ALGORITHM_WRONG_STATE"},
      {"not enough data", {8, 8}, "LUMI_APP_WORKER__ELOC__NOT_ENOUGH_DATA_CAPTURED"},
      {"short upload", {8, 8}, "LUMI_APP_WORKER__ELOC__DATA_UPLOAD_FAILED"},
      {"no error", {8, 8, 8}, "LUMI_APP_WORKER__ELOC__UPLOADED_DATA_CONTAIN_NO_ERROR"},
      {"detect word once", {8, 8, 8}, "LUMI_APP_WORKER__ELOC__UPLOADED_DATA_CONTAIN_NO_DETECT_WORD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    Capture(30, what == "no error" ? std::vector<unsigned long>{} : std::vector<unsigned long>{250}, 0);
    if (what == "not enough data") analyzer->capturedBits = kNeeded - 1;
    // Assigned in every case, because Capture does not reset it.
    analyzer->uploadShortfall = what == "short upload" ? 1 : 0;
    if (what == "detect word once") {
      // Only the first period holds the word intact.
      for (unsigned long i = 400; i < kNeeded; ++i) analyzer->capture[i] = false;
      // Offset 200 wraps to pattern index 0, which phase 30 places at capture positions 170 and
      // 370. The second copy would end at 417 but is cut at 400, so one intact word is left.
      analyzer->detectWord = WordAt(pattern, 30 + 170);
      analyzer->numbers[prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET] = 200;
    }
    Step(2);
    ASSERT_EQ(Command(1), 0);
    for (int kind : c.kinds) Step(kind);
    EXPECT_EQ(TakeTokens(), c.token ? Strings{c.token} : Strings{});
    EXPECT_EQ(Answer(kVerbose), "ELOC__FAILED");
    EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kIdle);
    EXPECT_EQ(analyzer->numbers[prNameLUMI_ERRORDETECT_ELOCATION], 0u);
    EXPECT_EQ(analyzer->numbers[prNameS2349_LUMI_SYNC_STATE], 3u);
    analyzer->numbers[prNameS2349_LUMI_SYNC_STATE] = 3;
  }
}

TEST_F(LumiErrorLocationTest, StartOutsideTheReadyStateIsReportedAndFailsAtTheFirstStep) {
  Step(0);
  // The start itself succeeds with state 0 and merely reports the condition; the run turns into a
  // failure at the next step.
  EXPECT_EQ(Command(1), 0);
  EXPECT_EQ(TakeTokens(), Strings{"LUMI_APP_WORKER__ELOC__CANNOT_START_ALGORITHM"});
  Step(0);
  EXPECT_EQ(Answer(kVerbose), "ELOC__FAILED");
}

TEST_F(LumiErrorLocationTest, NeededBitsFollowTheMultiplexerIn64Bits) {
  struct Case {
    unsigned long multiplexer, records, captured;
    bool enough;
  };
  // For a factor of 4 the need is 300 + 400 + 400 = 1100 bits, and 1099 are refused. In the last
  // case 4294967295 + 500 would wrap to 499 in 32 bits, and the 800 captured bits would wrongly
  // seem enough.
  const Case cases[] = {
      {0, kRecords, kNeeded, true},            // a factor of 0 counts as 1
      {0, kRecords, kNeeded - 1, false},
      {4, kRecords, 4 * ((kRecords + 400 + 400) / 4), true},
      {4, kRecords, 4 * ((kRecords + 400 + 400) / 4) - 1, false},
      {1, 0xffffffffu, kNeeded, false},        // more than 32 bits of needed bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplexer);
    analyzer->numbers[prNameR23XX_SYS_MUX] = c.multiplexer;
    // Initialised again after the factor has changed, so that the worker starts from the new
    // value.
    worker->Initialise(nullptr, conditions);
    analyzer->numbers[prNameR2322_KESS_REC_CNT] = c.records;
    Capture(30, {250}, 0);
    // Set after Capture, which would put it back to 800. For 1100 bits the analyzer answers those
    // past the vectors' end as 0.
    analyzer->capturedBits = c.captured;
    Step(2);
    ASSERT_EQ(Command(1), 0);
    Step(8);
    Step(8);
    const Strings tokens = TakeTokens();
    if (c.enough) {
      EXPECT_EQ(worker->AlgorithmState(), LumiErrorLocation::kUploaded);
      EXPECT_EQ(tokens, Strings{});
      // The two further steps bring the accepted run to its end, so the next case does not start
      // in the middle of it.
      Step(8);
      Step(8);
    } else {
      EXPECT_EQ(tokens, Strings{"LUMI_APP_WORKER__ELOC__NOT_ENOUGH_DATA_CAPTURED"});
      EXPECT_EQ(Answer(kVerbose), "ELOC__FAILED");
    }
    analyzer->numbers[prNameS2349_LUMI_SYNC_STATE] = 3;
  }
}

// The worker behind the analyzer's ELOCation commands in the application.
class LumiErrorLocationCommandTest : public LumiFixture {};

TEST_F(LumiErrorLocationCommandTest, StateQueryAndRefusalWithoutMemoryPattern) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Call(kA, ":_A:SENS:ELOC:VERB?"), 0);
  EXPECT_EQ(answer, "ELOC__NOT_STARTED_YET");
  EXPECT_EQ(Call(kA, ":_A:SENS:ELOC:ECO?"), 0);
  EXPECT_EQ(answer, "0");
  EXPECT_EQ(TakeErrors(kA), Strings{});
  // The refusal must not count as a run: the state query afterwards still answers as before any
  // start.
  EXPECT_NE(Call(kA, ":_A:SENS:ELOC ONCE"), 0);
  const Strings errors = TakeErrors(kA);
  // The token is searched for rather than compared with the whole list, so further errors reported
  // beside it do not matter.
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "LUMI_APP_WORKER__ELOC__NO_MEMORY_PATTERN_SELECTED"), errors.end());
  EXPECT_EQ(Call(kA, ":_A:SENS:ELOC:VERB?"), 0);
  EXPECT_EQ(answer, "ELOC__NOT_STARTED_YET");
  lumi.reset();
}

}  // namespace errorlocationtest
