// datamodule_test.cpp - data-module group delays, sequencer lists, waveform wait and bus termination
#include "drivers/datamodule/groupdelays.h"
#include "drivers/datamodule/ibustermination.h"
#include "drivers/datamodule/sequencerinstructions.h"
#include "drivers/datamodule/waveplotready.h"

#include <cstdint>

#include "../../driverfixture.h"
#include "../../driverrunfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "portlayer/wait_clock.h"

namespace {

using modulebus::RegisterWrite;
using Writes_ = std::vector<RegisterWrite>;
using TokenList = std::vector<std::string>;

class DataModule : public DriverRunFixture {
protected:
  // T is deduced from the reset argument and handed on by address, so the literal must suit
  // dataType: 0u for DIuintT, 0.0f for DIfloatT. A plain 0 or 0.0 would pass memory of another
  // type. Without a handler or driver the row is anchored to the pin alone.
  template <class T>
  Property* Make(const char* name, int dataType, T reset, PropertyHandler* handler = nullptr,
                 HardwareDriver* driver = nullptr) {
    return Anchor(new Property(name, dataType, &reset, "", 0, 0), {pin}, handler, driver);
  }
  // Commit turns the new value into the settled one, so the drivers don't take it for a change
  // later. Tests settle a starting point first and then use Set alone for the change under test.
  static void Settle(Property* property, const DataItem& value) {
    Set(property, value);
    property->Commit();
  }

  Pin* pin = AddPin("Q", 3);
};

// The delay rows of one group pin, with their handlers and the driver.
class GroupDelays : public DataModule {
public:
  // The driver and both handlers already exist here, because their member initialisers run before
  // this body. The rows are anchored to them first, and linking comes after the last row is in
  // place.
  GroupDelays() {
    mode = Make("DELAY_MODE", DIuintT, 0u, nullptr, driver);
    ana1 = Make("ANA_DELAY1", DIfloatT, 0.0f, anaHandler, driver);
    ctd1 = Make("CTD_DELAY1", DIuintT, 0u, anaHandler, driver);
    ana2 = Make("ANA_DELAY2", DIfloatT, 0.0f, anaHandler, driver);
    ctd2 = Make("CTD_DELAY2", DIuintT, 0u, anaHandler, driver);
    delay1 = Make("DELAY1", DIfloatT, 0.0f, delayHandler, driver);
    delay2 = Make("DELAY2", DIfloatT, 0.0f, delayHandler, driver);
    EXPECT_EQ(driver->Link(conditions), 0);
    EXPECT_EQ(delayHandler->Link(conditions), 0);
    EXPECT_EQ(anaHandler->Link(conditions), 0);
  }
  // Gives the rows one known, committed state: delays of 1 ns and counts of 4. A value of 2 ns in
  // a log can then only come from a later change.
  void SettleAll(unsigned long delayMode) {
    Settle(mode, DataItem(delayMode));
    for (Property* p : {ana1, ana2, delay1, delay2}) Settle(p, DataItem(1e-9f));
    for (Property* p : {ctd1, ctd2}) Settle(p, DataItem(4ul));
  }

  HwDrvR2308aDelays* driver = new HwDrvR2308aDelays;
  PropHdlrR2308aDelay* delayHandler = new PropHdlrR2308aDelay;
  PropHdlrR2308aAnaDel* anaHandler = new PropHdlrR2308aAnaDel;
  // These have no initialisers and are unset until the constructor body assigns them, so no member
  // initialiser may use them.
  Property *mode, *ana1, *ctd1, *ana2, *ctd2, *delay1, *delay2;
};

TEST_F(GroupDelays, ANewModeWritesAllItsDelaysOtherwiseOnlyTheChangedOnes) {
  const std::uint32_t ns1 = Bits(1e-9f), ns2 = Bits(2e-9f);
  struct Case {
    const char* name;
    unsigned long settledMode;
    DataItem newMode;  // none: the mode stays
    // A pointer to member lets the table name a row of the fixture; null means that just the mode
    // changes.
    Property* GroupDelays::*changed;
    Writes_ writes;
  } const cases[] = {
      {"mode to delay-and-count by name", 0, DataItem(Dstring("ANACTD_DEL")), nullptr,
       {{127, 3}, {32, 0x10081}, {227, ns1}, {229, 4}, {228, ns1}, {230, 4}}},
      {"mode to normal", 1, DataItem(0ul), nullptr,
       {{127, 3}, {32, 0x10080}, {225, ns1}, {226, ns1}}},
      {"normal mode, one delay changed", 0, DataItem(), &GroupDelays::delay2, {{127, 3}, {226, ns2}}},
      {"delay-and-count mode, one analog delay changed", 1, DataItem(), &GroupDelays::ana2,
       {{127, 3}, {228, ns2}}},
      {"normal mode ignores the analog delays", 0, DataItem(), &GroupDelays::ana1, {{127, 3}}},
  };
  for (const Case& c : cases) {
    // Resettling in each round removes what the case before left pending, including its mode. In
    // normal mode, registers 225 and 226 take the two delays; in the other mode, 227 to 230 take
    // the analog delays and counts. A changed mode writes register 32 first and then the settled 1
    // ns and 4, though none of those changed.
    SettleAll(c.settledMode);
    // A DataItem made without a value has the type DInullT, which the table uses for "leave the
    // mode alone".
    if (c.newMode.ValueType() != DInullT) Set(mode, c.newMode);
    if (c.changed != nullptr) Set(this->*c.changed, DataItem(2e-9f));
    bus.ClearLog();
    EXPECT_EQ(Run(*driver), 0) << c.name;
    EXPECT_EQ(Writes(), c.writes) << c.name;
  }
  EXPECT_EQ(worst, 0);

  // After a reset of the mode the driver has nothing to do and doesn't even select the pin, unlike
  // the ignored analog change above, which still writes {127, 3}.
  mode->Reset();
  bus.ClearLog();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(GroupDelays, ABusyModuleRunsTheDriverAgainBeforeAnyDelay) {
  SettleAll(0);
  Set(delay1, DataItem(2e-9f));
  // The busy status is scripted for register 127, the pin selection. Execute therefore stops there
  // and returns 1, and GoAgain finishes with 0.
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  // The log covers both runs: the pin is selected once, and the delay follows after the wait, so
  // the second run carries on instead of starting over.
  EXPECT_EQ(Writes(), (Writes_{{127, 3}, {225, Bits(2e-9f)}}));
}

TEST_F(GroupDelays, DelaysOutsideTheirRangesAreRefused) {
  // The cases stand in pairs close to a limit: 6.2e-6 passes and 6.3e-6 does not, -3e-8 passes and
  // -3.1e-8 does not, and a count of 2046 passes where 2047 is refused.
  struct Case {
    Property* GroupDelays::*property;
    DataItem value;
    bool analog;  // checked by the analog-delay handler
    const char* token;  // null: accepted
  } const cases[] = {
      {&GroupDelays::delay1, DataItem(6.2e-6f), false, nullptr},
      {&GroupDelays::delay1, DataItem(6.3e-6f), false, "FW_ERR_DEL_OUT_OF_RANGE"},
      {&GroupDelays::delay2, DataItem(-3e-8f), false, nullptr},
      {&GroupDelays::delay2, DataItem(-3.1e-8f), false, "FW_ERR_DEL_OUT_OF_RANGE"},
      {&GroupDelays::ana1, DataItem(3.5e-9f), true, nullptr},
      {&GroupDelays::ana2, DataItem(-6e-10f), true, "FW_ERR_ANADEL_OUT_OF_RANGE"},
      {&GroupDelays::ctd1, DataItem(2046ul), true, nullptr},
      {&GroupDelays::ctd2, DataItem(2047ul), true, "FW_ERR_CDTDEL_OUT_OF_RANGE"},
  };
  for (const Case& c : cases) {
    // Without this, the value refused in one case would still be pending in the next and add a
    // second token.
    SettleAll(0);
    conditions.remove();
    Set(this->*c.property, c.value);
    // The two handlers are of different classes, so one of them must be cast to the base class for
    // the conditional expression to have a type.
    PropertyHandler* handler =
        c.analog ? static_cast<PropertyHandler*>(anaHandler) : delayHandler;
    const ExState result = handler->Validate(conditions);
    const char* name = (this->*c.property)->GetName().c_str();
    if (c.token == nullptr) {
      EXPECT_EQ(result, 0) << name;
      EXPECT_TRUE(ConditionTokens().empty()) << name;
    } else {
      EXPECT_EQ(result, 2) << name;
      EXPECT_EQ(ConditionTokens(), TokenList{c.token}) << name;
    }
  }
}

class Sequencer : public DataModule {
protected:
  // The property is anchored with the driver but without a handler, so a list that is too long is
  // noticed when the driver runs.
  Sequencer() {
    property = new SeqInstrDataParcelProperty("SEQ_INSTRUCTIONS", DIuintT, nullptr, "", 0, 0);
    Anchor(property, {pin}, nullptr, driver);
    EXPECT_EQ(property->Link(conditions), 0);
    EXPECT_EQ(driver->Link(conditions), 0);
  }
  static DataParcel Words(const std::vector<unsigned long>& words) {
    DataParcel parcel;
    for (unsigned long word : words) parcel.append(DataItem(word));
    return parcel;
  }
  // Returns the words of the answer and leaves the state of the call in `last`, so a test can
  // check both. The parcel starts with a foreign word to show that the read replaces the contents
  // instead of appending to them.
  std::vector<unsigned long> Read() {
    DataParcel value;
    value.append(DataItem(99ul));  // replaced by the answer
    last = property->GetCurrentValue(value, conditions);
    std::vector<unsigned long> words;
    for (unsigned long k = 0; k < value.length(); ++k) words.push_back(value[k].u());
    return words;
  }

  SeqInstrDataParcelProperty* property;
  HwDrvR2308aSeqIntr* driver = new HwDrvR2308aSeqIntr;
  ExState last = 0;
};

TEST_F(Sequencer, TheListGoesToThePinAsOneBigEndianBlock) {
  ASSERT_EQ(property->SetNewValue(Words({0x1234, 0x10005, 7}), conditions), 0);
  EXPECT_EQ(Run(*driver), 0);
  // The list itself doesn't appear among the register writes: it goes as a complex write, and the
  // pin selection is the one plain write.
  EXPECT_EQ(Writes(), (Writes_{{127, 3}}));
  const std::vector<modulebus::Call> blocks = ComplexWrites(module);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].reg, 384u);
  EXPECT_EQ(blocks[0].value, 0x8000u);
  // The block starts with the number of words, here 0, 3. Each word follows as two bytes, high
  // byte first, and loses its upper bits: 0x10005 arrives as 0, 5.
  EXPECT_EQ(blocks[0].data, (std::vector<std::uint8_t>{0, 3, 0x12, 0x34, 0, 5, 0, 7}));
  EXPECT_EQ(worst, 0);
}

TEST_F(Sequencer, AListLongerThanABlockIsRefusedAndNothingIsWritten) {
  // The longer list is one word over the limit: 2 + 2 * 30719 = 61440 bytes still go out, and one
  // more word would make 61442.
  for (const unsigned long length : {30719ul, 30720ul}) {
    bus.ClearLog();
    conditions.remove();
    worst = 0;
    property->SetNewValue(Words(std::vector<unsigned long>(length, 1)), conditions);
    // Run answers 0 for both lengths; the refusal shows in the conditions and in `worst`, which is
    // why both are cleared at the start of each round.
    EXPECT_EQ(Run(*driver), 0);
    if (length <= sequencerblock::kLongestList) {
      ASSERT_EQ(ComplexWrites(module).size(), 1u);
      EXPECT_EQ(ComplexWrites(module)[0].data.size(), 2 + 2 * length);
      EXPECT_EQ(worst, 0);
    } else {
      ExpectRefusedUnwritten("FW_ERR_SEQ_INSTR_TOO_LONG");
    }
  }
}

TEST_F(Sequencer, AResetListIsNotWritten) {
  property->Reset();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(Sequencer, TheModuleBlockIsReadBackAsFarAsItGoes) {
  // The count in the first two bytes and the bytes that follow both limit the answer, and the
  // smaller one wins. A count of 5 with 4 bytes behind it gives 2 words, and a count of 1 with the
  // same bytes gives 1.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> block;
    std::vector<unsigned long> words;
    const char* token;
  } const cases[] = {
      {"no answer", {}, {}, "FW_MU_PP_READ_DATA"},
      {"two words", {0, 2, 0xab, 0xcd, 0, 1}, {0xabcd, 1}, nullptr},
      {"count zero", {0, 0, 0, 9}, {}, nullptr},
      {"count beyond the bytes", {0, 5, 0, 1, 0, 2}, {1, 2}, nullptr},
      {"words beyond the count", {0, 1, 0, 1, 0, 2}, {1}, nullptr},
  };
  for (const Case& c : cases) {
    conditions.remove();
    bus.ClearLog();
    // An empty block means that no answer is scripted at all, which is the case that must fail.
    if (!c.block.empty()) AnswerBlock(module, 402, 0x8005, c.block);
    EXPECT_EQ(Read(), c.words) << c.name;
    EXPECT_EQ(Writes().front(), (RegisterWrite{127, 3})) << c.name;
    if (c.token == nullptr) {
      EXPECT_EQ(last, 0) << c.name;
    } else {
      EXPECT_EQ(last, 2) << c.name;
      EXPECT_EQ(ConditionTokens(), TokenList{c.token}) << c.name;
    }
  }
}

TEST_F(Sequencer, AnOfflineModuleAnswersSixteenZeroWords) {
  // Offline, the answer has a fixed length of 16 whatever the property holds, and the module sees
  // no call of any kind.
  instrument.SetIoPathToken(IoPathOffline, 1);
  EXPECT_EQ(Read(), std::vector<unsigned long>(16, 0));
  EXPECT_TRUE(module.Calls().empty());
}

// A clock that moves one second on every reading, so that long waits end after as many polls.
std::uint64_t SecondPerReading() {
  // The count is static and runs on from one test to the next, so tests can rely on differences
  // between readings but not on absolute times. A step of 1000 ms is one second.
  static std::uint64_t now = 0;
  return now += 1000;
}

class WaveReady : public DataModule {
protected:
  WaveReady() {
    runStop = Make("RUN_STOP", DIuintT, 0u);
    ready = new RdPropR2308aWaveRdy("WAVE_PLOT_READY", DIuintT, nullptr, "", 0, 0);
    Anchor(ready, {pin});
    EXPECT_EQ(ready->Link(conditions), 0);
  }
  // The wait clock is shared by the whole program. Without this step, later tests would go on with
  // a clock that jumps a second per reading.
  ~WaveReady() override { SetWaitClock(previousClock); }
  // Polls are counted as reads of register 1, so other traffic in the log, such as a pin
  // selection, doesn't add to them.
  std::size_t ReadyPolls() const {
    std::size_t polls = 0;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == modulebus::Op::ReadRegister && call.reg == 1) ++polls;
    return polls;
  }

  Property* runStop;
  RdPropR2308aWaveRdy* ready;
  // Installs the test clock and keeps the one it replaces in a single step, before the constructor
  // body runs.
  WaitClock previousClock = SetWaitClock(SecondPerReading);
};

TEST_F(WaveReady, ThePlotIsAwaitedOnlyWhileTheCentralModuleRuns) {
  // The token tells two failures apart. If the central module isn't running, the answer is the
  // PR_SYS token. If it runs but the plot never becomes ready, because of an unexpected word or an
  // offline module, the answer is the time-out token.
  struct Case {
    const char* name;
    DataItem runStop;
    std::vector<std::uint32_t> words;
    bool offline;
    const char* token;  // null: ready (the answer 1)
  } const cases[] = {
      {"ready after two polls", DataItem(2ul), {0, 0, 1}, false, nullptr},
      {"ready by the run name", DataItem(Dstring("START_CENTRAL_MODULE")), {1}, false, nullptr},
      {"stopped", DataItem(0ul), {}, false, "FW_MU_PR_SYS_WAVEFORM_PLOT"},
      {"other run name", DataItem(Dstring("START_NORMAL_MODULES")), {}, false,
       "FW_MU_PR_SYS_WAVEFORM_PLOT"},
      {"an unknown word", DataItem(2ul), {0, 5}, false, "FW_MU_PR_TO_WAVEFORM_PLOT"},
      {"offline", DataItem(Dstring("START_CENTRAL_MODULE")), {}, true, "FW_MU_PR_TO_WAVEFORM_PLOT"},
  };
  for (const Case& c : cases) {
    conditions.remove();
    bus.ClearLog();
    // The path is set in each round, online as well, since an offline setting would otherwise last
    // into the following cases.
    instrument.SetIoPathToken(c.offline ? IoPathOffline : IoPathVxiRbDirect, 1);
    if (!c.words.empty()) module.ScriptReads(1, c.words);
    Set(runStop, c.runStop);
    DataParcel value;
    const ExState result = ready->GetCurrentValue(value, conditions);
    if (c.token == nullptr) {
      EXPECT_EQ(result, 0) << c.name;
      ASSERT_EQ(value.length(), 1u) << c.name;
      EXPECT_EQ(value[0].u(), 1u) << c.name;
      // The number of polls equals the number of scripted words: the poll goes on through the
      // zeros and stops at the 1 without a further read.
      EXPECT_EQ(ReadyPolls(), c.words.size()) << c.name;
    } else {
      EXPECT_EQ(result, 2) << c.name;
      EXPECT_EQ(ConditionTokens(), TokenList{c.token}) << c.name;
    }
  }
}

// The poll gives up after 180 s (one clock second a poll); with time-outs off it goes on for
// as long as the module answers 0.
TEST_F(WaveReady, ThePollEndsAtItsTimeOutOnlyWhileTimeOutsAreOn) {
  Set(runStop, DataItem(2ul));
  DataParcel value;
  EXPECT_EQ(ready->GetCurrentValue(value, conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_MU_PR_TO_WAVEFORM_PLOT"});
  // A range is checked because waiting may read the clock more often than once per poll; each
  // extra reading uses up a second of the 180.
  EXPECT_GE(ReadyPolls(), 170u);
  EXPECT_LE(ReadyPolls(), 180u);

  conditions.remove();
  bus.ClearLog();
  io.SetTimeOutEnabled(0);
  // 1000 zeros are far more than the roughly 180 polls that ended the first part, so reaching the
  // final 1 shows that the time limit no longer applies.
  std::vector<std::uint32_t> words(1000, 0);
  words.push_back(1);
  module.ScriptReads(1, words);
  value.remove();
  EXPECT_EQ(ready->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].u(), 1u);
  EXPECT_EQ(ReadyPolls(), words.size());
  EXPECT_TRUE(ConditionTokens().empty());
}

TEST_F(DataModule, TheBusTerminationIsReadBackOnlineAndStoredOffline) {
  auto* termination = new PropIbusTerm("IBUS_TERM", DIuintT, nullptr, "", 0, 0);
  Anchor(termination, {pin});
  ASSERT_EQ(termination->Link(conditions), 0);
  // The stored value is 0 while the module is scripted to answer 1, so the result tells where it
  // came from: 1 online, 0 offline.
  Settle(termination, DataItem(0ul));
  module.ScriptReads(272, {1});
  DataParcel value;
  EXPECT_EQ(termination->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].u(), 1u);
  EXPECT_EQ(Writes().front(), (RegisterWrite{400, 0}));

  instrument.SetIoPathToken(IoPathOffline, 1);
  bus.ClearLog();
  DataParcel offline;
  EXPECT_EQ(termination->GetCurrentValue(offline, conditions), 0);
  ASSERT_EQ(offline.length(), 1u);
  EXPECT_EQ(offline[0].u(), 0u);
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(DataModule, ReadOnlyRowsReadTheirRegisterAndPerPinOnesSelectThePinFirst) {
  // The table gives the word that each row writes to register 400 before it reads. For the rows
  // marked perPin, the pin number must reach register 127 before that.
  struct Case {
    const char* factory;
    std::uint32_t reg;
    bool perPin;
  } const cases[] = {
      {"RdPropR2308aDelay1Hw", 32781, true},       {"RdPropR2308aDelay2Hw", 32782, true},
      {"RdPropR2308aAnaDelay1Hw", 32783, true},    {"RdPropR2308aAnaDelay2Hw", 32784, true},
      {"RdPropR2308aCtdDelay1Hw", 32785, true},    {"RdPropR2308aCtdDelay2Hw", 32786, true},
      {"RdPropR2308aReadCnt", 32810, true},        {"RdPropR2308aReadWords", 32811, true},
      {"RdPropR2308aBackToCompare", 32817, true},  {"RdPropR2308aAdcFront", 36864, true},
      {"RdPropR2308aAdcStimHil", 36869, true},     {"RdPropR2308aAdcStimLol", 36870, true},
      {"RdPropR2308aAdcHiThreshold", 36871, true}, {"RdPropR2308aAdcLoThreshold", 36872, true},
      {"RdPropR2308aTemperature", 32770, false},   {"RdPropR2308aMaxFrequency", 32812, false},
      {"RdPropR2308aGetSysSelfTest", 32824, false}, {"RdPropR2308aAdcDacTest", 36865, false},
      {"RdPropR2308aAdcMclkTest", 36866, false},   {"RdPropR2308aAdcHrlsTest", 36867, false},
      {"RdPropR2308aAdcTempVolt", 36868, false}};
  const unsigned zero = 0;
  for (const Case& c : cases) {
    // The classes are reached by their registered names, so a row whose registration is lost fails
    // here with its name instead of going unnoticed.
    PropertyFactory make = FactoryRegistry::Global().FindProperty(c.factory);
    ASSERT_NE(make, nullptr) << c.factory;
    Property* property = Anchor(make("VALUE", DIuintT, &zero, "", 0, 0x1000), {pin});
    ASSERT_EQ(property->Link(conditions), 0) << c.factory;
    module.ScriptReads(272, {1});
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0) << c.factory;
    const Writes_ expected =
        c.perPin ? Writes_{{127, 3}, {400, c.reg}} : Writes_{{400, c.reg}};
    const Writes_ writes = Writes();
    ASSERT_GE(writes.size(), expected.size()) << c.factory;
    // Only the beginning of the log is compared, as a row may write more after its selection. The
    // size check just above keeps the range inside the vector.
    EXPECT_EQ(Writes_(writes.begin(), writes.begin() + expected.size()), expected) << c.factory;
  }
}

}  // namespace
