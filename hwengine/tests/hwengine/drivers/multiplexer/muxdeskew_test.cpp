// muxdeskew_test.cpp - the multiplexer's deskew tables and output delay sweep values
#include "hwengine/drivers/muxdeskewtable.h"
#include "hwengine/drivers/outputdelaysweep.h"

#include <limits>
#include <vector>

#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

// A table parcel: name, kind 4, 0, the count twice (item 4 is the one read), the values.
DataParcel Table(unsigned long count, const std::vector<float>& values) {
  // The count is passed separately from the values so that a test can promise more than the parcel
  // holds. For interpolation the first half of the values are abscissas and the second half
  // ordinates: 1, 2, 3, 10, 20, 40 means the points (1,10), (2,20) and (3,40).
  DataParcel table;
  table.append(DataItem(Dstring("MuxDskIntClk")));
  for (unsigned long item : {4ul, 0ul, count, count}) table.append(DataItem(item));
  for (float value : values) table.append(DataItem(value));
  return table;
}

class MuxDeskew : public NetworkFixture {
protected:
  // A table with the value at a pin of its own, with "GAMUX" beside it when a factor is given.
  PinDependentParcelPropertyR2313aMuxDeskewTable* Build(const DataParcel& value,
                                                       const float* gamux = nullptr) {
    // A fresh number for each table keeps the factor of one case from reaching the table of
    // another.
    Pin* pin = AddPin("Q", ++pins);
    // The factor is anchored before the table links, so Link can find it at the same pin.
    if (gamux != nullptr) Anchor(new Property("GAMUX", DIfloatT, gamux, "", 0, 0), {pin});
    auto* table = new PinDependentParcelPropertyR2313aMuxDeskewTable("MUX_DESKEW_INT_CLK",
                                                                     DIuintT, nullptr, "", 0,
                                                                     0x1000);
    Anchor(table, {pin});
    EXPECT_EQ(table->Link(conditions), 0);
    EXPECT_EQ(table->SetNewValue(value, conditions), 0);
    return table;
  }

  int pins = 0;
};

const double kNoAbscissa = std::numeric_limits<double>::quiet_NaN();

TEST_F(MuxDeskew, InterpolatesThroughThePointsAndExtrapolatesAtBothEnds) {
  const float four = 4.0f, zero = 0.0f;
  // Outside the points the nearest segment is extended: 0.5 gives 10 - 0.5*10 = 5, and 4.0 gives
  // 40 + 1*20 = 60. A factor of 4 divides the abscissa, so 10 becomes 2.5 and yields 20 + 0.5*20 =
  // 30; a factor of 0 leaves it at 10, giving 40 + 7*20 = 180.
  struct Case {
    const char* name;
    DataParcel table;
    const float* gamux;
    double x;
    double expected;
  } const cases[] = {
      {"below the first point", Table(6, {1, 2, 3, 10, 20, 40}), nullptr, 0.5, 5},
      {"inside the second segment", Table(6, {1, 2, 3, 10, 20, 40}), nullptr, 2.5, 30},
      {"on a point", Table(6, {1, 2, 3, 10, 20, 40}), nullptr, 2.0, 20},
      {"above the last point", Table(6, {1, 2, 3, 10, 20, 40}), nullptr, 4.0, 60},
      {"scaled by the multiplexer", Table(6, {1, 2, 3, 10, 20, 40}), &four, 10.0, 30},
      {"multiplexer factor 0 counts as 1", Table(6, {1, 2, 3, 10, 20, 40}), &zero, 10.0, 180},
      {"falling abscissas", Table(4, {3, 1, 40, 10}), nullptr, 2.0, 25},
      {"equal abscissas", Table(4, {1, 1, 10, 10.5f}), nullptr, 0.5, 0.5 / 1e-20 * 0.5 - 0.5 / 1e-20},
      {"one point", Table(2, {1, 10}), nullptr, 5.0, 0},
      {"not a number", Table(6, {1, 2, 3, 10, 20, 40}), nullptr, kNoAbscissa, 0},
      {"fewer values than the count", Table(6, {1, 2, 3, 10}), nullptr, 2.5, 0},
      {"a count beyond the parcel", Table(4000000000ul, {1, 2, 10, 20}), nullptr, 1.5, 0},
      {"no count", DataParcel(), nullptr, 1.0, 0},
  };
  // Equal abscissas use 1e-20 as the distance instead of dividing by zero, so the result is huge
  // but finite. One point, a NaN abscissa, a missing count or a count larger than the parcel all
  // give 0, without reading past the values.
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Build(c.table, c.gamux)->Interpolate(c.x), c.expected) << c.name;
}

TEST_F(MuxDeskew, TableValuesAreReadByIndexAndZeroBeyondTheTable) {
  auto* table = Build(Table(16, {0, 1e-12f, 2e-12f, 3e-12f, 4e-12f, 5e-12f}));
  EXPECT_FLOAT_EQ(table->GetTableValue(0), 0.0f);
  EXPECT_FLOAT_EQ(table->GetTableValue(5), 5e-12f);
  // The count promises 16 values, the parcel holds 6.
  EXPECT_FLOAT_EQ(table->GetTableValue(6), 0.0f);
  // Index 16 equals the promised count and the last one is far larger; both give 0 just like an
  // index inside the count but past the stored values.
  EXPECT_FLOAT_EQ(table->GetTableValue(16), 0.0f);
  EXPECT_FLOAT_EQ(table->GetTableValue(1ul << 40), 0.0f);
}

TEST_F(MuxDeskew, TheMultiplexerFactorIsRoundedToAPowerOfTwo) {
  // The result fits rounding the exponent: log2(6) is about 2.58, which goes to 3, and 2^3 is 8.
  const float six = 6.0f;
  EXPECT_FLOAT_EQ(Build(Table(4, {1, 2, 10, 20}), &six)->GetRoundedMuxMult(), 8.0f);
}

TEST_F(MuxDeskew, WithoutAnAnchorTheLinkFails) {
  // Built directly and never anchored to a pin, so Link has nowhere to look for related rows and
  // must fail with a condition.
  PinDependentParcelPropertyR2313aMuxDeskewTable loose("MUX_DESKEW_INPUTS", DIuintT, nullptr, "",
                                                       0, 0x1000);
  EXPECT_EQ(loose.Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_SYSTEM_STARTUP_ERR"});
}

TEST_F(MuxDeskew, TheSweepValuesStartAtTheModulesStandardOffsets) {
  const float zero = 0.0f;
  auto* sweep = static_cast<PinDependentPropertyR2313OutpDelSwe*>(Anchor(
      new PinDependentPropertyR2313OutpDelSwe("OUTPUT_DELAY_SWEEP", DIfloatT, &zero, "", 0, 0x3000),
      {AddPin("Q", 1)}));
  ASSERT_EQ(sweep->Link(conditions), 0);
  // The row's default is 0, so these three values come from the class itself and not from the
  // table row.
  EXPECT_EQ(sweep->GetBaseValue(), DataItem(3e-12f));
  EXPECT_EQ(sweep->GetInternalClockValue(), DataItem(1e-10f));
  EXPECT_EQ(sweep->GetExternalClockValue(), DataItem(-1e-10f));
}

TEST_F(MuxDeskew, TheRowFactoriesMakeTheClasses) {
  const FactoryRegistry& registry = FactoryRegistry::Global();
  Property* made = registry.FindProperty("PinDependentParcelPropertyR2313aMuxDeskewTable")(
      "MUX_DESKEW_INPUTS", DIuintT, nullptr, "", 0, 0x1000);
  // The factory returns the base type, so the cast proves that the name leads to the right class
  // and not merely to some property.
  EXPECT_NE(dynamic_cast<PinDependentParcelPropertyR2313aMuxDeskewTable*>(made), nullptr);
  delete made;
  const float zero = 0.0f;
  made = registry.FindProperty("PinDependentPropertyR2313OutpDelSwe")(
      "OUTPUT_DELAY_SWEEP", DIfloatT, &zero, "", 0, 0x3000);
  EXPECT_NE(dynamic_cast<PinDependentPropertyR2313OutpDelSwe*>(made), nullptr);
  // Never anchored to a pin, the property is still the test's to delete.
  delete made;
}

}  // namespace
