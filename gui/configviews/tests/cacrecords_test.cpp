// cacrecords_test.cpp - channels, diagram cells and connectability of the channel combination
// records, case by case
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configviews/cacrecords.h"

namespace {

struct Connector {
  const char* frontend;  // unquoted; "" for none
  FETYPE type;
  FECONNS arrangement;
  const char* value;
};

CacRecords Make(const std::vector<Connector>& connectors) {
  CacRecords records;
  records.Clear();
  records.SetNumConns(connectors.size());
  for (unsigned long i = 0; i < connectors.size(); ++i) {
    records[i].frontend = Dstring("\"") + connectors[i].frontend + "\"";
    records[i].frontendType = connectors[i].type;
    records[i].frontendConns = connectors[i].arrangement;
    records[i].cacValue = connectors[i].value;
  }
  records.SetChannelAndType();
  return records;
}

std::string Column(const CacRecords& records, CHANCONFMODE configuration, int column) {
  CacCells cells[CacRecords::kMaxRecords];
  records.Draw(configuration, cells);
  std::string text;
  for (unsigned long r = 0; r < records.GetNumConns(); ++r) {
    const char* name = column == 0 ? cells[r].main : cells[r].side;
    text += std::string(name ? name + 5 : "-") + " ";
  }
  return text;
}

std::string Connectable(const CacRecords& records) {
  std::string text;
  for (unsigned long i = 0; i < records.GetNumConns(); ++i) text += records.IsConnectable(i) ? '1' : '0';
  return text;
}

const Connector G{"R2316A", FETypeGenerator, FEConnsS1, "OFF"};
const Connector A{"R2319A", FETypeAnalyzer, FEConnsS1, "OFF"};
const Connector None{"", FETypeOther, FEConnsOther, "OFF"};

Connector Gen(const char* value) { return {"R2316A", FETypeGenerator, FEConnsS1, value}; }
Connector Pair(const char* frontend, FECONNS arrangement, const char* value = "OFF") {
  return {frontend, FETypeGenerator, arrangement, value};
}

TEST(CacRecordsTest, ChannelsAndPartners) {
  const CacRecords singles = Make({G, G, A});
  EXPECT_EQ(singles.GetNumChannels(), 3u);
  EXPECT_EQ(singles[2].channel, 2u);
  EXPECT_EQ(singles.GetChannConn(1), 1u);
  EXPECT_EQ(singles.GetChannConn(7), 0u);

  // A normal pair: the first record is the partner; the S2313A front end swaps the roles.
  const CacRecords pair = Make({Pair("R2312A", FEConnsD1), Pair("R2312A", FEConnsD2), G});
  EXPECT_EQ(pair.GetNumChannels(), 2u);
  EXPECT_EQ(pair[0].connType, ConnTypePartner);
  EXPECT_EQ(pair[1].connType, ConnTypeMain);
  EXPECT_EQ(pair[0].channel, pair[1].channel);
  EXPECT_EQ(pair.GetChannConn(0), 1u);
  const CacRecords swapped = Make({Pair("FE_S2313A", FEConnsD1), Pair("FE_S2313A", FEConnsD2)});
  EXPECT_EQ(swapped[0].connType, ConnTypeMain);
  EXPECT_EQ(swapped[1].connType, ConnTypePartner);
}

TEST(CacRecordsTest, DiagramCells) {
  const struct {
    std::vector<Connector> connectors;
    CHANCONFMODE configuration;
    const char* main;
    const char* side;
  } cases[] = {
      // Rows top to bottom; "-" leaves a cell as it is.
      {{G, G, G, Gen("D4")}, ChanConfOutputCombination, "LineDrop XorMid XorMid XorBot ", "DotLine DotLine DotLine Line "},
      {{G, Gen("D2")}, ChanConfOutputCombination, "LineDrop XorBot ", "DotLine Line "},
      {{G, Gen("A2")}, ChanConfOutputCombination, "Line Line ", "LineDrop Adder "},
      {{G, A, None, None}, ChanConfOutputCombination, "Line Line None None ", "Line Line - - "},
      {{G, None, G}, ChanConfOutputCombination, "Line None Line ", "Line None Line "},
      {{None, G}, ChanConfOutputCombination, "None Line ", "None Line "},
      {{Pair("R2312A", FEConnsD1), Pair("R2312A", FEConnsD2), G, Gen("D4")}, ChanConfOutputCombination,
       "LineX XorMid XorMid XorBot ", "Line DotLine DotLine Line "},
      {{Pair("R2312A", FEConnsD1), Pair("R2312A", FEConnsD2)}, ChanConfOutputCombination, "Line Line ",
       "Line Line "},
      {{Pair("R2312A", FEConnsD1, "FALS"), Pair("R2312A", FEConnsD2), None}, ChanConfChannel, "Line Line - ",
       "DotLine Line - "},
      {{G, None, G}, ChanConfChannel, "Line None Line ", "Line None Line "},
  };
  for (const auto& c : cases) {
    const CacRecords records = Make(c.connectors);
    EXPECT_EQ(Column(records, c.configuration, 0), c.main) << c.main;
    EXPECT_EQ(Column(records, c.configuration, 1), c.side) << c.main;
  }
}

TEST(CacRecordsTest, Connectability) {
  const struct {
    std::vector<Connector> connectors;
    const char* connectable;
  } cases[] = {
      {{G, G, G, Gen("D4")}, "0001"},
      {{G, G, G, G}, "1111"},
      {{Gen("OFF"), Gen("D2"), G}, "011"},
      {{G, Gen("A2")}, "01"},
      {{G, G, Gen("A2"), G}, "1111"},
      {{G, None, A}, "101"},
      {{Pair("R2312A", FEConnsD1), Pair("R2312A", FEConnsD2)}, "11"},
      {{Pair("R2312A", FEConnsD1), Pair("R2312A", FEConnsD2), Gen("D2")}, "111"},
      {{Pair("FE_S2313A", FEConnsD1), Pair("FE_S2313A", FEConnsD2)}, "00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Connectable(Make(c.connectors)), c.connectable) << c.connectable;
  EXPECT_EQ(Make({G}).IsConnectable(5), 0u);
}

TEST(CacRecordsTest, EditorNeedsACombinableChannel) {
  EXPECT_TRUE(Make({G, G}).CanEdit());
  EXPECT_FALSE(Make({G}).CanEdit());
  EXPECT_FALSE(Make({A, A}).CanEdit());
  EXPECT_TRUE(Make({Pair("FE_S2313A", FEConnsD1), Pair("FE_S2313A", FEConnsD2)}).CanEdit());
}

TEST(CacRecordsTest, AtMostEightRecords) {
  CacRecords records;
  records.SetNumConns(12);
  EXPECT_EQ(records.GetNumConns(), CacRecords::kMaxRecords);
}

}  // namespace
