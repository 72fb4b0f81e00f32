// exportednames_test.cpp - the exported name constants: counts per family and telling texts
#include "hwengine/exportednames.h"
#include "hwengine/objectmodel/exportedname.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

TEST(ExportedNames, EveryFamilyHasItsCount) {
  std::map<NameFamily, std::size_t> counts;
  for (std::size_t i = 0; i < kExportedNameCount; ++i) ++counts[kExportedNames[i].family];
  EXPECT_EQ(counts[NameFamily::Property], 652u);
  EXPECT_EQ(counts[NameFamily::PropertyPointer], 6u);
  EXPECT_EQ(counts[NameFamily::Param], 116u);
  EXPECT_EQ(counts[NameFamily::FrontEnd], 19u);
  EXPECT_EQ(counts[NameFamily::ModuleType], 42u);
  EXPECT_EQ(counts[NameFamily::GroupClass], 4u);
  EXPECT_EQ(kExportedNameCount, 652u + 6u + 116u + 19u + 42u + 4u);
}

TEST(ExportedNames, IdentifiersAreUniqueAndCarryTheirFamilyPrefix) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < kExportedNameCount; ++i) {
    const ExportedName& name = kExportedNames[i];
    EXPECT_TRUE(seen.insert(name.identifier).second) << name.identifier;
    const std::string identifier = name.identifier;
    switch (name.family) {
      case NameFamily::Property:
      case NameFamily::PropertyPointer: EXPECT_EQ(identifier.rfind("prName", 0), 0u); break;
      case NameFamily::Param: EXPECT_EQ(identifier.rfind("param", 0), 0u); break;
      case NameFamily::FrontEnd: EXPECT_EQ(identifier.rfind("FE_", 0), 0u); break;
      default: break;
    }
  }
}

TEST(ExportedNames, ConstantsHoldTheirTexts) {
  struct Case {
    const char* constant;
    const char* text;
  } const cases[] = {
      {prName_FAB_CMD, ".FAB_CMD"},
      {FE_r2313a, "FE_R2313"},
      {emptya, ""},
      {paramCdrReset, ""},
      {prNameR23XX_SYS_PERIOD, "PERIOD"},
      {prNameS2313A_AMPLITUDE, "AMPLITUDE"},
      {prNameS2313A_EXT_ATTENUATOR, "OUT_EXTERNAL_ATTENUATOR"},
      {LUMI_SYSTEM, "S275XA"},
      {r2385a001, "R2385A#001"},
      {r23ior, "R23IO_recv"},
      {CentralGroupClassName, "CENTRAL"},
      {paramVxiLinesEn, "SEQ_TRIG_LINE_DISABLE"},
      {prNameS2313A_SINGLE_ENDED_ENABLE, "SINGLE_ENDED_MODE_ENABLE"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.constant, c.text);
}

TEST(ExportedNames, EmptyTextsAreFoundNotTakenForMissing) {
  const ExportedName* module = FindExportedNameByText(NameFamily::ModuleType, "");
  ASSERT_NE(module, nullptr);
  EXPECT_STREQ(module->identifier, "emptya");
  const ExportedName* param = FindExportedNameByText(NameFamily::Param, "");
  ASSERT_NE(param, nullptr);
  EXPECT_STREQ(param->identifier, "paramCdrReset");
  EXPECT_EQ(FindExportedNameByText(NameFamily::GroupClass, ""), nullptr);
  EXPECT_EQ(FindExportedNameByText(NameFamily::ModuleType, "R9999Z"), nullptr);
  EXPECT_EQ(FindExportedNameByText(NameFamily::ModuleType, nullptr), nullptr);
}

TEST(ExportedNames, SharedTextsAreFoundByText) {
  const ExportedName* period = FindExportedNameByText(NameFamily::Property, "PERIOD");
  ASSERT_NE(period, nullptr);
  EXPECT_STREQ(period->text, prNameR23XX_SYS_PERIOD);
  const ExportedName* data = FindExportedNameByText(NameFamily::Param, "DATA");
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->identifier, "paramDataModeData");
}

}  // namespace
