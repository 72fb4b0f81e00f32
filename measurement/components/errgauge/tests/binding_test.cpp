// binding_test.cpp - the bit-error-ratio platform calls seen through a table of stand-in
// functions: the used-port list never sent blank, the interval columns packed into records, and
// the fetch asking again while blocks come back full
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bermodelfixture.h"
#include "standincalls.h"

namespace {

// What the stand-in functions were asked and what the instrument still holds.
struct Instrument {
  // Each string is kept as it arrived, so an empty list proves that the platform call was not made
  // at all.
  std::vector<std::string> usedPorts;
  // The capacity passed in by each call, noted before the same variable is overwritten with the
  // number delivered.
  std::vector<std::int32_t> asked;
  std::int32_t waiting = 0;
  // Numbering starts at 1 and runs on across blocks, so records can be told apart by number as
  // well as by place.
  std::uint32_t nextInterval = 1;
};
Instrument instrument;

std::int32_t UsedPorts(std::int32_t, std::int32_t, const char* ports) {
  instrument.usedPorts.push_back(ports);
  return 0;
}

std::int32_t Intervals(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int16_t* pending,
                       std::int32_t* count, std::int16_t* resync, std::int32_t* interval, double* elapsed,
                       double* compared, double* errors, double* zeros, double* ones) {
  instrument.asked.push_back(*count);
  // Never more than the caller has room for: 450 waiting and 200 asked gives blocks of 200, 200
  // and 50.
  const std::int32_t delivered = std::min(*count, instrument.waiting);
  for (std::int32_t k = 0; k < delivered; ++k) {
    // Odd intervals report a resync and even ones do not, so neighbouring records differ in this
    // column.
    resync[k] = std::int16_t(instrument.nextInterval % 2);
    interval[k] = std::int32_t(instrument.nextInterval);
    elapsed[k] = 0.5 * instrument.nextInterval;
    compared[k] = 1000;
    zeros[k] = 1;
    ones[k] = 2;
    errors[k] = 3;
    ++instrument.nextInterval;
  }
  // Taken off before the pending flag is worked out, so the flag speaks of what is left after this
  // block. With exactly 200 waiting it is already 0 after the first full block.
  instrument.waiting -= delivered;
  *count = delivered;
  *pending = instrument.waiting > 0 ? 1 : 0;
  return 0;
}

const QzBerCalls kCalls = WithStandIns(RigapiBerCalls(), [](QzBerCalls& calls) {
  calls.usedPorts = &UsedPorts;
  calls.data = &Intervals;
});

struct BerBindingTest : ::testing::Test {
  void SetUp() override {
    instrument = Instrument();
    model.Initalize();
    CqzBERDataPort* port = model.GetDataMgr().AddPort("Port", 1);
    terminal = model.GetDataMgr().AddTerminal(port, "A", 1, true);
  }
  void TearDown() override { model.Finalize(); }

  CqzBERMeasModel model{RigapiCalls(), kCalls};
  CqzBERDataTerminal* terminal = nullptr;
};

TEST_F(BerBindingTest, ABlankUsedPortListIsNeverSent) {
  CqzBERPlugNPlay& plug = model.GetPlugNPlay();
  EXPECT_EQ(plug.SetUsedPorts(nullptr), S_FALSE);
  // Spaces and tabs count as blank too. S_FALSE is a success code, so only an exact comparison
  // tells it from S_OK.
  EXPECT_EQ(plug.SetUsedPorts(" \t "), S_FALSE);
  EXPECT_TRUE(instrument.usedPorts.empty());
  EXPECT_EQ(plug.SetUsedPorts("1,2"), S_OK);
  EXPECT_EQ(instrument.usedPorts, std::vector<std::string>{"1,2"});
}

TEST_F(BerBindingTest, TheColumnsArePackedIntoRecordsByMeaning) {
  instrument.waiting = 2;
  // Starts at 1 so that the 0 expected below must have been written by the call. The count goes in
  // as the room in the array and comes back as the records filled.
  std::int16_t pending = 1;
  std::int32_t count = 5;
  _ViBerData records[5] = {};
  ASSERT_EQ(model.GetPlugNPlay().FetchData(1, 1, pending, count, records), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(records[0].resyncDone, 1);
  EXPECT_EQ(records[1].resyncDone, 0);
  EXPECT_EQ(records[1].intervalNumber, 2u);
  EXPECT_EQ(records[1].elapsedTime, 1.0);
  // The errors, zeros and ones columns hold 3, 1 and 2, all different, so two columns exchanged
  // while packing would show here.
  EXPECT_EQ(records[1].erroneousBits, 3.0);
  EXPECT_EQ(records[1].erroneousOnes, 2.0);
}

TEST_F(BerBindingTest, AFullBlockIsFollowedByAnotherInTheSamePass) {
  // A block of 200 is full and leads to another request even when it emptied the instrument: 200
  // waiting is asked for twice, the second time bringing nothing. 199 falls one short and ends the
  // pass at once.
  const struct {
    std::int32_t waiting;
    std::vector<std::int32_t> asked;
    std::int32_t points;
  } cases[] = {{200, {200, 200}, 200}, {199, {200}, 199}, {450, {200, 200, 200}, 50}};
  for (const auto& c : cases) {
    instrument.asked.clear();
    instrument.waiting = c.waiting;
    // Marked anew for each case, since the pass before it ended with nothing pending.
    terminal->SetDataPending(true);
    bool pending = true, fresh = false;
    ASSERT_EQ(model.GetMeasMgr().GetFWSMeasData(pending, fresh), S_OK);
    EXPECT_EQ(instrument.asked, c.asked) << c.waiting;
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(pending);
    // The point vector holds the last block that brought records.
    EXPECT_EQ(terminal->GetPointCount(), c.points) << c.waiting;
  }
  // The terminal is not cleared between the cases, so its total covers all 849 intervals of 1000
  // bits, although the point vector holds only 50.
  EXPECT_EQ(terminal->GetAccumComparedBitsAll(), 1000.0 * (200 + 199 + 450));
}

}  // namespace

namespace {

TEST_F(BerBindingTest, OfflineTheSetupKeepsItsStartingValuesAndOffersTheRunModes) {
  CqzBERMeasSetup& setup = model.GetSetup();
  EXPECT_EQ(setup.GetMaxComparedBits(), 10000.0);
  EXPECT_EQ(setup.GetMaxError(), 1000.0);
  EXPECT_FALSE(setup.GetRepetitive());
  EXPECT_EQ(setup.GetRepetitiveMeasTime(), 0.0);
  const std::vector<std::int32_t>& persisted = setup.PersistedDispids();
  ASSERT_GE(persisted.size(), 7u);
  // Only the last seven ids are compared, so ids in front of them may change without breaking this
  // test.
  EXPECT_EQ(std::vector<std::int32_t>(persisted.end() - 7, persisted.end()),
            (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  setup.RebuildPredefinedStrings();
  CqzMeasSetupBase::NameList names;
  std::vector<std::int32_t> cookies;
  ASSERT_GE(setup.GetPredefinedStrings(berdispid::kRunMode, names, cookies), 0);
  EXPECT_EQ(names, (CqzMeasSetupBase::NameList{"Single Run Mode", "Repetitive Run Mode"}));
}

}  // namespace
