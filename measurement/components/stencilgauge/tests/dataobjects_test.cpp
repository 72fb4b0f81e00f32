// dataobjects_test.cpp - fast eye-mask points from records and values and back, their stored
// form, terminals' stored points and colours, and copy marking of a terminal's port
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "femmodelfixture.h"
#include "memstream.h"

namespace {

// The two numberings swap 1 and 2: the platform's 1 is a percentage and its 2 an offset, while the
// component's setup reads an offset as 1 and a percentage as 2. A number passed straight through
// would therefore change its meaning. An unknown 7 becomes absolute and is written back as 0, so
// it does not survive the round trip.
TEST(FemDataPointTest, TheThresholdInputTypeCrossesBetweenTheTwoNumberings) {
  const struct {
    std::int32_t platform;
    std::int32_t component;
    std::int32_t written;
  } cases[] = {{0, ThreshAbsolute, 0}, {1, ThreshPercentage, 1}, {2, ThreshOffset, 2}, {7, ThreshAbsolute, 0}};
  for (const auto& c : cases) {
    const CqzFEMDataPoint point(MaskResult(0.1, 100, 2, c.platform));
    EXPECT_EQ(point.GetThresholdInputType(), c.component) << c.platform;
    EXPECT_EQ(point.ToRecord().thresholdInputType, c.written) << c.platform;
  }
}

TEST(FemDataPointTest, ARecordKeepsItsErrorCountsAndValuesMakeAllTheSumOfZerosAndOnes) {
  _ViFastEyeMaskData record = MaskResult(0.1, 1000, 2);
  // The zeros and ones stay at 1 each, so an answer of 9 shows that the record's own total is used
  // and not their sum of 2.
  record.erroneousBits = 9;
  const CqzFEMDataPoint fromRecord(record);
  EXPECT_EQ(fromRecord.GetErrors(AllErrors), 9.0);
  EXPECT_DOUBLE_EQ(fromRecord.GetBER(AllErrors), 0.009);
  // The 99 passed as the total is dropped for 3 + 4 = 7, and the ratio for expected 1s is 4 / 1000
  // = 0.004.
  const CqzFEMDataPoint fromValues(1e-9, 0.1, 1000, 99, 3, 4, true, 0.2, 50, ThreshOffset);
  EXPECT_EQ(fromValues.GetErrors(AllErrors), 7.0);
  EXPECT_DOUBLE_EQ(fromValues.GetBER(ErrorsIf1s), 0.004);
  EXPECT_TRUE(fromValues.IsExtrapolated());
}

TEST(FemDataPointTest, NoComparedBitsGiveInfinityWithErrorsAndNaNWithout) {
  const CqzFEMDataPoint errors(MaskResult(0, 0, 4));
  const CqzFEMDataPoint none(MaskResult(0, 0, 0));
  // Four errors are split into 2 and 2, so all three kinds divide a count above zero by zero and
  // give infinity; without errors each is 0 / 0.
  for (std::int32_t kind : {0, 1, 2}) {
    EXPECT_TRUE(std::isinf(errors.GetBER(kind)));
    EXPECT_TRUE(std::isnan(none.GetBER(kind)));
  }
}

TEST(FemDataPointTest, AStoredPointReadsBackEveryFieldWithItsFlagByte) {
  _ViFastEyeMaskData record = MaskResult(-0.3, 5e8, 6, 1);
  record.extrapolated = 1;
  CqzFEMDataPoint point(record);
  point.SetErrorKind(ErrorsIf1s);
  MemStream stream;
  ASSERT_EQ(point.PersistSave(stream), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  ASSERT_EQ(bytes.size(), 81u);
  // Bit 0 holds the extrapolated flag and the error kind starts at bit 1, so kind 2 with the flag
  // set gives 1 + 4 = 5. The record's bytes follow directly.
  EXPECT_EQ(bytes[0], 1 | (2 << 1));
  _ViFastEyeMaskData written{};
  std::memcpy(&written, bytes.data() + 1, sizeof written);
  // The stored record keeps the platform's 1, not the component's number for a percentage; the
  // load translates it again.
  EXPECT_EQ(written.thresholdInputType, 1);
  EXPECT_EQ(written.relativeDelay, -0.3);
  CqzFEMDataPoint loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(loaded.GetErrorKind(), ErrorsIf1s);
  EXPECT_TRUE(loaded.IsExtrapolated());
  EXPECT_EQ(loaded.GetThresholdInputType(), ThreshPercentage);
  EXPECT_EQ(loaded.GetEnteredThreshold(), 50.0);
  // The selected ratio follows the loaded error kind: half of the 6 errors fell on expected 1s, so
  // it is 3 / 5e8.
  EXPECT_EQ(loaded.GetSelectedBER(), 3.0 / 5e8);
  EXPECT_EQ(std::memcmp(&written, &record, sizeof record), 0);

  MemStream cut;
  // Forty bytes hold the flag byte and only part of the record, so the load must report a failure
  // rather than accept a half-read point.
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40));
  EXPECT_TRUE(FAILED(CqzFEMDataPoint().PersistLoad(cut)));
}

using FemTerminalTest = FemModelFixture;

TEST_F(FemTerminalTest, BlocksAppendInOrderAndTakeTheModelsErrorKind) {
  model.GetAttributes().GetAnalyzeErrors().SetValue(ErrorsIf0s);
  Append(*first, {MaskResult(-0.1, 100, 2), MaskResult(0, 100, 4)});
  Append(*first, {MaskResult(0.1, 100, 6)});
  ASSERT_EQ(first->GetPointCount(), 3);
  EXPECT_EQ(first->GetPoints()[2].GetRelativeDelay(), 0.1);
  // The points take the kind set on the model before they were appended: 6 errors give 3 on
  // expected 0s, and 3 / 100 = 0.03. With all errors counted it would be 0.06.
  EXPECT_DOUBLE_EQ(first->GetPointBER(2), 0.03);
  EXPECT_EQ(first->GetPointThreshold(0), 0.1);
  EXPECT_TRUE(first->IsCalculable());
  first->DataClear();
  EXPECT_TRUE(first->IsEmpty());
  EXPECT_FALSE(first->IsCalculable());
}

TEST_F(FemTerminalTest, AStoredTerminalKeepsItsPointsAndColour) {
  Append(*first, {MaskResult(-0.1, 100, 2), MaskResult(0, 100, 4)});
  first->SetColor(0x00123456);
  MemStream stream;
  ASSERT_EQ(first->PersistSave(stream, FALSE, 11), S_OK);
  stream.Rewind();
  CqzFEMDataTerminal loaded("Persist Load Terminal", -1, -1, &model);
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(loaded.GetPointCount(), 2);
  EXPECT_EQ(loaded.GetColor(), 0x00123456u);
  EXPECT_EQ(loaded.GetPoints()[1].GetErrors(AllErrors), 4.0);
  EXPECT_EQ(stream.Size(), stream.Bytes().size());
}

TEST_F(FemTerminalTest, MarkingATerminalMarksItsPortOnce) {
  second->SetMarkedForCopy(true, false);
  EXPECT_TRUE(port->IsMarkedForCopy());
  EXPECT_FALSE(first->IsMarkedForCopy()) << "the port's other terminals stay";
  // Clearing the port first means that the mark seen below can only come from marking the first
  // terminal.
  port->SetMarkedForCopy(false, false);
  first->SetMarkedForCopy(true, false);
  EXPECT_TRUE(port->IsMarkedForCopy());
}

TEST_F(FemTerminalTest, APortWithoutATerminalInTheCalculationIsEmptyAndPasses) {
  first->SetPartOfCalculation(false);
  second->SetPartOfCalculation(false);
  EXPECT_TRUE(port->IsEmpty());
  EXPECT_FALSE(port->IsCalculable());
  // Both terminals are left out, so nothing is combined into the port's results and the verdict
  // over all points stays a pass.
  EXPECT_TRUE(port->GetPassFailResults().Value().Get(-1));
}

}  // namespace
