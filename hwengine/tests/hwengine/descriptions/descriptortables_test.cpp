// descriptortables_test.cpp - the expanded descriptor tables: counts, registries, rows and lookups
#include "hwengine/descriptions/descriptortables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "hwengine/objectmodel/exportedname.h"

namespace {

using Strings = std::vector<std::string>;

constexpr unsigned long Bit(int position) { return 1ul << position; }

const DescriptorRow* ModuleTable(int n) { return kModuleRegistry[n].table; }
const DescriptorRow* GroupTable(int n) { return kGroupRegistry[n].table; }
const DescriptorRow* FrontEndTable(int n) { return kFrontEndTables[n - 1]; }

int RegistryLength(const RegistryRow* registry) {
  int n = 0;
  while (registry[n].table != nullptr) ++n;
  return n;
}

// The data rows of a table with that name, in table order.
std::vector<const DescriptorRow*> RowsNamed(const DescriptorRow* table, const char* name) {
  std::vector<const DescriptorRow*> rows;
  for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row)
    if (std::strcmp(row->name, name) == 0) rows.push_back(row);
  return rows;
}

Strings Names(const DescriptorRow* table) {
  Strings names;
  for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row) names.push_back(row->name);
  return names;
}

// Every table the module and group registries and the front-end list name, each once.
std::set<const DescriptorRow*> AllTables() {
  std::set<const DescriptorRow*> tables;
  for (const RegistryRow* row = kModuleRegistry; row->table != nullptr; ++row)
    tables.insert(row->table);
  for (const RegistryRow* row = kGroupRegistry; row->table != nullptr; ++row)
    tables.insert(row->table);
  for (const DescriptorRow* const* table = kFrontEndTables; *table != nullptr; ++table)
    tables.insert(*table);
  return tables;
}

TEST(DescriptorTables, EveryTableHasItsRowCount) {
  const unsigned long moduleRows[] = {53, 31, 8,  8,  7,  6,  7, 11, 3, 7, 8, 31,
                                      32, 32, 23, 27, 32, 54, 0, 6,  7, 6, 6, 58};
  const unsigned long groupRows[] = {19, 16, 3,  3, 3,  3, 2, 2, 1, 1, 3, 3, 20, 17,
                                     16, 17, 16, 5, 17, 0, 0, 5, 4, 4, 4, 4, 5,  4};
  ASSERT_EQ(RegistryLength(kModuleRegistry), 24);
  ASSERT_EQ(RegistryLength(kGroupRegistry), 28);
  for (int n = 0; n < 24; ++n)
    EXPECT_EQ(CountDataRows(ModuleTable(n)), moduleRows[n]) << "module " << n;
  for (int n = 0; n < 28; ++n)
    EXPECT_EQ(CountDataRows(GroupTable(n)), groupRows[n]) << "group " << n;

  struct FrontEnd {
    const char* key;
    int pins;
    unsigned long rows;
  } const frontEnds[] = {
      {"Empty", 1, 45},      {"R2390", 2, 83},           {"R2393", 2, 94},
      {"R2329", 2, 80},      {"R2316", 2, 87},           {"R2316B", 2, 129},
      {"R2319", 2, 90},      {"R2319B", 2, 117},         {"R2312", 2, 85},
      {"R2312B", 2, 127},    {"R2310", 2, 89},           {"R2310B", 2, 115},
      {"FE_R2311", 2, 88},   {"FE_R2314", 2, 95},        {"FE_R2313", 2, 59},
      {"FE_R2313B", 2, 57},  {"FE_R2317", 2, 51},        {"FE_R2317B", 2, 49},
      {"FE_R2385A", 2, 146}, {"FE_R2388A", 2, 124},      {"FE_R2338", 2, 97},
      {"FE_R2336", 2, 99},   {"R23IO_recv", 1, 70},      {"R23IO_stim", 1, 88},
      {"FE_S2313A", 2, 74},  {"FE_R2350", 8, 51},        {"FE_S2346A", 4, 103},
      {"FE_S2349A", 3, 99},  {"FE_S2346A_LUMI", 9, 152}, {"FE_S2349A_LUMI", 7, 168},
  };
  for (int n = 1; n <= 30; ++n) {
    const FrontEnd& expected = frontEnds[n - 1];
    const DescriptorRow& header = FrontEndTable(n)[0];
    EXPECT_STREQ(header.name, expected.key) << n;
    EXPECT_EQ(header.dataType, 1) << n;
    EXPECT_EQ(header.categoryFlags, 0x1000) << n;
    EXPECT_EQ(header.firstPin, 1) << n;
    EXPECT_EQ(header.lastPin, expected.pins) << n;
    EXPECT_EQ(CountDataRows(FrontEndTable(n)), expected.rows) << expected.key;
  }
  EXPECT_EQ(kFrontEndTables[30], nullptr);
}

TEST(DescriptorTables, SeventySevenTablesHold3459Rows) {
  const std::set<const DescriptorRow*> tables = AllTables();
  unsigned long rows = 0;
  for (const DescriptorRow* table : tables) rows += CountDataRows(table);
  EXPECT_EQ(tables.size(), 77u);
  EXPECT_EQ(rows, 3459u);
}

TEST(DescriptorTables, GroupRegistryRowsShareTablesWhereTheyAreTheSame) {
  const struct {
    int row;
    int sharesWith;
  } shared[] = {{3, 2}, {4, 2}, {7, 6}, {9, 8}, {11, 10}};
  for (const auto& s : shared) EXPECT_EQ(GroupTable(s.row), GroupTable(s.sharesWith)) << s.row;
  // A table written "as" another is a table of its own.
  EXPECT_NE(GroupTable(5), GroupTable(2));
  EXPECT_EQ(Names(GroupTable(5)), Names(GroupTable(2)));
}

TEST(DescriptorTables, RegistryRowsCarryTheirMasks) {
  const struct {
    const RegistryRow* registry;
    int row;
    unsigned long required;
    unsigned long anyOf;
  } rows[] = {
      {kModuleRegistry, 0, Bit(2), kAnyModuleBits},
      {kModuleRegistry, 1, 0, Bit(3)},
      {kModuleRegistry, 12, 0, Bit(7) | Bit(8) | Bit(9)},
      {kModuleRegistry, 18, Bit(4), kAnyModuleBits},
      {kModuleRegistry, 23, Bit(6), kAnyModuleBits},
      {kGroupRegistry, 0, Bit(3), Bit(16) | Bit(17)},
      {kGroupRegistry, 7, Bit(15), Bit(17)},
      {kGroupRegistry, 14, Bit(17), Bit(7) | Bit(9)},
      {kGroupRegistry, 27, Bit(16), Bit(12)},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.registry[r.row].required, r.required) << r.row;
    EXPECT_EQ(r.registry[r.row].anyOf, r.anyOf) << r.row;
  }
  EXPECT_EQ(kModuleRegistry[24].required | kModuleRegistry[24].anyOf, 0u);
  EXPECT_EQ(kGroupRegistry[28].required | kGroupRegistry[28].anyOf, 0u);
}

TEST(DescriptorTables, ARegistryRowNeedsEveryRequiredBitAndOneOfTheOthers) {
  const RegistryRow row{nullptr, Bit(17), Bit(7) | Bit(9)};
  EXPECT_TRUE(RegistryRowApplies(row, Bit(17) | Bit(9)));
  EXPECT_FALSE(RegistryRowApplies(row, Bit(16) | Bit(9)));
  EXPECT_FALSE(RegistryRowApplies(row, Bit(17) | Bit(8)));
}

TEST(DescriptorTables, TheClockModuleRowsCarryTheirColumns) {
  const DescriptorRow* clock = ModuleTable(0);
  const DescriptorRow& period = *RowsNamed(clock, "PERIOD").at(0);
  EXPECT_EQ(period.dataType, 5);
  EXPECT_EQ(period.categoryFlags, 0x0010);
  EXPECT_EQ(period.externalLink, kExternalDefinition + 6);
  EXPECT_DOUBLE_EQ(*static_cast<const double*>(period.resetValue), 1e-08);
  EXPECT_EQ(period.handlerKey, 40);
  EXPECT_STREQ(period.handlerFactory, "PropHdlrR2398aSysPeriodMux");

  const DescriptorRow& frequency = *RowsNamed(clock, "FREQUENCY").at(0);
  EXPECT_EQ(frequency.categoryFlags, 0x1000);  // a store of Timing does not take it
  EXPECT_EQ(frequency.handlerKey, 40);
  EXPECT_EQ(frequency.handlerFactory, nullptr);
  EXPECT_EQ(RowsNamed(clock, "SMUX").at(0)->categoryFlags, 0x0010);
  EXPECT_EQ(*static_cast<const unsigned*>(RowsNamed(clock, "SMUX").at(0)->resetValue), 4u);

  for (const char* name :
       {"EXT_CLK_MULT_DER", "EXT_CLK_DIV_DER", "EXT_CLK_PER_DER", "SYS_DIV_FAC"})
    EXPECT_EQ(RowsNamed(clock, name).at(0)->driverKey, 1004) << name;
  const DescriptorRow& runStop = *RowsNamed(clock, "RUN_STOP").at(0);
  EXPECT_STREQ(static_cast<const char*>(runStop.resetValue), "STOP_NORMAL_MODULES");
  EXPECT_STREQ(runStop.propertyFactory, "PropRunStop");
  EXPECT_EQ(runStop.externalLink, kExternalDefinition + 2);
  EXPECT_STREQ(static_cast<const char*>(RowsNamed(clock, "PRODNO").at(0)->resetValue), "R2350B");
  EXPECT_EQ(RowsNamed(clock, "PLL_STATE").at(0)->resetValue, nullptr);
  // The times and the rate carry their unit; no other module row has an attribute text.
  const std::set<std::string> seconds = {"RCDelay", "PDELay", "PERIOD", "DELAY_OFFSET"};
  for (const DescriptorRow* row = clock + 1; !IsEndRow(*row); ++row) {
    EXPECT_EQ(row->firstPin, 0) << row->name;
    const char* unit = seconds.count(row->name) ? "(\"s\")"
                       : std::string(row->name) == "FREQUENCY" ? "(\"Hz\")"
                                                               : "";
    EXPECT_STREQ(row->attribute, unit) << row->name;
  }
}

TEST(DescriptorTables, DataModulesReadTheirSelfTestWhereTheClockModuleReadsItsOwn) {
  EXPECT_STREQ(RowsNamed(ModuleTable(0), "GET_SYS_SELFTEST").at(0)->propertyFactory,
               "RdPropR2350GetSysSelfTest");
  for (int table : {1, 11, 12, 13, 16})
    EXPECT_STREQ(RowsNamed(ModuleTable(table), "GET_SYS_SELFTEST").at(0)->propertyFactory,
                 "RdPropR2308aGetSysSelfTest")
        << table;
  EXPECT_TRUE(RowsNamed(ModuleTable(15), "GET_SYS_SELFTEST").empty());
}

TEST(DescriptorTables, TablesWrittenLikeOthersHoldTheirChanges) {
  // The other clock modules keep the clock rows but name their own product.
  EXPECT_STREQ(static_cast<const char*>(RowsNamed(ModuleTable(17), "PRODNO").at(0)->resetValue),
               "R2353A");
  EXPECT_STREQ(static_cast<const char*>(RowsNamed(ModuleTable(23), "PRODNO").at(0)->resetValue),
               "R2357A");
  const Strings r2357a = Names(ModuleTable(23));
  const Strings tail(r2357a.end() - 6, r2357a.end());
  EXPECT_EQ(tail, (Strings{"SEGMENT_RESOLUTION_MODE", "MCLK_INT_PART", "MCLK_FRAC_PART", "CDR_LIST",
                           "CDR_CURRENT", "EXT_FREQ_DIRECT"}));
  const DescriptorRow& gclk = *RowsNamed(ModuleTable(23), "GCLK_DIV").at(0);
  EXPECT_EQ(gclk.dataType, 1);
  EXPECT_EQ(gclk.externalLink, kExternalDefinition + 12);
  EXPECT_EQ(std::string((&gclk - 1)->name), "MCLK_PER");

  // Module table 15 moves DELAY_OFFSET to the front and drops MCLK_PER.
  const DescriptorRow& first = ModuleTable(15)[1];
  EXPECT_STREQ(first.name, "DELAY_OFFSET");
  EXPECT_EQ(first.externalLink, 9u);
  EXPECT_EQ(first.dataType, 0);
  EXPECT_TRUE(RowsNamed(ModuleTable(15), "MCLK_PER").empty());

  // "FE_R2313B" moves OFFS_AMPL_CORR_HOLD right behind OFFSET_CORRECTION.
  const Strings r2313b = Names(FrontEndTable(16));
  const auto at = std::find(r2313b.begin(), r2313b.end(), "OFFSET_CORRECTION");
  ASSERT_NE(at, r2313b.end());
  EXPECT_EQ(*(at + 1), "OFFS_AMPL_CORR_HOLD");
  EXPECT_EQ(*(at + 2), "AMPLITUDE_CORRECTION");
}

TEST(DescriptorTables, FrontEndRowsCoverTheirPins) {
  const DescriptorRow* clockFrontEnd = FrontEndTable(26);
  EXPECT_EQ(RowsNamed(clockFrontEnd, "SEQUENCE_COMPACT").at(0)->firstPin, 1);
  EXPECT_EQ(RowsNamed(clockFrontEnd, "SEQUENCE_COMPACT").at(0)->lastPin, 8);
  const std::vector<const DescriptorRow*> termVolt = RowsNamed(clockFrontEnd, "TERM_VOLT");
  ASSERT_EQ(termVolt.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(termVolt[i]->firstPin, 5 + i);
    EXPECT_EQ(termVolt[i]->lastPin, 5 + i);
  }
  EXPECT_EQ(RowsNamed(clockFrontEnd, "CAL_THRES_EXTIN").at(0)->lastPin, 7);
  const Strings connectors = {"MCLK",     "HRLS",     "SEQCLK", "INSTRUCTION BUS",
                              "TRIG OUT", "CLOCK IN", "EXT IN", "CAL IN"};
  for (int pin = 1; pin <= 8; ++pin) {
    EXPECT_EQ(clockFrontEnd[0].pinNames[pin - 1].pin, pin);
    EXPECT_EQ(clockFrontEnd[0].pinNames[pin - 1].connector, connectors[pin - 1]);
  }
  // Data rows name no pin list; the end row closes every table.
  EXPECT_EQ(clockFrontEnd[1].pinNames, nullptr);
  EXPECT_STREQ(clockFrontEnd[52].name, "-__EOT__-");
}

TEST(DescriptorTables, AnalyzerInputAndSerialRateRowsCarryTheirUnits) {
  const char* const volts = "(\"V\",-3,0,0,0.1d)";
  const char* const ohms = "(\"Ohm\",0,3,0,1.0d)";
  const char* const factor = "(\"\",0,0,0,0.01d)";
  const char* const edge = "(\"V\",0,0,0,0.1d)";
  const char* const seconds = "(\"s\",-9,0,-9,1.0d)";
  const char* const hertz = "(\"Hz\",0,9,6,1.0d)";
  // R2319B, R2310B, FE_R2314, FE_R2388A, FE_R2336, FE_S2349A and FE_S2349A_LUMI.
  const int analyzers[] = {8, 12, 14, 20, 22, 28, 30};
  const struct {
    const char* row;
    const char* text;
  } inputs[] = {{"KESS_TERM_VOLT", volts},   {"KESS_THRESHOLD", volts},
                {"KESS_LOTHRESHOLD", volts}, {"KESS_TERM_RESIST", ohms},
                {"KESS_SERIAL_RESIST", ohms}, {"DIFF_RESIST", ohms},
                {"OFFSET_CORRECTION", factor}};
  for (int table : analyzers)
    for (const auto& c : inputs)
      EXPECT_STREQ(RowsNamed(FrontEndTable(table), c.row).at(0)->attribute, c.text)
          << table << " " << c.row;
  for (int table : {8, 12, 20})
    EXPECT_STREQ(RowsNamed(FrontEndTable(table), "REC_DEL_SWEEP").at(0)->attribute,
                 "(\"Period\",0,0,0,0.1d)")
        << table;
  for (int table : {28, 30})
    for (const char* row : {"KESS_INP_RANGE", "LUMI_INPUT_RANGE_LOW"})
      EXPECT_STREQ(RowsNamed(FrontEndTable(table), row).at(0)->attribute, edge) << table << row;
  for (int table : {29, 30}) {
    EXPECT_STREQ(RowsNamed(FrontEndTable(table), "PERIOD").at(0)->attribute, seconds) << table;
    // The rate row is the one on the first connector; the others are read-backs.
    const std::vector<const DescriptorRow*> rates = RowsNamed(FrontEndTable(table), "FREQUENCY");
    const auto rate = std::find_if(rates.begin(), rates.end(),
                                   [](const DescriptorRow* row) { return row->firstPin == 1; });
    ASSERT_NE(rate, rates.end()) << table;
    EXPECT_STREQ((*rate)->attribute, hertz) << table;
  }
  EXPECT_STREQ(RowsNamed(FrontEndTable(30), "FREQUENCY_FOR_CDR").at(0)->attribute, hertz);
}

TEST(DescriptorTables, RowNamesAreExportedPropertyNames) {
  const std::set<const DescriptorRow*> tables = AllTables();
  for (const DescriptorRow* table : tables)
    for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row) {
      if (std::strcmp(row->name, "FE_INFO_MASK") == 0) continue;
      EXPECT_TRUE(FindExportedNameByText(NameFamily::Property, row->name) != nullptr ||
                  FindExportedNameByText(NameFamily::PropertyPointer, row->name) != nullptr)
          << row->name;
    }
}

TEST(DescriptorTables, LooksUpProductsGroupingsAndGroupTypes) {
  const struct {
    const char* product;
    int bit;
  } products[] = {{"R2350B", 2},  {"R2385A#001", 8},  {"R2388A#004", 9}, {"S2313A", 4},
                  {"S2349A", 15}, {"R2385A#003", -1}, {"R2351A", -1}};
  for (const auto& p : products) EXPECT_EQ(FindModuleTypeBit(p.product), p.bit) << p.product;

  const FrontEndGrouping* r2396a = FindFrontEndGrouping("R2396A", 4);
  ASSERT_NE(r2396a, nullptr);
  EXPECT_EQ(std::vector<int>(r2396a->groupNumbers, r2396a->groupNumbers + 4),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_STREQ(r2396a->displayNames[3], "");
  EXPECT_EQ(FindFrontEndGrouping("R2396A", 2), nullptr);
  EXPECT_EQ(FindFrontEndGrouping("R2350B", 1), nullptr);
  ASSERT_NE(FindFrontEndGrouping("R2388A", 2), nullptr);
  EXPECT_EQ(FindFrontEndGrouping("R2388A", 2)->groupNumbers[1], 2);

  EXPECT_EQ(FindGroupTypeBit("0_R2329"), kGeneratorBit);
  EXPECT_EQ(FindGroupTypeBit("FE_S2346A_LUMI"), kGeneratorBit);
  EXPECT_EQ(FindGroupTypeBit("R23IO_recv"), kAnalyzerBit);
  EXPECT_EQ(FindGroupTypeBit("FE_R2350"), -1);
  EXPECT_EQ(FindFrontEndTable("R2316B")[0].lastPin, 2);
  EXPECT_EQ(FindFrontEndTable("R2316#001"), nullptr);
}

}  // namespace
