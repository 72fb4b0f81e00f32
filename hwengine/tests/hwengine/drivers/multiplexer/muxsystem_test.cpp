// muxsystem_test.cpp - clock, multiplexer and demultiplexer modules set through the firmware
// interface on a described system
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "../../descriptiondirectory.h"
#include "../../driverfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "../../sessionconditions.h"

namespace {

using TokenList = std::vector<std::string>;
using Written = std::vector<modulebus::RegisterWrite>;

// The part before the colon is the instrument's name as Build describes it, the part behind it the
// pin. Renaming a module in Build has to be repeated here.
const char* const kClock = "CLK:MCLK";
const char* const kMux = "MUX:GENERATOR1 Q";
const char* const kDemux = "DMUX:ANALYZER1 IN";
const char* const kAnalyzer = "ANA:ANALYZER1 IN";

// Makes a parcel of one item. The argument's type becomes the item's type, so the suffixes matter:
// 2ul is an unsigned item, 1.5f a float.
template <class T>
DataParcel Value(const T& value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}

// The system MUXSYS of an R2357A clock module, an R2313A multiplexer, an R2317A demultiplexer
// and an S2349A analyzer that can recover the clock, offline or on the simulated module bus,
// allocated and connected by one session with error checks on.
class MuxSystem : public ::testing::Test {
protected:
  MuxSystem() {
    // Set in the constructor so that both are in place before Build opens the session and connects
    // the modules.
    setenv("VYRKESSNOCHECKS", "1", 1);
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  }
  ~MuxSystem() override {
    // The environment belongs to the whole process, so the variables would otherwise reach tests
    // that run later.
    unsetenv("VYRKESSNOCHECKS");
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }

  // An ASSERT that fails in here leaves Build but not the calling test, which goes on with a
  // system that is not fully set up; the first failure reported is then the one to look at.
  void Build(bool onBus) {
    // The bus is shared by the whole process; the reset drops what an earlier test left on it.
    bus.Reset();
    std::string instruments;
    const struct {
      const char* name;
      const char* type;
      // The addresses have to agree with those of the SimModule members below. The analyzer at
      // address 4 has no such member, as no test looks at its registers.
      unsigned long address, model;
    } modules[] = {{"CLK", "R2357A", 1, 716},
                   {"MUX", "R2313A", 2, 709},
                   {"DMUX", "R2317A", 3, 710},
                   {"ANA", "S2349A", 4, 755}};
    for (const auto& m : modules) {
      const std::string connect =
          onBus ? "vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = " + std::to_string(m.address) + " }"
                : "offline { }";
      instruments += std::string("INSTRUMENT ") + m.name + " = " + m.type + " { CONNECT " +
                     connect + " }\n";
      // Offline no module is put on the bus.
      if (onBus) bus.AddModule({"VXI0", m.address, 4095, m.model, 0, 0});
    }
    if (onBus) {
      // The multiplexer offers amplitude (0.2 to 3 V) and offset; the demultiplexer threshold,
      // offset compensation and receive sweep.
      std::vector<std::uint8_t> block(24, 0);
      // The amplitude limits of 0.2 and 3 V are wider than the front end's own range of 0.5 to 2.5
      // V, which still applies; this is why 2.8 V is refused further down.
      block[7] = 0x3;
      const std::uint32_t limits[] = {Bits(0.2f), Bits(3.0f), Bits(0.0f), Bits(1.0f)};
      for (int k = 0; k < 4; ++k)
        for (int b = 0; b < 4; ++b)
          block[8 + 4 * k + b] = static_cast<std::uint8_t>(limits[k] >> (24 - 8 * b));
      // Scripted twice, once for the amplitude's and once for the offset's availability row.
      for (int k = 0; k < 2; ++k) AnswerBlock(mux, 402, 0x40010427, block);
      demux.ScriptReads(272, {0x7, 0x7, 0x7, 0x7});
    }
    description.Describe("SYSTEM MUXSYS { COMPONENTS { CLK MUX DMUX ANA } }\n", instruments);
    ASSERT_EQ(firmware.OpenSession(session, "mux system"), 0);
    // Reading the configuration and allocating the system are enclosed in an admin transaction,
    // which ends before the system is connected.
    ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
        << testing::PrintToString(Collected());
    ASSERT_EQ(firmware.AllocateSystemDynamic("MUXSYS", nullptr, session), 0)
        << testing::PrintToString(Collected());
    ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ConnectSystem("MUXSYS", session), 0) << testing::PrintToString(Collected());
    ASSERT_EQ(firmware.BeginTransaction(session), 0);
    // The error check flag and the signal name are set within an ordinary transaction of their
    // own, so they are in force before the first one of a test.
    ASSERT_EQ(firmware.SetErrorCheckFlag(1, session), 0);
    // The analyzer's first pin under its channel-list name, as the instrument names it.
    ASSERT_EQ(firmware.DefineSignal("0104001", kAnalyzer, session), 0);
    ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0)
        << testing::PrintToString(Collected());
    // Connecting has written registers as well; from here on the log holds what the test itself
    // causes.
    bus.ClearLog();
  }
  // The tokens of the conditions the session collected (and clears them).
  TokenList Collected() { return TakeSessionTokens(firmware, session); }
  // Sets every (property, pin, value) in one transaction; the end's result.
  ExState Transaction(const std::vector<std::tuple<const char*, const char*, DataParcel>>& sets) {
    // Setting a value succeeds even if it is out of range. The values are judged when the
    // transaction ends, so a refusal shows in the returned result and not in SetProperty.
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const auto& [property, pin, value] : sets)
      EXPECT_EQ(firmware.SetProperty(property, pin, value, session), 0) << property;
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  // Called after a transaction has ended, so it shows what was kept. An empty answer gives a
  // default item instead of reading past the parcel's end.
  DataItem Committed(const char* property, const char* pin) {
    DataParcel value;
    EXPECT_EQ(firmware.GetProperty(property, pin, value, session, 0), 0) << property;
    return value.length() > 0 ? value[0] : DataItem();
  }

  // Declared first, so the registry root exists before the firmware interface is constructed and
  // outlives it.
  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  // Has to stand before the simulated modules, whose initializers use it.
  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule clock{bus, "VXI0", 1};
  modulebus::SimModule mux{bus, "VXI0", 2};
  modulebus::SimModule demux{bus, "VXI0", 3};
  FirmwareInterface firmware;
  unsigned short session = 0;
};

TEST_F(MuxSystem, AnEndedTransactionReachesTheModulesRegisters) {
  Build(true);
  ASSERT_EQ(Transaction({{"EXT_CLOCK_INPUT", kMux, Value(2ul)},
                         {"AMPLITUDE", kMux, Value(1.5f)},
                         {"KESS_THRESHOLD", kDemux, Value(0.25f)},
                         {"CLK_GEN", kClock, Value(6ul)}}),
            0)
      << testing::PrintToString(Collected());
  const Written muxWrites = mux.Writes();
  // The pairs must follow each other directly, but other writes may come before and after them, as
  // the transaction also sets the levels.
  const Written clockInput = {{3, 1}, {5, 2}};
  EXPECT_NE(std::search(muxWrites.begin(), muxWrites.end(), clockInput.begin(), clockInput.end()),
            muxWrites.end());
  // The offset was not set, yet its 0 goes out in the same frame as the new amplitude, because one
  // driver writes both.
  const Written levels = {{120, 1}, {137, Bits(1.5f)}, {138, Bits(0.0f)}, {120, 0}};
  EXPECT_NE(std::search(muxWrites.begin(), muxWrites.end(), levels.begin(), levels.end()),
            muxWrites.end())
      << testing::PrintToString(muxWrites.size());
  const Written threshold = {{127, 1}, {133, Bits(0.25f)}};
  const Written demuxWrites = demux.Writes();
  EXPECT_NE(std::search(demuxWrites.begin(), demuxWrites.end(), threshold.begin(), threshold.end()),
            demuxWrites.end());
  // A single write is looked for here; register 256 receives the CLK_GEN value unchanged.
  const Written clockWrites = clock.Writes();
  EXPECT_NE(std::find(clockWrites.begin(), clockWrites.end(), modulebus::RegisterWrite{256, 6}),
            clockWrites.end());
  EXPECT_EQ(Committed("EXT_CLOCK_INPUT", kMux), DataItem(2ul));
}

TEST_F(MuxSystem, ARefusedValueRollsTheWholeTransactionBack) {
  Build(true);
  // One bad value is enough: 2.8 V is above 2.5 V, while the clock input and the threshold are in
  // order and are given up all the same.
  EXPECT_EQ(Transaction({{"EXT_CLOCK_INPUT", kMux, Value(1ul)},
                         {"AMPLITUDE", kMux, Value(2.8f)},
                         {"KESS_THRESHOLD", kDemux, Value(0.25f)}}),
            2);
  EXPECT_EQ(Collected(), TokenList{"FW_ERR_AMP_RANGE"});
  // Neither module was written to, so the values are checked before the drivers run and no
  // register has to be put back.
  EXPECT_TRUE(mux.Writes().empty());
  EXPECT_TRUE(demux.Writes().empty());
  EXPECT_EQ(Committed("EXT_CLOCK_INPUT", kMux), DataItem(0ul));
  EXPECT_EQ(Committed("KESS_THRESHOLD", kDemux), DataItem(0.0f));

  // A refused transaction is over as well, so the next one can begin at once. Collected empties
  // the list each time, which keeps the tokens of the refusals apart.
  EXPECT_EQ(Transaction({{"CLK_GEN", kClock, Value(3ul)}}), 2);
  EXPECT_EQ(Collected(), TokenList{"FW_EXT_CLK_REF_NOT_SUPPORTED"});
  // 0.5 V is outside the threshold's range, whereas the 0.25 V above would have passed.
  EXPECT_EQ(Transaction({{"KESS_THRESHOLD", kDemux, Value(0.5f)}}), 2);
  EXPECT_EQ(Collected(), TokenList{"FW_ERR_GENERAL_RANGE_VIOLATION"});
}

TEST_F(MuxSystem, TheAnalyzerThatRecoversTheClockBecomesTheCdrSource) {
  Build(false);
  // The list names the analyzer by the channel-list name that Build defined for its pin; without
  // that definition the text would not match.
  EXPECT_EQ(Committed("CDR_LIST", kClock), DataItem(Dstring("(@0104001)")));
  // CLK_GEN takes a symbolic name here and a number in the other tests.
  ASSERT_EQ(Transaction({{"CLK_GEN", kClock, Value(Dstring("CLK_GEN_EXTERN_CDR"))},
                         {"CDR_CURRENT", kClock, Value(Dstring("0104001"))}}),
            0)
      << testing::PrintToString(Collected());
  // No test step sets this row. It follows the clock module's choice: 2 while the analyzer
  // supplies the clock, and back to 1 once CLK_GEN is 6.
  EXPECT_EQ(Committed("S234x_LUMI_CLOCK_SOURCE", kAnalyzer), DataItem(2ul));
  // The refusal leaves the analyzer in place as the source, so the last step starts from a
  // recovered clock.
  EXPECT_EQ(Transaction({{"CDR_CURRENT", kClock, Value(Dstring("0102001"))}}), 2);
  EXPECT_EQ(Collected(), TokenList{"FWFW_MODULE_SUPPORTS_NO_CDR"});
  EXPECT_EQ(Transaction({{"CLK_GEN", kClock, Value(6ul)}}), 0);
  EXPECT_EQ(Committed("S234x_LUMI_CLOCK_SOURCE", kAnalyzer), DataItem(1ul));
}

// The modules start in their use cases (multiplexer 1, demultiplexer 2). The system's delay
// offset is locked by each module whose use case is set, until every such use case is cleared.
TEST_F(MuxSystem, TheStartUpUseCasesLockTheDelayOffset) {
  Build(false);
  EXPECT_EQ(Committed("R2313A_USE_CASE", kMux), DataItem(1ul));
  EXPECT_EQ(Committed("R2317A_USE_CASE", kDemux), DataItem(2ul));
  const struct {
    const char* what;
    std::vector<std::tuple<const char*, const char*, DataParcel>> useCases;
    TokenList refusals;
  } cases[] = {
      {"both set", {}, {"FWFW_LOCKED_PROPERTY", "FWFW_LOCKED_PROPERTY"}},
      {"demultiplexer set", {{"R2313A_USE_CASE", kMux, Value(0ul)}}, {"FWFW_LOCKED_PROPERTY"}},
      {"both cleared",
       {{"R2313A_USE_CASE", kMux, Value(0ul)}, {"R2317A_USE_CASE", kDemux, Value(0ul)}},
       {}},
  };
  for (const auto& c : cases) {
    auto sets = c.useCases;
    // The offset is set in the same transaction that clears the use cases, so the lock follows
    // their new values and not the committed ones.
    sets.emplace_back("DELAY_OFFSET", kMux, Value(1e-9f));
    EXPECT_EQ(Transaction(sets), c.refusals.empty() ? 0 : 2) << c.what;
    EXPECT_EQ(Collected(), c.refusals) << c.what;
    // Set at the multiplexer and read at the demultiplexer: the delay offset is one value for the
    // whole system.
    EXPECT_EQ(Committed("DELAY_OFFSET", kDemux), DataItem(c.refusals.empty() ? 1e-9f : 0.0f))
        << c.what;
  }
}

TEST_F(MuxSystem, TheAnalyzerInputRowsCarryTheirUnits) {
  Build(false);
  // The whole text is compared, unit and numbers. OFFSET_CORRECTION has no unit, so its first part
  // is a pair of empty quotes.
  const struct {
    const char* property;
    const char* text;
  } cases[] = {{"KESS_TERM_VOLT", "(\"V\",-3,0,0,0.1d)"},
               {"KESS_THRESHOLD", "(\"V\",-3,0,0,0.1d)"},
               {"KESS_LOTHRESHOLD", "(\"V\",-3,0,0,0.1d)"},
               {"KESS_TERM_RESIST", "(\"Ohm\",0,3,0,1.0d)"},
               {"KESS_SERIAL_RESIST", "(\"Ohm\",0,3,0,1.0d)"},
               {"DIFF_RESIST", "(\"Ohm\",0,3,0,1.0d)"},
               {"OFFSET_CORRECTION", "(\"\",0,0,0,0.01d)"},
               {"KESS_INP_RANGE", "(\"V\",0,0,0,0.1d)"},
               {"LUMI_INPUT_RANGE_LOW", "(\"V\",0,0,0,0.1d)"}};
  for (const auto& c : cases) {
    Dstring text;
    EXPECT_EQ(firmware.GetAttribute(c.property, kAnalyzer, text, session), 0) << c.property;
    EXPECT_STREQ(text.c_str(), c.text) << c.property;
  }
}

TEST_F(MuxSystem, OfflineTheSameTransactionWritesNothing) {
  Build(false);
  ASSERT_EQ(Transaction({{"EXT_CLOCK_INPUT", kMux, Value(2ul)},
                         {"AMPLITUDE", kMux, Value(1.5f)},
                         {"OUTPUT_DELAY_SWEEP", kMux, Value(1e-10f)},
                         {"CLK_GEN", kClock, Value(6ul)}}),
            0)
      << testing::PrintToString(Collected());
  // The transaction succeeds and its values are kept, but the bus log stays empty.
  EXPECT_TRUE(bus.Log().empty());
  EXPECT_EQ(Committed("OUTPUT_DELAY_SWEEP", kMux), DataItem(1e-10f));
  DataParcel inputs;
  EXPECT_EQ(firmware.GetProperty("MUX_DESKEW_INPUTS", kMux, inputs, session, 0), 0);
  // Five leading items and sixteen values make 21, so the standard input table is there without a
  // module.
  EXPECT_EQ(inputs.length(), 21u);
}

}  // namespace
