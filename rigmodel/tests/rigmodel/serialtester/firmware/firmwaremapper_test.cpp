// firmwaremapper_test.cpp - the serial tester's module commands as firmware property access
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "serialtester/firmware/firmwaremapper.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/firmware/mappertables.h"

namespace {

using Strings = std::vector<std::string>;

class LumiMapperTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ConditionList conditions;
    generator = std::make_unique<LumiFirmwareMapper>(lumi.get(), LumiFirmwareAccess::kGenerator,
                                                     &delayControl);
    analyzer = std::make_unique<LumiFirmwareMapper>(lumi.get(), LumiFirmwareAccess::kAnalyzer);
    ASSERT_EQ(generator->Init(conditions), 0);
    ASSERT_EQ(analyzer->Init(conditions), 0);
    lumi->PlugWorker(LumiApplication::kGeneratorSlot, generator.get());
    lumi->PlugWorker(LumiApplication::kAnalyzerSlot, analyzer.get());
  }
  void TearDown() override { lumi.reset(); }

  LumiDelayControl delayControl;
  std::unique_ptr<LumiFirmwareMapper> generator, analyzer;
};

// The mapper's firmware door, for reading what a command wrote.
DataParcel Read(LumiApplication& lumi, const char* property, const char* connector) {
  ConditionList conditions;
  DataParcel value;
  EXPECT_LT(lumi.FirmwareAccess().GetProperty(property, connector, value, conditions), 2)
      << property << " on " << connector;
  return value;
}

TEST(LumiMapperTables, TablesHoldTheirRowsAndEveryOtherKindHasNone) {
  EXPECT_EQ(LumiGeneratorTables().propertyCount, 30);
  EXPECT_EQ(LumiGeneratorTables().connectorCount, 11);
  EXPECT_EQ(LumiAnalyzerTables().propertyCount, 37);
  EXPECT_EQ(LumiAnalyzerTables().connectorCount, 6);

  struct Case {
    int kind;
    unsigned opCode;
    unsigned long pin;
    const char* connector;
  };
  const Case connectors[] = {
      {2, 1, 9, "PG Data Out"},          {2, 2, 11, "PG Clock Out Complement"},
      {2, 1, 3, "PG Trigger Out"},       {2, 4, 6, "PG 10MHz Ref In"},
      {2, 2, 3, ""},                     {2, 3, 1, ""},
      {5, 4, 1, "ED Data In"},           {5, 3, 10, "ED Data In Complement"},
      {5, 1, 7, "ED Trigger Out"},       {5, 4, 10, ""},
      {1, 1, 1, ""},                     {9, 4, 1, ""},
  };
  struct Property {
    int kind;
    int subCode;
    const char* name;
  };
  const Property properties[] = {
      {2, 35, prNameS2346_LUMI_PREDEFINED_LEVEL}, {2, 40, prNameS2346_LUMI_PREDEFINED_LEVEL},
      {2, 45, prNameR23XX_SYS_FREQUENCY},        {2, 122, prNameS2346_LUMI_CLOCK_MODE},
      {2, 59, "NotYetImplemented"},              {2, 116, ""},
      {5, 116, prName_Polarity},                 {5, 44, prNameR234x_LUMI_SYS_FREQUENCY_FOR_CDR},
      {5, 133, "NotYetImplemented"},             {5, 36, ""},
      {1, 36, ""},                               {0, 65, ""},
  };
  ConditionList conditions;
  for (const Case& c : connectors) {
    LumiFirmwareMapper mapper(nullptr, c.kind);
    EXPECT_EQ(mapper.Init(conditions), 0);
    EXPECT_STREQ(mapper.ConnectorName(c.opCode, c.pin).c_str(), c.connector)
        << c.kind << " " << c.opCode << " " << c.pin;
  }
  for (const Property& c : properties) {
    LumiFirmwareMapper mapper(nullptr, c.kind);
    EXPECT_EQ(mapper.Init(conditions), 0);
    EXPECT_STREQ(mapper.PropertyName(c.subCode).c_str(), c.name) << c.kind << " " << c.subCode;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(LumiMapperTest, XoverLimitsAndThresholdQuestionAnswerWithoutTheModule) {
  struct Case {
    const char* query;
    const char* answer;
  };
  const Case cases[] = {
      {":_A:OUTP:DATA:XOV? MIN", "2.0E+1"},
      {":_A:OUTP:DATA:XOV? MAX", "8.0E+1"},
      {":_A:SENS:FETC:DTHR?", "YES"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.query), 0) << c.query;
    EXPECT_EQ(answer, c.answer) << c.query;
  }
  EXPECT_EQ(TakeErrors(kA), Strings{});
}

TEST_F(LumiMapperTest, FrequencyLimitsAreTheReciprocalsOfThePeriodLimits) {
  const double longest = LumiItemNumber(Read(*lumi, prName_MaxPeriod, "PG Data Out")[0]);
  const double shortest = LumiItemNumber(Read(*lumi, prName_MinPeriod, "PG Data Out")[0]);
  ASSERT_GT(longest, shortest);
  ASSERT_GT(shortest, 0.0);
  EXPECT_EQ(Call(kA, ":_A:SOUR:FREQ? MIN"), 0);
  EXPECT_NEAR(std::stod(answer), 1.0 / longest, 1e-5 / longest);
  EXPECT_EQ(Call(kA, ":_A:SOUR:FREQ? MAX"), 0);
  EXPECT_NEAR(std::stod(answer), 1.0 / shortest, 1e-5 / shortest);
  // Without a limit the frequency itself is read.
  EXPECT_EQ(Call(kA, ":_A:SOUR:FREQ?"), 0);
  EXPECT_NEAR(std::stod(answer), LumiItemNumber(Read(*lumi, prNameR23XX_SYS_FREQUENCY, "PG Data Out")[0]),
              1e3);
}

TEST_F(LumiMapperTest, SetValuesReadBackThroughTheFirmwareProperties) {
  EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT 0.5"), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(LumiItemNumber(Read(*lumi, prName_AMPLITUDE, "PG Data Out")[0])),
                  0.5f);
  EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT?"), 0);
  EXPECT_EQ(answer, "5.0E-1");
  EXPECT_EQ(Call(kA, ":_A:SENS:ELOC:BEAD 5"), 0);
  EXPECT_EQ(Call(kA, ":_A:SENS:ELOC:BEAD?"), 0);
  EXPECT_EQ(answer, "5");
  EXPECT_EQ(TakeErrors(kA), Strings{});
}

TEST_F(LumiMapperTest, BlockModesReadBackAsWords) {
  const char* const words[] = {"0", "1", "BLOC", "BEAD", "WPAT"};
  for (unsigned long mode = 0; mode < 5; ++mode) {
    EXPECT_EQ(Call(kA, ":_A:SENS:BLOC " + std::to_string(mode)), 0) << mode;
    EXPECT_EQ(LumiItemNumber(Read(*lumi, prNameLUMI_ERRORDETECT_BLOCK, "ED Data In")[0]), mode);
    EXPECT_EQ(Call(kA, ":_A:SENS:BLOC?"), 0);
    EXPECT_EQ(answer, words[mode]);
  }
}

TEST_F(LumiMapperTest, OutputStateIsTheInverseOfTheExternalClockMode) {
  struct Case {
    const char* command;
    unsigned long clockMode;
    const char* state;
  };
  const Case cases[] = {
      {":_A:SOUR9:OUTP OFF", 1, "0"},
      {":_A:SOUR9:OUTP ON", 0, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.command), 0) << c.command;
    EXPECT_EQ(LumiItemNumber(Read(*lumi, prNameS2346_LUMI_CLOCK_MODE, "PG Data Out")[0]), c.clockMode);
    EXPECT_EQ(Call(kA, ":_A:SOUR9:OUTP?"), 0);
    EXPECT_EQ(answer, c.state) << c.command;
  }
  // The reference clock mode (2) counts as off.
  ConditionList conditions;
  ASSERT_LT(lumi->FirmwareAccess().SetPropertyItemCommitted(prNameS2346_LUMI_CLOCK_MODE,
                                                           "PG Data Out", DataItem(2UL),
                                                           conditions),
            2);
  EXPECT_EQ(Call(kA, ":_A:SOUR9:OUTP?"), 0);
  EXPECT_EQ(answer, "0");
}

TEST_F(LumiMapperTest, DelayControlStateIsKeptAsTheGeneratorsRequest) {
  EXPECT_TRUE(delayControl.acknowledged);
  EXPECT_EQ(Call(kA, ":_A:SOUR:PM 1"), 0);
  EXPECT_EQ(delayControl.request, 1);
  EXPECT_FALSE(delayControl.acknowledged);
  EXPECT_EQ(LumiItemNumber(Read(*lumi, prName_DelCtrl_STATE, "PG Data Out")[0]), 1.0);
}

TEST_F(LumiMapperTest, ContinueStopsAndRestartsItsModule) {
  struct Case {
    const char* command;
    int kind;
    int stopDepth;
  };
  const Case cases[] = {
      {":_A:SOUR:INIT:CONT 0", LumiFirmwareAccess::kGenerator, 1},
      {":_A:SOUR:INIT:CONT 1", LumiFirmwareAccess::kGenerator, 0},
      {":_A:SENS:INIT:CONT 0", LumiFirmwareAccess::kAnalyzer, 1},
      {":_A:SENS:INIT:CONT 1", LumiFirmwareAccess::kAnalyzer, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.command), 0) << c.command;
    EXPECT_EQ(lumi->FirmwareAccess().StopDepth(c.kind), c.stopDepth) << c.command;
  }
  EXPECT_EQ(lumi->FirmwareAccess().RunState(LumiFirmwareAccess::kGenerator),
            LumiFirmwareAccess::kRunning);
}

TEST_F(LumiMapperTest, MeasurementParametersFillTheBlockAndNPointValues) {
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:MEAS:PAR (9,2,3,4,5,6,7,8,9,10,11,12,13)"), 0);
  EXPECT_EQ(TakeErrors(kA), Strings{});
  const DataParcel block = Read(*lumi, prName_UniBackMeasParams, "ED Data In");
  ASSERT_EQ(block.length(), 23u);
  const double expected[] = {0, 0, 0, 0, 1e-6, 0, 10, 11, 6, 7, 8, 9,
                             3, 4, 5, 1, 1, 0, 0, 0, 1, 9, 2};
  for (unsigned long index = 0; index < 23; ++index)
    EXPECT_NEAR(LumiItemNumber(block[index]), expected[index], 1e-9) << index;
  EXPECT_EQ(block[21].ValueType(), DIuintT);
  EXPECT_EQ(block[12].ValueType(), DIdoubleT);
  EXPECT_EQ(block[6].ValueType(), DIfloatT);
  const DataParcel points = Read(*lumi, prName_NPointParams, "ED Data In");
  const double pointValues[] = {3, 4, 5, 2, 12, 13};
  ASSERT_EQ(points.length(), 6u);
  for (unsigned long index = 0; index < 6; ++index)
    EXPECT_EQ(LumiItemNumber(points[index]), pointValues[index]) << index;
}

TEST_F(LumiMapperTest, TooFewMeasurementParametersAreRefusedAndNothingIsWritten) {
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:MEAS:PAR (1,2,3,4,5,6,7,8,9,10,11)"), 0);
  const DataParcel before = Read(*lumi, prName_UniBackMeasParams, "ED Data In");
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:MEAS:PAR (9,20,30,40,50,60,70,80,90,100)"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_MAPPER__TOO_FEW_MEASUREMENT_PARAMETERS"});
  DataParcel after = Read(*lumi, prName_UniBackMeasParams, "ED Data In");
  ASSERT_EQ(after.length(), before.length());
  for (unsigned long index = 0; index < after.length(); ++index)
    EXPECT_EQ(LumiItemNumber(after[index]), LumiItemNumber(before[index])) << index;
}

TEST_F(LumiMapperTest, ErrorMemoryDataNeedsItsItemInTheFirmwareAnswer) {
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:SJIT:MEM:ERR:LENG?"), 0);
  EXPECT_EQ(answer, "0");
  // The offline analyzer has no error memory data: its answer stops before item 5.
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:SJIT:MEM:ERR? 0"), 1);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_MAPPER__SHORT_FIRMWARE_ANSWER"});
}

TEST_F(LumiMapperTest, SubCodesWithoutARowReachTheFirmwareWithAnEmptyName) {
  EXPECT_EQ(Call(kA, ":_A:SENS:MODE?"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"FWFW_SIGNAL_PROPERTY_NOT_FOUND"});
}

class LumiMapperWithoutGeneratorTest : public LumiFixture {};

TEST_F(LumiMapperWithoutGeneratorTest, FrequencyLimitsOfAMissingModuleAnswerNothing) {
  ASSERT_TRUE(Start("S2758A_ANA"));
  ConditionList conditions;
  LumiFirmwareMapper mapper(lumi.get(), LumiFirmwareAccess::kGenerator);
  ASSERT_EQ(mapper.Init(conditions), 0);
  for (unsigned long limit : {0UL, 1UL}) {
    LumiTransActionItem item;
    item.opCode = 1;
    item.subCode = 43;
    item.header.append(DataItem(Dstring("_A")));
    item.header.append(DataItem(1UL));
    item.parameters.append(DataItem(limit));
    DataParcel answer;
    EXPECT_GE(mapper.Query(item, answer, conditions), 2) << limit;
    EXPECT_EQ(answer.length(), 0u) << "no infinite frequency";
  }
  lumi.reset();
}

}  // namespace
