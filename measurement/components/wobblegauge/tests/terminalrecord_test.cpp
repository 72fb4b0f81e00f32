// terminalrecord_test.cpp - a terminal's stored record: layout, round trip, progress and
// damaged counts
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memstream.h"
#include "wobblegauge/qzSPECJITProgress.h"
#include "wobblegauge/qzSPECJITTerminalData.h"

namespace {

// Keeps the reports in three parallel vectors: the same index in texts, types and values belongs
// to one report, so a test can check order and content after the save or load has finished.
class ProgressLog : public IqzSPECJITProgress {
 public:
  void ReportProgress(const std::string& text, std::int32_t type, double value) override {
    texts.push_back(text);
    types.push_back(type);
    values.push_back(value);
  }
  std::vector<std::string> texts;
  std::vector<std::int32_t> types;
  std::vector<double> values;
};

// Sample data with a different value in nearly every field, so that two fields swapped in the
// record show up. The values stored as float are exactly representable, which lets the tests
// compare with EXPECT_EQ.
CqzSPECJITTerminalData Filled(int points) {
  CqzSPECJITTerminalData data;
  data.ber = 1.5e-7;
  data.spectrum.resolution = 250.0f;
  data.spectrum.minPower = 0.25f;
  data.spectrum.maxPower = 9.0f;
  data.spectrum.totalPower = 42.0f;
  // Powers run from 0.5 to 96.5 and repeat after 97 points; point 100 holds 3.5.
  for (int i = 0; i < points; ++i) data.spectrum.points.emplace_back(static_cast<float>(i % 97) + 0.5f);
  // Has to come before the two writes to freqRanges[2], which index into the ranges it creates.
  data.ReserveFreqRangeData();
  data.values.freqRanges[2].totalPower = 0.75;
  data.values.freqRanges[2].peakPower = 0.5;
  const double frequencies[] = {1e6, 2e6, 3e6};
  const double powers[] = {0.1, 0.2, 0.3};
  data.SetTopFrequencies(3, frequencies, powers);
  data.values.noisePower = -0.05;
  data.values.powerAboveThreshold = 0.9;
  return data;
}

// Bytes in a record: the error ratio, four floats, the point count and points, the range count
// with eight ranges of two doubles, the top count with its pairs, two doubles and the colour. The
// eight ranges are fixed here, so it fits data from Filled but not an empty terminal. For 9001
// points and 3 tops it gives 36236.
std::uint64_t RecordSize(std::uint64_t points, std::uint64_t tops) {
  return 8 + 4 * 4 + 4 + points * 4 + (4 + 8 * 16) + (4 + tops * 16) + 8 + 8 + 4;
}

TEST(SpecJitTerminalRecord, RoundTripOfEveryValue) {
  const CqzSPECJITTerminalData saved = Filled(9001);
  MemStream stream;
  ASSERT_EQ(saved.Save(stream, 0x00123456u, 1, 2, nullptr), S_OK);
  EXPECT_EQ(stream.Size(), RecordSize(9001, 3));
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  float firstPower = 0;
  // The first point follows the 8-byte ratio, four floats and the count, at byte 28. Reading it
  // from the raw bytes pins the layout, which a round trip alone would not do if Save and Load
  // changed together.
  std::memcpy(&firstPower, bytes.data() + 8 + 16 + 4, 4);
  EXPECT_EQ(firstPower, 0.5f);

  CqzSPECJITTerminalData loaded;
  std::uint32_t colour = CqzSPECJITTerminalData::kNoColour;
  ASSERT_EQ(loaded.Load(stream, colour, 1, 2, nullptr), S_OK);
  EXPECT_EQ(colour, 0x00123456u);
  EXPECT_EQ(loaded.ber, 1.5e-7);
  EXPECT_EQ(loaded.spectrum.resolution, 250.0f);
  EXPECT_EQ(loaded.spectrum.minPower, 0.25f);
  EXPECT_EQ(loaded.spectrum.maxPower, 9.0f);
  EXPECT_EQ(loaded.spectrum.totalPower, 42.0f);
  ASSERT_EQ(loaded.spectrum.points.size(), 9001u);
  // A stride of 997 is not a multiple of the 97-point pattern, so the samples differ from one
  // another and shifted points are noticed. The last sample is 8973, hence the separate check of
  // the final point.
  for (std::size_t i = 0; i < 9001; i += 997) EXPECT_EQ(loaded.spectrum.points[i].power, saved.spectrum.points[i].power);
  EXPECT_EQ(loaded.spectrum.points.back().power, saved.spectrum.points.back().power);
  ASSERT_EQ(loaded.values.freqRanges.size(), 8u);
  EXPECT_EQ(loaded.values.freqRanges[2].totalPower, 0.75);
  EXPECT_EQ(loaded.values.freqRanges[2].peakPower, 0.5);
  EXPECT_EQ(loaded.GetTopFrequency(2), 3e6);
  EXPECT_EQ(loaded.GetTopFrequencyPower(1), 0.2);
  // Three entries were stored, so index 3 is one past the end and -1 is before the start; both
  // answer 0 instead of reading outside the list.
  EXPECT_EQ(loaded.GetTopFrequency(3), 0.0);
  EXPECT_EQ(loaded.GetTopFrequencyPower(-1), 0.0);
  EXPECT_EQ(loaded.values.noisePower, -0.05);
  EXPECT_EQ(loaded.values.powerAboveThreshold, 0.9);
}

TEST(SpecJitTerminalRecord, EmptySpectrumLoadsEmpty) {
  CqzSPECJITTerminalData saved;
  MemStream stream;
  ASSERT_EQ(saved.Save(stream, 7u, 1, 1, nullptr), S_OK);
  // 56 bytes: the three counts are written even when they are zero, and no ranges follow because
  // none were reserved.
  EXPECT_EQ(stream.Size(), 8 + 16 + 4 + 4 + 4 + 16 + 4u);
  stream.Rewind();
  // Starts out filled so that the checks below prove Load removes old points, ranges and top
  // frequencies rather than adding to them.
  CqzSPECJITTerminalData loaded = Filled(10);
  std::uint32_t colour = 0;
  ASSERT_EQ(loaded.Load(stream, colour, 1, 1, nullptr), S_OK);
  EXPECT_TRUE(loaded.spectrum.points.empty());
  EXPECT_TRUE(loaded.values.freqRanges.empty());
  EXPECT_TRUE(loaded.topFrequencies.empty());
}

TEST(SpecJitTerminalRecord, ProgressOfSavingAndRestoring) {
  const CqzSPECJITTerminalData saved = Filled(100);
  MemStream stream;
  ProgressLog saving;
  ASSERT_EQ(saved.Save(stream, 0u, 3, 4, &saving), S_OK);
  // One opening report, twenty steps of 5 points for the 100 saved, and two closing reports, which
  // puts the closing pair at indices 21 and 22.
  ASSERT_EQ(saving.texts.size(), 1u + 20u + 2u);
  EXPECT_EQ(saving.texts[0], "Saving Data Points [3:4]");
  EXPECT_EQ(saving.types[0], 0);
  EXPECT_EQ(saving.texts[1], "Saving Terminal Data Points [3:4]  5 of 100");
  EXPECT_EQ(saving.values[1], 0.05);
  EXPECT_EQ(saving.texts[21], "Saving Terminal Data Points Completed [3:4]");
  EXPECT_EQ(saving.types[21], 3);
  EXPECT_EQ(saving.types[22], 2);

  stream.Rewind();
  ProgressLog restoring;
  CqzSPECJITTerminalData loaded;
  std::uint32_t colour = 0;
  ASSERT_EQ(loaded.Load(stream, colour, 3, 4, &restoring), S_OK);
  // Restoring reports per block read, not per 5 percent as saving does, so 100 points give a
  // single step.
  ASSERT_EQ(restoring.texts.size(), 1u + 1u + 2u);  // one block
  EXPECT_EQ(restoring.texts[0], "Restoring Data Points [3:4]");
  EXPECT_EQ(restoring.texts[1], "Restoring Terminal Data Points [3:4]  100 of 100");
  EXPECT_EQ(restoring.texts[3], "Restoring Terminal Data Points Completed [3:4]");
}

TEST(SpecJitTerminalRecord, CountsBeyondTheStreamFailWithoutReserving) {
  const CqzSPECJITTerminalData saved = Filled(50);
  MemStream full;
  ASSERT_EQ(saved.Save(full, 0u, 1, 1, nullptr), S_OK);
  const std::vector<std::uint8_t> bytes = full.Bytes();
  struct Case {
    const char* what;
    // Byte position of the count in a record of 50 points: 24 for the points, 228 for the ranges
    // after 200 bytes of powers, and 360 for the top frequencies after 128 bytes of ranges.
    std::size_t offset;
    std::int32_t count;
  } cases[] = {
      {"spectrum count of two billion", 24, 0x7FFFFFFF},
      {"negative spectrum count", 24, -1},
      {"range count beyond the stream", 24 + 4 + 200, 1000000},
      {"top frequency count beyond the stream", 24 + 4 + 200 + 4 + 128, 99},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> damaged = bytes;
    // Replaces just the four bytes of one count in a fresh copy, so the rest of the record stays
    // valid and the failure can be put down to that count.
    std::memcpy(damaged.data() + c.offset, &c.count, 4);
    MemStream stream;
    stream.Append(damaged);
    stream.Rewind();
    CqzSPECJITTerminalData loaded;
    std::uint32_t colour = 5;
    EXPECT_EQ(loaded.Load(stream, colour, 1, 1, nullptr), static_cast<HRESULT>(0x80030109u)) << c.what;
    // A failed load must leave the caller's colour as it was.
    EXPECT_EQ(colour, 5u) << c.what;
  }
  // A spectrum cut short fails instead of waiting for more.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 24 + 4 + 100);
  MemStream shortStream;
  shortStream.Append(cut);
  shortStream.Rewind();
  CqzSPECJITTerminalData loaded;
  std::uint32_t colour = 0;
  EXPECT_TRUE(FAILED(loaded.Load(shortStream, colour, 1, 1, nullptr)));
}

}  // namespace
