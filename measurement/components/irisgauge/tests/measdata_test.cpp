// measdata_test.cpp - the eye manager's fetch of a terminal's points as an array and one at a time
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "com/safearray.h"
#include "com/variant.h"
#include "eyemodelfixture.h"

namespace {

// A range of the points comes back row by row as the terminal holds them: the counts and the
// flag as stored, delay and threshold as the single-point fetch shows them.
TEST(EyeMeasData, ArrayRowsAreTheTerminalsPointsInOrder) {
  EyeModelFixture fixture;
  CqzEYEDataTerminal* terminal = fixture.AddTerminal(fixture.AddPort(1), 1);
  std::vector<_ViEyeDiagramData> records = EyeModelFixture::Records(4, [](double d, double t) { return d * t; });
  for (std::size_t k = 0; k < records.size(); k += 3) records[k].extrapolated = true;
  EyeModelFixture::Append(*terminal, records);
  auto& manager = fixture.model.GetMeasMgr();

  std::int32_t returned = 0;
  VARIANT data;
  ASSERT_EQ(manager.GetMeasData(1, 1, 5, -1, returned, &data), 0);
  const std::int32_t rows = std::int32_t(records.size()) - 5;
  ASSERT_EQ(returned, rows);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  const auto* elements = static_cast<const VARIANT*>(data.parray->pvData);
  for (std::int32_t row = 0; row < rows; ++row) {
    const _ViEyeDiagramData& record = records[std::size_t(row + 5)];
    double one[6];
    bool extrapolated = false;
    ASSERT_EQ(manager.GetEYEDataPoint(1, 1, row + 5, one[0], one[1], one[2], one[3], one[4], one[5], extrapolated), 0);
    EXPECT_EQ(extrapolated, record.extrapolated) << row;
    for (int column = 0; column < 6; ++column) {
      const VARIANT& element = elements[row + column * rows];
      ASSERT_EQ(element.vt, VT_R8) << row << "," << column;
      EXPECT_EQ(element.dblVal, one[column]) << row << "," << column;
      if (column >= 2) {
        EXPECT_EQ(element.dblVal, record.values[column]) << row << "," << column;
      }
    }
    const VARIANT& flag = elements[row + 6 * rows];
    ASSERT_EQ(flag.vt, VT_BOOL) << row;
    EXPECT_EQ(flag.boolVal, record.extrapolated ? VARIANT_TRUE : VARIANT_FALSE) << row;
  }
  VariantClear(&data);
}

// Each element is a whole variant of its value, its unused bytes zero as a made variant's, even
// where the allocator hands the array memory that was written before.
TEST(EyeMeasData, ArrayElementsAreWholeVariants) {
  EyeModelFixture fixture;
  CqzEYEDataTerminal* terminal = fixture.AddTerminal(fixture.AddPort(1), 1);
  std::vector<_ViEyeDiagramData> records = EyeModelFixture::Records(4, [](double d, double t) { return d + t; });
  records[2].extrapolated = true;
  EyeModelFixture::Append(*terminal, records);
  constexpr int kColumns = 7;
  const std::size_t bytes = records.size() * kColumns * sizeof(VARIANT);
  for (int round = 0; round < 3; ++round) {
    void* dirty = std::malloc(bytes);
    ASSERT_NE(dirty, nullptr);
    std::memset(dirty, 0xA5, bytes);
    std::free(dirty);
    std::int32_t returned = 0;
    VARIANT data;
    ASSERT_EQ(fixture.model.GetMeasMgr().GetMeasData(1, 1, 0, -1, returned, &data), 0);
    ASSERT_EQ(returned, std::int32_t(records.size()));
    const auto* elements = static_cast<const VARIANT*>(data.parray->pvData);
    for (std::size_t k = 0; k < records.size() * kColumns; ++k) {
      const bool flag = k >= records.size() * (kColumns - 1);
      const VARIANT made = flag ? com::FlagVariant(elements[k].boolVal == VARIANT_TRUE)
                                : com::DoubleVariant(elements[k].dblVal);
      EXPECT_EQ(std::memcmp(&elements[k], &made, sizeof(VARIANT)), 0) << round << ": " << k;
    }
    EXPECT_EQ(elements[2 + (kColumns - 1) * records.size()].boolVal, VARIANT_TRUE);
    VariantClear(&data);
  }
}

}  // namespace
