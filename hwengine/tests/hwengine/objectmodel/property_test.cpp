// property_test.cpp - the base property: reset values, accepted items, limits, states, stamps
#include "hwengine/objectmodel/property.h"

#include <cstdint>
#include <memory>

#include "../networkfixture.h"
#include "containers/rwset.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"

namespace {

TEST(Property, ReadsTheResetValueByDataType) {
  const std::int32_t minusFive = -5;
  const std::uint32_t seven = 7;
  const float oneAndHalf = 1.5f;
  const double period = 1e-8;
  struct Case {
    int dataType;
    const void* reset;
    DataItem expected;
  } const cases[] = {
      {DIintT, &minusFive, DataItem(-5l)},
      {DIuintT, &seven, DataItem(7ul)},
      {DIstringT, "660", DataItem(Dstring("660"))},
      {DIfloatT, &oneAndHalf, DataItem(1.5f)},
      {DIdoubleT, &period, DataItem(1e-8)},
      {DIintT, nullptr, DataItem(0l)},
      {DIstringT, nullptr, DataItem(Dstring(""))},
      {DIdoubleT, nullptr, DataItem(0.0)},
      {DInullT, &seven, DataItem()},
  };
  for (const Case& c : cases) {
    Property property("P", c.dataType, c.reset, "(\"s\",-12,0,-9,1.0d)", 0, 0x10);
    EXPECT_TRUE(property.ResetValue() == c.expected) << c.dataType;
    EXPECT_TRUE(property.NewValue() == c.expected) << c.dataType;
    EXPECT_TRUE(property.CurrentValue() == c.expected) << c.dataType;
    EXPECT_EQ(property.HighLimit().ValueType(), c.dataType);
    EXPECT_EQ(property.GetValueState(), kStateUndefined);
    EXPECT_EQ(property.GetChangeStamp(), 0u);
    EXPECT_STREQ(property.GetScpiText().c_str(), "");
    EXPECT_STREQ(property.GetAttribute().c_str(), "(\"s\",-12,0,-9,1.0d)");
  }
  Property text("T", DIstringT, "x", "", 0, 0);
  EXPECT_STREQ(text.HighLimit().s().c_str(), "");
}

TEST(Property, SetNewValueTakesItsKindAndTheEnumerationForms) {
  struct Case {
    int dataType;
    DataItem item;
    bool accepted;
  } const cases[] = {
      {DIintT, DataItem(3l), true},          {DIintT, DataItem(3ul), false},
      {DIuintT, DataItem(3ul), true},        {DIuintT, DataItem(Dstring("ON")), true},
      {DIuintT, DataItem(3l), false},        {DIstringT, DataItem(Dstring("x")), true},
      {DIstringT, DataItem(2ul), true},      {DIfloatT, DataItem(1.0f), true},
      {DIfloatT, DataItem(1.0), false},      {DIdoubleT, DataItem(1.0), true},
      {DIdoubleT, DataItem(Dstring("1")), false},
  };
  for (const Case& c : cases) {
    Property property("P", c.dataType, nullptr, "", 0, 0);
    ConditionList conditions;
    DataParcel parcel;
    parcel.append(c.item);
    const ExState result = property.SetNewValue(parcel, conditions);
    if (c.accepted) {
      EXPECT_EQ(result, 0) << c.dataType << " " << c.item.ValueType();
      EXPECT_TRUE(property.NewValue() == c.item);
      EXPECT_EQ(property.GetValueState(), kStateChanged);
      EXPECT_EQ(conditions.length(), 0u);
    } else {
      EXPECT_EQ(result, 2) << c.dataType << " " << c.item.ValueType();
      EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_WRONG_TYPE_OF_ITEM"});
      EXPECT_EQ(property.GetValueState(), kStateUndefined);
      EXPECT_EQ(property.NewValue().ValueType(), c.dataType);
    }
  }
}

TEST(Property, SetNewValueKeepsTheItemsTag) {
  Property property("P", DIuintT, nullptr, "", 0, 0);
  DataItem tagged(5ul);
  tagged.SetTag(Dstring("tag"));
  DataParcel parcel;
  parcel.append(tagged);
  ConditionList conditions;
  ASSERT_EQ(property.SetNewValue(parcel, conditions), 0);
  EXPECT_EQ(property.NewValue().TagType(), DIstringT);
}

TEST(Property, WrongItemCountsAreRefusedWithTheCount) {
  for (unsigned long count : {0ul, 2ul}) {
    Property property("P", DIuintT, nullptr, "", 0, 0);
    DataParcel parcel;
    for (unsigned long i = 0; i < count; ++i) parcel.append(DataItem(1ul));
    ConditionList conditions;
    EXPECT_EQ(property.SetNewValue(parcel, conditions), 2);
    ASSERT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_WRONG_NUMBER_OF_ITEMS"});
    EXPECT_NE(std::string(conditions[0].message.c_str()).find(std::to_string(count) + " values, expected 1"),
              std::string::npos)
        << conditions[0].message.c_str();
    EXPECT_EQ(property.GetValueState(), kStateUndefined);
  }
}

TEST(Property, LimitsTakeOnlyTheExactKind) {
  Property property("P", DIuintT, nullptr, "", 0, 0);
  ConditionList conditions;
  EXPECT_EQ(property.SetHLim(One(Dstring("ON")), conditions), 2);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_WRONG_TYPE_OF_ITEM"});
  EXPECT_EQ(property.SetHLim(One(16ul), conditions), 0);
  EXPECT_EQ(property.SetLLim(One(1ul), conditions), 0);
  EXPECT_EQ(property.GetValueState(), kStateUndefined);
  DataParcel high, max, low, lmax;
  property.GetHLim(high, conditions);
  property.GetHMax(max, conditions);
  property.GetLLim(low, conditions);
  property.GetLMax(lmax, conditions);
  EXPECT_EQ(high[0].u(), 16ul);
  EXPECT_TRUE(max[0] == high[0]);
  EXPECT_EQ(low[0].u(), 1ul);
  EXPECT_TRUE(lmax[0] == low[0]);
}

TEST(Property, CommitAndRollbackEndTheChange) {
  const float resetValue = 1.0f;
  Property property("P", DIfloatT, &resetValue, "", 0, 0);
  ConditionList conditions;
  property.SetNewValue(One(4.0f), conditions);
  property.Commit();
  EXPECT_EQ(property.GetValueState(), kStateUnchanged);
  EXPECT_FLOAT_EQ(property.CurrentValue().f(), 4.0f);
  property.SetNewValue(One(5.0f), conditions);
  property.Rollback();
  EXPECT_EQ(property.GetValueState(), kStateUnchanged);
  EXPECT_FLOAT_EQ(property.NewValue().f(), 4.0f);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST(Property, ResetKeepsTheCurrentValueAndSurvivesRollback) {
  const float resetValue = 3.0f;
  Property property("P", DIfloatT, &resetValue, "", 0, 0);
  ConditionList conditions;
  property.Reset();
  EXPECT_EQ(property.GetValueState(), kStateReset);
  EXPECT_FLOAT_EQ(property.CurrentValue().f(), 3.0f);
  property.SetNewValue(One(4.0f), conditions);
  property.Commit();
  property.SetNewValue(One(5.0f), conditions);
  property.Reset();
  EXPECT_FLOAT_EQ(property.CurrentValue().f(), 4.0f);
  EXPECT_FLOAT_EQ(property.NewValue().f(), 3.0f);
  property.Rollback();
  EXPECT_EQ(property.GetValueState(), kStateReset);
  EXPECT_FLOAT_EQ(property.NewValue().f(), 3.0f);
}

TEST(Property, SetResetValueNeedsTheExactKind) {
  Property property("TERM_VOLT", DIfloatT, nullptr, "", 0, 0);
  ConditionList conditions;
  EXPECT_EQ(property.SetResetValue(DataItem(1.0), conditions), 2);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_WRONG_DYN_RST_VALUE"});
  EXPECT_FLOAT_EQ(property.ResetValue().f(), 0.0f);
  property.SetNewValue(One(2.0f), conditions);
  EXPECT_EQ(property.SetResetValue(DataItem(-1.0f), conditions), 0);
  EXPECT_EQ(property.GetValueState(), kStateUndefined);
  EXPECT_FLOAT_EQ(property.NewValue().f(), -1.0f);
  EXPECT_FLOAT_EQ(property.CurrentValue().f(), -1.0f);
}

TEST(Property, ForcedReadIsNotSupportedByTheBase) {
  Property property("OPC", DIuintT, nullptr, "", 0, 0);
  ConditionList conditions;
  DataParcel value;
  EXPECT_EQ(property.GetCurrentValueForced(value, conditions), 2);
  EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FW_FORCE_OPTION_NOT_SUPPORTED"});
  EXPECT_EQ(property.GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(property.GetNewValue(value, conditions), 0);
  EXPECT_EQ(value.length(), 2u);
}

TEST(Property, ScpiTextIsJoinedBySemicolons) {
  Property property("P", DIuintT, nullptr, "", 0, 0);
  property.AppendScpiText(":OUTP ON");
  property.AppendScpiText(":VOLT 1");
  EXPECT_STREQ(property.GetScpiText().c_str(), ":OUTP ON;:VOLT 1");
  property.SetScpiText("x");
  EXPECT_STREQ(property.GetScpiText().c_str(), "x");
}

class PropertyInNetwork : public NetworkFixture {};

TEST_F(PropertyInNetwork, ConditionsNameTheSignalOrTheFullPinName) {
  Pin* pin = AddPin("GENERATOR1 Q", 1);
  Property* volt = FloatProperty("TERM_VOLT", {pin});
  EXPECT_EQ(volt->SetNewValue(One(Dstring("x")), conditions), 2);
  pin->SetSignalName("DATA0");
  EXPECT_EQ(volt->SetNewValue(One(Dstring("x")), conditions), 2);
  ASSERT_EQ(conditions.length(), 2u);
  EXPECT_STREQ(conditions[0].message.c_str(),
               "DG1:GENERATOR1 Q: property TERM_VOLT got a value of kind DIstringT, expected kind DIfloatT");
  EXPECT_STREQ(conditions[1].message.c_str(),
               "DATA0: property TERM_VOLT got a value of kind DIstringT, expected kind DIfloatT");
}

TEST_F(PropertyInNetwork, OverWriteMarksTheChangeOncePerTransaction) {
  Pin* pin = AddPin("Q", 1);
  Property* a = FloatProperty("A", {pin});
  Property* b = FloatProperty("B", {pin});
  a->OverWrite(One(2.0f));
  EXPECT_EQ(a->GetValueState(), kStateChanged);
  EXPECT_FLOAT_EQ(a->NewValue().f(), 2.0f);
  EXPECT_EQ(a->GetChangeStamp(), 1u);
  a->OverWrite(One(3.0f));
  EXPECT_EQ(a->GetChangeStamp(), 1u);
  b->MarkChanged();
  EXPECT_EQ(b->GetChangeStamp(), 2u);
  EXPECT_EQ(b->GetValueState(), kStateUndefined);
  EXPECT_EQ(system.GetChangeSet().entries(), 2u);
}

TEST_F(PropertyInNetwork, CopyFromTakesValuesAndOverwritesTheNewValue) {
  Pin* pin = AddPin("Q", 1);
  Property* source = FloatProperty("A", {pin});
  Property* target = FloatProperty("A", {AddPin("Q", 1)});
  source->SetAttribute("(\"V\",-3,0,0,0.1d)");
  source->SetResetValue(DataItem(1.0f), conditions);
  source->SetNewValue(One(7.0f), conditions);
  target->CopyFrom(*source);
  EXPECT_FLOAT_EQ(target->ResetValue().f(), 1.0f);
  EXPECT_FLOAT_EQ(target->CurrentValue().f(), 1.0f);
  EXPECT_FLOAT_EQ(target->NewValue().f(), 7.0f);
  EXPECT_EQ(target->GetValueState(), kStateChanged);
  EXPECT_STREQ(target->GetAttribute().c_str(), "(\"V\",-3,0,0,0.1d)");
  EXPECT_EQ(system.GetChangeSet().entries(), 1u);
}

TEST_F(PropertyInNetwork, FindSystemItemsCountsEveryPropertyOfTheName) {
  Property* first = FloatProperty("PERIOD", {AddPin("Q", 1)});
  FloatProperty("PERIOD", {AddPin("~Q", 2)});
  FloatProperty("OTHER", {AddPin("IN", 3)});
  RWSet found;
  EXPECT_EQ(first->FindSystemItems("PERIOD", found), 2u);
  EXPECT_EQ(found.entries(), 2u);
  Property lonely("PERIOD", DIfloatT, nullptr, "", 0, 0);
  EXPECT_EQ(lonely.FindSystemItems("PERIOD", found), 0u);
  EXPECT_EQ(found.entries(), 0u);
}

TEST_F(PropertyInNetwork, ANamesakeLivesOnAnotherModule) {
  Instrument other{"DG2"};
  Property* own = FloatProperty("PERIOD", {AddPin("Q", 1)});
  FloatProperty("PERIOD", {AddPin("~Q", 2)});  // the same module's second one is no namesake
  EXPECT_EQ(own->FindNamesake(), nullptr);
  Property* namesake = FloatProperty("PERIOD", {AddPin("IN", 1, &other)});
  FloatProperty("OTHER", {AddPin("~IN", 2, &other)});
  EXPECT_EQ(own->FindNamesake(), namesake);
  EXPECT_EQ(namesake->FindNamesake()->GetInstrument(), &instrument);
  Property lonely("PERIOD", DIfloatT, nullptr, "", 0, 0);
  EXPECT_EQ(lonely.FindNamesake(), nullptr);
}

}  // namespace
