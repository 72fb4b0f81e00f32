// readonlyproperties_test.cpp - read-only, parcel and rollback-proof parcel properties
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/propertyfactories.h"
#include "hwengine/objectmodel/readonlyproperty.h"

#include <memory>

#include "../networkfixture.h"

namespace {

DataParcel NumberParcel(std::initializer_list<unsigned long> values) {
  DataParcel parcel;
  for (unsigned long value : values) parcel.append(DataItem(value));
  return parcel;
}

TEST(ReadOnlyProperty, AcceptsOnlyItsCurrentValue) {
  const char* serial = "0000X00000";
  ReadOnlyProperty property("SERIAL_NUMBER", DIstringT, serial, "", 0, 0x1000);
  ConditionList conditions;
  DataItem same{Dstring("0000X00000")};
  same.SetTag(7l);
  DataParcel parcel;
  parcel.append(same);
  EXPECT_EQ(property.SetNewValue(parcel, conditions), 0);
  EXPECT_EQ(property.SetNewValue(One(Dstring("1")), conditions), 2);
  parcel.append(same);
  EXPECT_EQ(property.SetNewValue(parcel, conditions), 2);
  EXPECT_EQ(Tokens(conditions),
            (std::vector<std::string>{"FWFW_READ_ONLY_PROPERTY", "FWFW_READ_ONLY_PROPERTY"}));
  EXPECT_EQ(property.GetKind(), kKindReadOnly);
}

TEST(ReadOnlyProperty, StaysReadOnlyWhateverHappens) {
  const std::uint32_t zero = 0;
  ReadOnlyProperty property("X", DIuintT, &zero, "", 0, 0);
  EXPECT_EQ(property.GetValueState(), kStateReadOnly);
  property.Reset();
  property.Commit();
  property.Rollback();
  EXPECT_EQ(property.GetValueState(), kStateReadOnly);
  ConditionList conditions;
  EXPECT_EQ(property.Link(conditions), 0);
}

TEST(ParcelProperty, TakesTheWholeParcelAndEmptiesOnReset) {
  std::unique_ptr<Property> property(MakeParcelProperty("CAL_TABLE", DIuintT, nullptr, "", 0, 0x1000));
  ASSERT_EQ(property->GetKind(), kKindParcel);
  ConditionList conditions;
  EXPECT_EQ(property->SetNewValue(NumberParcel({1, 2, 3}), conditions), 0);
  EXPECT_EQ(property->GetValueState(), kStateChanged);
  DataParcel value = NumberParcel({9});
  EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 3u);
  EXPECT_EQ(value[2].u(), 3ul);
  property->Rollback();
  property->GetCurrentValue(value, conditions);
  EXPECT_EQ(value.length(), 3u);
  property->Reset();
  EXPECT_EQ(property->GetValueState(), kStateReset);
  property->GetCurrentValue(value, conditions);
  EXPECT_EQ(value.length(), 0u);
}

TEST(ParcelProperty, RollbackProofRestoresTheCommittedParcel) {
  const std::uint32_t ignored = 5;
  ParcelProperty_RollbackProof property("TABLE", DIuintT, &ignored, "", 0, 0);
  EXPECT_EQ(property.GetDataType(), DInullT);
  ConditionList conditions;
  property.SetNewValue(NumberParcel({1, 2}), conditions);
  property.Commit();
  EXPECT_EQ(property.GetValueState(), kStateUnchanged);
  property.SetNewValue(NumberParcel({7}), conditions);
  property.Rollback();
  EXPECT_EQ(property.GetValueState(), kStateUnchanged);
  DataParcel value;
  property.GetCurrentValue(value, conditions);
  ASSERT_EQ(value.length(), 2u);
  EXPECT_EQ(value[1].u(), 2ul);
  property.Reset();
  EXPECT_EQ(property.GetValueParcel().length(), 0u);
  EXPECT_EQ(property.GetCommittedParcel().length(), 0u);
  property.Rollback();
  EXPECT_EQ(property.GetValueState(), kStateReset);
}

class FixedReadOnlyParcel : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;
  ExState GetCurrentValue(DataParcel& value, ConditionList&) override {
    value = NumberParcel({4, 5});
    return 0;
  }
};

TEST(ReadOnlyParcelProperty, RefusesEverySet) {
  FixedReadOnlyParcel property("SEQ_STATE", DInullT, nullptr, "", 0, 0x1000);
  ConditionList conditions;
  EXPECT_EQ(property.SetNewValue(NumberParcel({4, 5}), conditions), 2);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_READ_ONLY_PARCEL_PROPERTY"});
  property.Reset();
  EXPECT_EQ(property.GetValueState(), kStateReadOnly);
  EXPECT_EQ(property.GetKind(), kKindReadOnlyParcel);
}

TEST(PropertyFactories, MakeTheirClassesFromTheRowValues) {
  const float reset = 2.5f;
  std::unique_ptr<Property> property(MakeReadOnlyProperty("MIN_PERIOD", DIfloatT, &reset,
                                                          "(\"s\",-12,0,-9,1.0d)", 1, 0x1000));
  EXPECT_EQ(property->GetKind(), kKindReadOnly);
  EXPECT_STREQ(property->GetName().c_str(), "MIN_PERIOD");
  EXPECT_FLOAT_EQ(property->CurrentValue().f(), 2.5f);
  EXPECT_EQ(property->GetSemanticType(), 1);
  EXPECT_EQ(property->GetCategoryFlags(), 0x1000);
}

}  // namespace
