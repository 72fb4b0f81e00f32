// modulehelpers_test.cpp - byte order, name tables, sequencer codes, power rounding, terminal texts
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "conditiontokens.h"
#include "hwengine/descriptions/terminalnameparser.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/powerrounding.h"

namespace {

using Strings = std::vector<std::string>;

const EnumValueRow kSources[] = {{"AUX", 0}, {"DATA", 1}, {"AUXMEM", 2}, {"DATA", 9}, {nullptr, 0}};
const EnumTripleRow kTriples[] = {{"LOW", 1, 2, 3}, {"HIGH", -4, 5, -6}, {nullptr, 0, 0, 0}};

TEST(ByteOrderTest, ReversesTheFourBytes) {
  EXPECT_EQ(SwapBytes32(0x12345678u), 0x78563412u);
  EXPECT_EQ(SwapBytes32(0xFF000000u), 0x000000FFu);
  EXPECT_EQ(SwapBytesInt32(-2), static_cast<int>(0xFEFFFFFFu));
  EXPECT_EQ(BigEndianToFloat(0x0000803Fu), 1.0f);  // the bytes 3F 80 00 00 as read here
  EXPECT_EQ(BigEndianToFloat(0x000000C0u), -2.0f);
}

TEST(EnumTablesTest, LookupGivesTheFirstRowOfTheExactName) {
  ConditionList conditions;
  DataItem out(Dstring("untouched"));
  EXPECT_EQ(LookupEnumValue(out, "DATA", kSources, conditions), 0);
  EXPECT_TRUE(out == DataItem(1ul));
  EXPECT_EQ(LookupEnumValue(out, "data", kSources, conditions), 2);
  EXPECT_TRUE(out == DataItem(0ul)) << "the output is preset to the unsigned 0";
  EXPECT_EQ(Tokens(conditions), Strings{"FW_ERR_UNDEFINED_PROPERTY"});

  int a = 7, b = 7, c = 7;
  conditions.remove();
  EXPECT_EQ(LookupEnumTriple(a, b, c, "HIGH", kTriples, conditions), 0);
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{-4, 5, -6}));
  EXPECT_EQ(LookupEnumTriple(a, b, c, "MID", kTriples, conditions), 2);
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{-4, 5, -6}));
  EXPECT_EQ(Tokens(conditions), Strings{"FW_ERR_UNDEFINED_PROPERTY"});
}

TEST(EnumTablesTest, CheckAcceptsListedNamesAndValuesOnly) {
  struct Case {
    DataItem value;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {
      {DataItem(Dstring("AUXMEM")), 0, {}},
      {DataItem(Dstring("MEM")), 2, {"FW_ERR_UNDEFINED_PROPERTY"}},
      {DataItem(9ul), 0, {}},
      {DataItem(3ul), 2, {"FW_ERR_UNDEFINED_VALUE"}},
      {DataItem(1l), 2, {"FW_ERR_UNDEFINED_TYPE"}},
      {DataItem(1.0f), 2, {"FW_ERR_UNDEFINED_TYPE"}},
  };
  for (const Case& c : cases) {
    ConditionList conditions;
    EXPECT_EQ(CheckEnumValue(c.value, kSources, conditions), c.result);
    EXPECT_EQ(Tokens(conditions), c.tokens);
  }
}

TEST(EnumTablesTest, SequencerControlCodesByValueOrName) {
  struct Case {
    DataItem value;
    unsigned long code;
  };
  const Case cases[] = {
      {DataItem(9ul), 9},
      {DataItem(Dstring("START_NORMAL_MODULES")), 0},
      {DataItem(Dstring("STOP_NORMAL_MODULES")), 1},
      {DataItem(Dstring("START_CENTRAL_MODULE")), 2},
      {DataItem(Dstring("STOP_CENTRAL_MODULE")), 3},
      {DataItem(Dstring("ARM_ALL_WOR_MODULES")), 0},
      {DataItem(Dstring("ARM_ALL_MODULES")), 5},
      {DataItem(Dstring("STEP_CENTRAL_MODULE")), 6},
      {DataItem(Dstring("STEP_NORMAL_MODULES")), 7},
      {DataItem(Dstring("RUN")), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SequencerControlCode(c.value), c.code) << c.code;
}

TEST(PowerRoundingTest, RoundsToTheNearestPowerOfTwoGoingUpAtTheMiddle) {
  struct Case {
    unsigned long x;
    unsigned long power;
  };
  const Case cases[] = {{0, 0},  {1, 1},    {2, 2},    {3, 4},       {5, 4},
                        {7, 8},  {11, 8},   {13, 16},  {100, 128},   {1000, 1024},
                        {1u << 20, 1u << 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToPowerOfTwo(c.x), c.power) << c.x;
    EXPECT_EQ(RoundedMuxMult(static_cast<float>(c.x)), static_cast<float>(c.power)) << c.x;
  }
  EXPECT_EQ(RoundedMuxMult(0.3f), 0.25f);
  EXPECT_EQ(RoundedMuxMult(-4.0f), 0.0f);
  EXPECT_EQ(RoundToPowerOfTwo(~0ul), 1ul << 63);
}

TEST(TerminalNameParserTest, ReadsNameTypePortAndTerminal) {
  struct Case {
    const char* text;
    const char* name;
    PortType type;
    unsigned long port;
    unsigned long terminal;
  };
  const Case cases[] = {
      {"OUT", "OUT", 2, 0, 0},
      {"DATA_IN,0,1,5", "DATA_IN", 0, 1, 5},
      {",CLK,,1,,,3", "CLK", 1, 3, 0},
      {"A,-1", "A", -1, 0, 0},
      {"", "", 2, 0, 0},
  };
  for (const Case& c : cases) {
    TerminalNameParser parser(c.text);
    Dstring name;
    PortType type = 9;
    unsigned long port = 9;
    unsigned long terminal = 9;
    parser.Parse(name, type, port, terminal);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(type, c.type) << c.text;
    EXPECT_EQ(port, c.port) << c.text;
    EXPECT_EQ(terminal, c.terminal) << c.text;
    EXPECT_EQ(parser.GetTermName(), c.name);
    EXPECT_EQ(parser.GetPortType(), c.type);
    EXPECT_EQ(parser.GetPortNum(), c.port);
    EXPECT_EQ(parser.GetTermNum(), c.terminal);
  }
}

}  // namespace
