// measmgr_test.cpp - the spectral-jitter measurement manager against a recording call table: the
// block plan of a fetch, its progress and rounding, the count of 0 and 1, a failing read, the
// data queries with their error codes, and the model's persisted state with the fetched data
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qzframework/persist/qzStreamFields.h"

#include "com/safearray.h"
#include "com/stream.h"
#include "memstream.h"
#include "com/variant.h"
#include "qzframework/qzMeasControl.h"
#include "sjrecordingcalls.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

// One call of OnMeasurementProgress, kept with its three arguments so that order, text and
// fraction can be checked afterwards.
struct Progress {
  std::int32_t type;
  std::string text;
  double value;
};

// The real model runs with the recording call table in place of the instrument, and its progress
// callback only stores what it is given.
class RecordingModel : public CqzSPECJITMeasModel {
 public:
  RecordingModel() : CqzSPECJITMeasModel(RigapiCalls(), sjrecording::RecordingCalls()) {}
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double value) override {
    reports.push_back({type, text, value});
  }
  // Reports pile up over the life of the model and are not cleared between fetches, so a test with
  // several fetches looks at the last one.
  std::vector<Progress> reports;
};

// The model holds one port with id 1 and one terminal with id 2, which is why the texts and
// queries below use [1:2]. The terminal is pending, so the first fetch has something to do.
class SpecJitMeasMgrTest : public ::testing::Test {
 protected:
  SpecJitMeasMgrTest() {
    // The recorded calls reach the recorder through this global pointer, so it is set before the
    // model is initialised.
    sjrecording::recorder = &recorder_;
    model_.Initalize();
    port_ = model_.GetDataMgr().AddPort("Analyzer", 1);
    terminal_ = model_.GetDataMgr().AddTerminal(port_, "In", 2, true);
    terminal_->SetDataPending(true);
    recorder_.real = 100.0;
  }
  ~SpecJitMeasMgrTest() override {
    // The model is finalised while the recorder can still be reached, and only then is the pointer
    // cleared.
    model_.Finalize();
    sjrecording::recorder = nullptr;
  }
  std::string LastText() {
    std::string text;
    model_.GetLastError(text);
    return text;
  }

  // Declared ahead of the model and so destroyed after it, since members are destroyed in reverse
  // order.
  sjrecording::Recorder recorder_;
  RecordingModel model_;
  // The port and terminal are created by the model's data manager. The fixture keeps plain
  // pointers and does not delete them.
  CqzSPECJITDataPort* port_ = nullptr;
  CqzSPECJITDataTerminal* terminal_ = nullptr;
};

// A data count of 20002 gives 20001 points, because reading starts at instrument index 1. They are
// read in blocks of at most 8000.
TEST_F(SpecJitMeasMgrTest, AFetchReadsTheSpectrumInBlocksAfterItsScalarsAndReportsItsProgress) {
  recorder_.dataCount = 20002;
  // Both flags start opposite to the expected result, so the checks prove that the fetch wrote
  // them.
  bool pending = true, received = false;
  ASSERT_EQ(model_.GetMeasMgr().GetFWSMeasData(pending, received), 0) << LastText();
  EXPECT_FALSE(pending);
  EXPECT_TRUE(received);
  // Each pair is a start index and a length: 8000 + 8000 + 4001 = 20001, with the last block
  // ending at 16001 + 4001 - 1 = 20001.
  const std::vector<std::pair<std::int32_t, std::int32_t>> blocks = {{1, 8000}, {8001, 8000}, {16001, 4001}};
  EXPECT_EQ(recorder_.blocks, blocks);
  // The order matters: the count decides whether anything else is read, the scalars come before
  // the blocks, and the bit error ratio and dominant frequencies follow at the end.
  const std::vector<std::string> calls = {"dataCount", "resolution", "minimum", "maximum", "total",
                                          "values",    "values",     "values",  "ber",     "dominant"};
  EXPECT_EQ(recorder_.calls, calls);
  const CqzSPECJITSpectrum& spectrum = terminal_->GetSpectrum();
  ASSERT_EQ(spectrum.Count(), 20001);
  // The first value read is the instrument's index 1, and each lands in order.
  EXPECT_EQ(spectrum.points.front().power, 1.0f);
  // The recorder answers each index with its own number, so a block that was skipped, repeated or
  // shifted would change the last value.
  EXPECT_EQ(spectrum.points.back().power, 20001.0f);
  // Every scalar query answers 100 here.
  EXPECT_EQ(spectrum.resolution, 100.0f);
  EXPECT_EQ(spectrum.minPower, 100.0f);
  EXPECT_EQ(spectrum.maxPower, 100.0f);
  EXPECT_EQ(spectrum.totalPower, 100.0f);
  EXPECT_EQ(terminal_->GetBER(), 100.0);
  EXPECT_FALSE(terminal_->IsDataPending());
  EXPECT_EQ(terminal_->GetData().topFrequencies.size(), 16u);

  // Begin, one report per block that passed a twentieth, then the end.
  ASSERT_EQ(model_.reports.size(), 5u);
  EXPECT_EQ(model_.reports[0].type, MPT_BeginProgressBar);
  EXPECT_EQ(model_.reports[0].text, "Retrieving Firmware Server Data [1:2]");
  EXPECT_EQ(model_.reports[1].text, "Retrieving Firmware Server Data [1:2]   1 of 20001");
  // 1 / 20001 is about 0.00005, which rounds to 0 at three decimals.
  EXPECT_EQ(model_.reports[1].value, 0.0);
  EXPECT_EQ(model_.reports[2].text, "Retrieving Firmware Server Data [1:2]   8001 of 20001");
  // 8001 / 20001 = 0.40003 to the nearest thousandth.
  EXPECT_NEAR(model_.reports[2].value, 0.4, 1e-12);
  // 16001 / 20001 = 0.80001, rounded to 0.8.
  EXPECT_NEAR(model_.reports[3].value, 0.8, 1e-12);
  EXPECT_EQ(model_.reports[4].type, MPT_StatusProgressBar);
  EXPECT_EQ(model_.reports[4].text, "Data Retrieval Complete [1:2]");
  EXPECT_EQ(model_.reports[4].value, 1.0);

  // A terminal that holds its spectrum is not read again.
  terminal_->SetDataPending(true);
  recorder_.calls.clear();
  ASSERT_EQ(model_.GetMeasMgr().GetFWSMeasData(pending, received), 0);
  EXPECT_TRUE(recorder_.calls.empty());
}

// FetchTerminalData is called directly here, so one terminal can be fetched three times with
// different answers from the instrument.
TEST_F(SpecJitMeasMgrTest, CountsOfZeroAndOneAndAPositiveBlockStatus) {
  bool pending = false, received = true;
  // A count of 0 means that there is no data yet. The fetch succeeds, asks for nothing more and
  // leaves the terminal pending, so a later fetch can try again.
  recorder_.dataCount = 0;
  ASSERT_EQ(model_.GetMeasMgr().FetchTerminalData(*terminal_, pending, received), 0);
  EXPECT_TRUE(pending);
  EXPECT_FALSE(received);
  EXPECT_TRUE(terminal_->IsDataPending());
  EXPECT_EQ(recorder_.calls, std::vector<std::string>{"dataCount"});

  // A count of 1: one read of nothing, the end still reported and the rest still read.
  recorder_.calls.clear();
  recorder_.dataCount = 1;
  // Set to true so that the false below must come from the fetch: a count of 1 leaves 1 - 1 = 0
  // values, and no data counts as received.
  received = true;
  ASSERT_EQ(model_.GetMeasMgr().FetchTerminalData(*terminal_, pending, received), 0);
  EXPECT_FALSE(pending);
  EXPECT_FALSE(received);
  EXPECT_EQ(recorder_.blocks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
  EXPECT_EQ(terminal_->GetSpectrum().Count(), 0);
  EXPECT_EQ(model_.reports.back().text, "Data Retrieval Complete [1:2]");
  EXPECT_EQ(recorder_.calls.back(), "dominant");
  EXPECT_FALSE(terminal_->IsDataPending());

  // A block with a positive status adds nothing, and the reads go on.
  terminal_->SetDataPending(true);
  recorder_.dataCount = 9001;
  recorder_.valueStatus = 1;
  ASSERT_EQ(model_.GetMeasMgr().FetchTerminalData(*terminal_, pending, received), 0);
  EXPECT_EQ(terminal_->GetSpectrum().Count(), 0);
  // The recorded blocks were not cleared. The empty read {1, 0} is still there, and the 9000
  // values add a block of 8000 and one of 1000, which makes three.
  EXPECT_EQ(recorder_.blocks.size(), 3u);
}

// The second count is 2^24 + 1. Both are refused straight after the count query, before any value
// is requested, and the terminal stays pending.
TEST_F(SpecJitMeasMgrTest, ACountNoDepthGivesIsRefusedBeforeAnythingIsRead) {
  for (const std::int32_t count : {-1, 16777217}) {
    recorder_.dataCount = count;
    recorder_.calls.clear();
    bool pending = false, received = false;
    EXPECT_EQ(model_.GetMeasMgr().FetchTerminalData(*terminal_, pending, received), E_FAIL) << count;
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"dataCount"});
    EXPECT_TRUE(terminal_->IsDataPending());
  }
}

// The error code of the call wrapper is passed on unchanged, while the text gains the name of the
// failed function. No partial spectrum is kept.
TEST_F(SpecJitMeasMgrTest, AFailingReadEndsTheFetchWithTheWrappersCodeAndTheTerminalStaysPending) {
  recorder_.dataCount = 50;
  recorder_.failing = true;
  bool pending = false, received = true;
  EXPECT_EQ(model_.GetMeasMgr().GetFWSMeasData(pending, received), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_FALSE(received);
  EXPECT_TRUE(terminal_->IsDataPending());
  EXPECT_EQ(terminal_->GetSpectrum().Count(), 0);
  // Only a part of the text is looked for, since more may stand around it.
  EXPECT_NE(LastText().find("GetFWSMeasData function failed.\nUnable to retrieve data from firmware server"),
            std::string::npos)
      << LastText();
}

// A count of 13 gives 12 points with indexes 0 to 11. Powers are returned divided by the
// terminal's reference power, which is read once here for all comparisons.
TEST_F(SpecJitMeasMgrTest, DataQueriesGiveRelativePowersAtTheirFrequenciesAndRefuseWhatDoesNotExist) {
  recorder_.dataCount = 13;
  bool pending = false, received = false;
  ASSERT_EQ(model_.GetMeasMgr().GetFWSMeasData(pending, received), 0);
  CqzSPECJITMeasMgr& manager = model_.GetMeasMgr();
  const double reference = terminal_->GetReferencePower();

  double frequency = 0, power = 0;
  ASSERT_EQ(manager.GetPowerDataPoint(1, 2, 0, frequency, power), 0);
  // Index 0 lies at 100, the value of the resolution, and not at frequency 0.
  EXPECT_EQ(frequency, 100.0);
  EXPECT_DOUBLE_EQ(power, 1.0 / reference);
  // Index 12 is one past the last point. It has its own error code, different from that of a
  // missing terminal below, and the text names the index.
  EXPECT_EQ(manager.GetPowerDataPoint(1, 2, 12, frequency, power), static_cast<std::int32_t>(0xE012001Fu));
  EXPECT_EQ(LastText().find("= 12") != std::string::npos, true) << LastText();
  EXPECT_EQ(manager.GetPowerDataPoint(1, 3, 0, frequency, power), static_cast<std::int32_t>(0xE012001Eu));
  EXPECT_NE(LastText().find("PortId = 1  TermId = 3"), std::string::npos) << LastText();

  struct Case {
    std::int32_t start, count, returned;
  };
  // From index 5 only 12 - 5 = 7 of the 10 points asked for exist. Start 12 is past the end and
  // gives none, a count of -1 means all up to the end, and a negative start gives none. None of
  // the four is an error.
  for (const Case c : {Case{5, 10, 7}, Case{12, 1, 0}, Case{0, -1, 12}, Case{-1, 3, 0}}) {
    VARIANT data;
    VariantInit(&data);
    // The odd start value shows that the count is written even when no point is returned.
    std::int32_t returned = -5;
    ASSERT_EQ(manager.GetPowerDataArray(1, 2, c.start, c.count, returned, &data), 0);
    EXPECT_EQ(returned, c.returned) << c.start << " " << c.count;
    // Without points no array is created, so the variant stays empty and there is nothing to
    // release.
    if (c.returned == 0) {
      EXPECT_EQ(data.vt, VT_EMPTY);
      continue;
    }
    ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
    // The array has two dimensions, with the point as the first index and the column as the
    // second.
    EXPECT_EQ(SafeArrayGetDim(data.parray), 2u);
    LONG last = 0;
    // SafeArray dimensions are numbered from 1 and the upper bound is inclusive, so seven points
    // end at 6.
    SafeArrayGetUBound(data.parray, 1, &last);
    EXPECT_EQ(last, c.returned - 1);
    LONG indexes[2] = {c.returned - 1, 0};
    VARIANT element;
    VariantInit(&element);
    ASSERT_EQ(SafeArrayGetElement(data.parray, indexes, &element), S_OK);
    EXPECT_EQ(element.vt, VT_R8);
    // The recorded power at index i is i + 1. For start 5 and seven points the last index is 11,
    // with power 12 = 5 + 7, before the division by the reference.
    EXPECT_DOUBLE_EQ(element.dblVal, (c.start + c.returned) / reference);
    // Clearing the variant releases the array it owns before the next case starts with a new one.
    VariantClear(&data);
  }
  std::int32_t returned = 0;
  VARIANT data;
  VariantInit(&data);
  EXPECT_EQ(manager.GetPowerDataArray(4, 2, 0, 1, returned, &data), static_cast<std::int32_t>(0xE0110006u));

  ASSERT_EQ(manager.GetTopFreqPowerValue(1, 2, 15, frequency, power), 0);
  // Index 15 is the last of the sixteen dominant frequencies. Its power comes back as recorded,
  // 1/16, and is not divided by the reference power.
  EXPECT_EQ(frequency, 16e6);
  EXPECT_EQ(power, 1.0 / 16);
  EXPECT_EQ(manager.GetTopFreqPowerValue(1, 2, 16, frequency, power), E_FAIL);
  EXPECT_NE(LastText().find("Invalid data index: = 16"), std::string::npos) << LastText();
  EXPECT_EQ(manager.GetTopFreqPowerValue(-1, 2, 0, frequency, power), static_cast<std::int32_t>(0xE012001Du));

  std::int32_t count = 0;
  ASSERT_EQ(manager.GetDataCount(1, 2, count), 0);
  EXPECT_EQ(count, 12);
}

// The model's persisted state, read by a second model: six loading stages with their fractions,
// and a setup tag that differs stops the load before any later part.
TEST_F(SpecJitMeasMgrTest, TheModelsStateComesBackStageByStageAndAForeignSetupTagStopsTheLoad) {
  recorder_.dataCount = 13;
  bool pending = false, received = false;
  ASSERT_EQ(model_.GetMeasMgr().GetFWSMeasData(pending, received), 0);
  // A value other than the default, so that finding 9 later proves the load, and not finding it
  // proves that the load stopped early.
  model_.GetAttributes().SetTopFrequencyCount(9);
  MemStream stream;
  // The same version number is used for saving and loading, as both take it from the caller and
  // not from the stream.
  const std::int32_t version = model_.GetCurrentVersion();
  ASSERT_EQ(model_.PersistSave(stream, TRUE, version), S_OK);

  RecordingModel loaded;
  loaded.Initalize();
  stream.Rewind();
  ASSERT_EQ(loaded.PersistLoad(stream, version), S_OK) << LastText();
  ASSERT_EQ(loaded.reports.size(), 6u);
  const char* const texts[] = {"Loading Base Model...",    "Loading Measurement Setup...",
                               "Loading Data Manager...",  "Loading Export Manager...",
                               "Loading Attributes...",    "Loading Copied Measurement Managers..."};
  // The fraction is built up by adding 0.167 for each stage. After six stages it is 1.002, so the
  // last report lies slightly above 1.
  double fraction = 0;
  for (std::size_t stage = 0; stage < 6; ++stage) {
    fraction += 0.167;
    EXPECT_EQ(loaded.reports[stage].type, MPT_StatusProgressBar);
    EXPECT_EQ(loaded.reports[stage].text, texts[stage]);
    EXPECT_DOUBLE_EQ(loaded.reports[stage].value, fraction);
  }
  EXPECT_EQ(loaded.GetAttributes().GetTopFrequencyCount(), 9);
  const CqzSPECJITDataTerminal* terminal = loaded.GetDataMgr().GetTerminal(1, 2);
  ASSERT_NE(terminal, nullptr);
  EXPECT_EQ(terminal->GetSpectrum().Count(), 12);
  // The fixture finalises only its own model, so models created inside a test are finalised there.
  loaded.Finalize();

  // The setup's tag follows the base's byte.
  std::vector<std::uint8_t> bytes = stream.Bytes();
  // Byte 0 belongs to the base model and byte 1 starts the setup's tag. One flipped bit is enough
  // to make the tag foreign.
  bytes[1] ^= 0x20;
  MemStream damaged;
  damaged.Append(bytes);
  damaged.Rewind();
  RecordingModel stopped;
  stopped.Initalize();
  EXPECT_EQ(stopped.PersistLoad(damaged, version), NqzPersist::kDocfileCorrupt);
  // Each stage reports before it loads, so the setup's text is the second and last one. The data
  // manager and the attributes, which come later, keep their state.
  EXPECT_EQ(stopped.reports.size(), 2u);
  EXPECT_NE(stopped.GetAttributes().GetTopFrequencyCount(), 9);
  EXPECT_EQ(stopped.GetDataMgr().GetTerminal(1, 2), nullptr);
  stopped.Finalize();
}

}  // namespace
