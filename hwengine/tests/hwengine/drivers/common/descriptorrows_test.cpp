// descriptorrows_test.cpp - the descriptor rows that name the first group of module drivers
#include <gtest/gtest.h>

#include <string>

#include "hwengine/descriptions/descriptortables.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

// The row of the name in the front-end table of the key; null when there is none.
const DescriptorRow* FrontEndRow(const char* key, const char* name) {
  const DescriptorRow* table = FindFrontEndTable(key);
  // An unknown key gives the same null as a missing row, so the callers can test for both at once.
  if (table == nullptr) return nullptr;
  // The walk skips the first entry and stops at the end row. A table without an end row would be
  // read past its end, and the rows before it need a name, because it is turned into a string.
  for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row)
    if (std::string(row->name) == name) return row;
  return nullptr;
}

// A row without a factory holds a null pointer, from which a string must not be built. Mapping it
// to empty text lets the expected tables write "" for a row that names no class.
std::string FactoryText(const char* factory) { return factory != nullptr ? factory : ""; }

// The class that reads DESKEW_0 and the driver that writes it carry the same suffix, such as
// 40010004 for R2316 or 40010e01 for FE_S2349A_LUMI, so the two have to change together. R2390 and
// R2329 use the pair without a suffix.
TEST(FirstDriverGroupRows, DeskewClassesFollowTheFrontEndFamily) {
  // The entries of R23IO_recv show a front end with a read class alone: neither a limit check nor
  // a driver is named there.
  struct Case {
    const char* key;
    const char* cableLimit;
    const char* zeroLimit;
    const char* zeroRead;
    const char* zeroDriver;
  } const cases[] = {
      {"R2390", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropDeskew0", "HwDrvDeskew0"},
      {"R2329", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropDeskew0", "HwDrvDeskew0"},
      {"R2316", "PropHdlrDeskewGigaCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010004",
       "HwDrvGigaDeskew0_40010004"},
      {"R2319", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010013",
       "HwDrvGigaDeskew0_40010013"},
      {"R23IO_recv", "", "", "RdPropGigaDeskew0_40010013", ""},
      {"FE_R2385A", "PropHdlrDeskewGigaCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010203",
       "HwDrvGigaDeskew0_40010203"},
      {"FE_R2388A", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010303",
       "HwDrvGigaDeskew0_40010303"},
      {"FE_R2336", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010103",
       "HwDrvGigaDeskew0_40010103"},
      {"FE_S2349A_LUMI", "PropHdlrDeskewCable", "PropHdlrDeskew0", "RdPropGigaDeskew0_40010e01",
       "HwDrvGigaDeskew0_40010e01"},
  };
  for (const Case& c : cases) {
    const DescriptorRow* cable = FrontEndRow(c.key, "DESKEW_CABLE");
    const DescriptorRow* zero = FrontEndRow(c.key, "DESKEW_0");
    // ASSERT leaves the test at a missing row, since the checks below read through both pointers.
    // Those use EXPECT, so one wrong class doesn't hide the others.
    ASSERT_NE(cable, nullptr) << c.key;
    ASSERT_NE(zero, nullptr) << c.key;
    EXPECT_EQ(FactoryText(cable->handlerFactory), c.cableLimit) << c.key;
    EXPECT_EQ(FactoryText(zero->handlerFactory), c.zeroLimit) << c.key;
    EXPECT_EQ(FactoryText(zero->propertyFactory), c.zeroRead) << c.key;
    EXPECT_EQ(FactoryText(zero->driverFactory), c.zeroDriver) << c.key;
  }
}

// An empty handler or driver is an expectation too: a row that gains a class where "" stands fails
// just like one that names the wrong class.
TEST(FirstDriverGroupRows, SharedRowsNameTheirChecksAndDrivers) {
  // Related front ends can share a check and differ in the driver: R2312 and R2312B both use
  // PropHdlrR2316aLevel for HIL, but the second one drives it with
  // HwDrvR231XaLevelsWithExtAttenuation.
  struct Case {
    const char* key;
    const char* row;
    const char* handler;
    const char* driver;
  } const cases[] = {
      {"R2329", "HIL", "PropHdlrR2308aLevel", ""},
      {"R2329", "CAC_MODE", "PropHdlrCacMode", "HwDrvR232XaLevelsSlopesCac"},
      {"R2390", "MAIN_DELAY", "PropHdlrR23XXaMainDel", "HwDrvR23XXaMainDel"},
      {"R23IO_recv", "DESKEW_0", "", ""},
      {"R2316", "TERMINAL", "PropHdlrConnection", ""},
      {"R2316", "DISCONNECT_MODE", "PropHdlrDisconnectMode", "DisconnectModeDriver"},
      {"R2316", "DATA_MODE", "", "HwDrvDataMode"},
      {"FE_R2338", "HIL", "PropHdlrR2311aLevel", "HwDrvR231XaLevels"},
      {"FE_R2311", "HIL", "PropHdlrR2311aLevel", "HwDrvR231XaLevelsWithExtAttenuation"},
      {"FE_S2346A", "CSTATE", "", "HwDrvR23XXaCState"},
      {"FE_S2346A", "RUN_STOP", "", "HwDrvR23XXaRs"},
      {"FE_S2346A_LUMI", "S2346_LUMI_CONNECT", "", "HwDrvR23XXaConnect"},
      {"FE_S2349A", "CHECK_FREQ_RANGE", "PropHdlrFreqRangeCheck", ""},
      {"R2316", "HIL", "PropHdlrR2316aLevel", "HwDrvR231XaLevels"},
      {"R2312", "HIL", "PropHdlrR2316aLevel", "HwDrvR231XaLevels"},
      {"R2312B", "HIL", "PropHdlrR2316aLevel", "HwDrvR231XaLevelsWithExtAttenuation"},
      {"R2319", "KESS_TERM_VOLT", "PropHdlrR2319aRecKESSTerm", "HwDrvR2319aRecKessTerm"},
      {"R2310", "KESS_TERM_VOLT", "PropHdlrR2319aRecKESSTerm", "HwDrvR2319aRecKessTerm"},
      {"R2319", "REC_DEL_SWEEP", "PropHdlrR2319aRecSweepDel", ""},
      {"FE_R2314", "REC_DEL_SWEEP", "PropHdlrR2319aRecSweepDel", ""},
      {"FE_S2349A", "REC_DEL_SWEEP", "PropHdlrR2319aRecSweepDel", ""},
      {"R2319", "REC_DEL_SWEEP_DER", "", "HwDrvR2319aRecSweepDelDer"},
      {"R2319", "DETECT_ENABLE", "", "HwDrvR2319aDetectEnable"},
      {"R2390", "REC_DEL_SWEEP_AVA", "PropHdlrR2390aDelSweepAva", ""},
      {"R2390", "KESS_TERM_VOLT", "PropHdlrR2394aRecKessTerm", "HwDrvR2319aRecKessTerm"},
      {"R23IO_recv", "KESS_TERM_VOLT", "PropHdlrR2394aRecKessTerm", "HwDrvR2319aRecKessTerm"},
      {"R2390", "KESS_LOTHRESHOLD", "PropHdlrR2394aRecKessHiLoThres", ""},
      {"R2390", "REC_DEL_SWEEP", "PropHdlrR2319aRecSweepDel", ""},
      {"R2393", "HIL", "PropHdlrR2393aLevel", ""},
      {"R23IO_stim", "HIL", "PropHdlrR2393aLevel", ""},
      {"R2390", "REC_DEL_VALUE", "PropHdlrR2322aRecDelay", ""},
      {"R2319", "REC_DEL_VALUE", "PropHdlrR2322aRecDelay", ""},
      {"FE_R2336", "REC_DEL_VALUE", "PropHdlrR2322aRecDelay", ""},
  };
  for (const Case& c : cases) {
    const DescriptorRow* row = FrontEndRow(c.key, c.row);
    ASSERT_NE(row, nullptr) << c.key << " " << c.row;
    // Key and row name are both printed on failure, because the same row name occurs under several
    // keys.
    EXPECT_EQ(FactoryText(row->handlerFactory), c.handler) << c.key << " " << c.row;
    EXPECT_EQ(FactoryText(row->driverFactory), c.driver) << c.key << " " << c.row;
  }
}

// The tables name their classes as plain text, so a misspelt or unregistered factory is not
// noticed when compiling. This test looks up the names found in the module, group and front-end
// tables and demands a registration for those of the listed families.
TEST(FirstDriverGroupRows, EveryFactoryTheRowsNameIsRegistered) {
  // The entries are prefixes, not full names: PropHdlrDeskew covers PropHdlrDeskew0,
  // PropHdlrDeskewCable and PropHdlrDeskewGigaCable. A class whose name fits no prefix is passed
  // over silently, so a new family needs an entry here to be checked.
  const char* const families[] = {"RdPropR23XXa",
                                  "RdPropR232Xa",
                                  "PropRdReadMinPer",
                                  "ForceOptionSimpleProperty",
                                  "AlwaysReadFromModuleSimpleProperty",
                                  "PinIndependentCal",
                                  "PinDependentC",
                                  "RdPropDeskew0",
                                  "RdPropGigaDeskew0",
                                  "HwDrvGigaDeskew0",
                                  "PropHdlrDeskew",
                                  "PropHdlrR23XXaSerNr",
                                  "DisconnectModeDriver",
                                  "SpeciesStateDriver",
                                  "SingleStepsDriver",
                                  "HwDrvFabCmd",
                                  "PropHdlrFabCmdEnum",
                                  "HwDrvR2350",
                                  "PropHdlrR2350",
                                  "RdPropR2350",
                                  "R2357EnumPropertyHandler",
                                  "ExtClkPerDerProperty",
                                  "PropHdlrR2398aSysPeriodMux",
                                  "RdPropAnalyzerCDR",
                                  "PinDependentParcelPropertyR2313aMuxDeskewTable",
                                  "PinDependentPropertyR2313OutpDelSwe",
                                  "RdPropR2357",
                                  "PropHdlrCdrCurrent",
                                  "HwDrvR23XX",
                                  "HwDrvR231Xa",
                                  "HwDrvR232Xa",
                                  "HwDrvDeskew0",
                                  "HwDrvDataMode",
                                  "PropHdlrR2308a",
                                  "PropHdlrR2316a",
                                  "PropHdlrR2319a",
                                  "HwDrvR2319a",
                                  "PropHdlrR2390a",
                                  "RdPropR2390a",
                                  "PropHdlrR2393a",
                                  "PropHdlrR2394a",
                                  "PropHdlrR2322a",
                                  "PropHdlrR23XXa",
                                  "PropHdlrCacMode",
                                  "PropHdlrConnection",
                                  "PropHdlrSpeciesState",
                                  "PropHdlrClockState",
                                  "PropHdlrDisconnectMode",
                                  "PropHdlrTheMasterMode",
                                  "PropHdlrFreqRangeCheck",
                                  "PropTheMasterMode",
                                  "PropRunStop",
                                  "MultiplierLimitProperty",
                                  "TrigMuxMultLimitProperty"};
  auto ours = [&](const char* factory) {
    // Must come before the loop, which builds a string from the pointer; a row may well leave a
    // factory out.
    if (factory == nullptr) return false;
    // Searching backwards from position 0 can match nowhere but at the start, which makes this a
    // test for the prefix. HwDrvR23XXaRs fits HwDrvR23XX, while a name that has it further in does
    // not.
    for (const char* family : families)
      if (std::string(factory).rfind(family, 0) == 0) return true;
    return false;
  };
  const FactoryRegistry& registry = FactoryRegistry::Global();
  // Counts names as often as rows use them, so one class named in ten rows adds ten.
  unsigned long named = 0;
  auto check = [&](const DescriptorRow* table) {
    // Starts behind the first entry and ends at the end row, as the search in FrontEndRow does.
    for (const DescriptorRow* row = table + 1; !IsEndRow(*row); ++row) {
      // Each name is looked up among factories of its own kind. A handler's name in the driver
      // column therefore fails, even though that name is registered as a handler.
      const struct {
        const char* factory;
        bool registered;
      } factories[] = {
          {row->propertyFactory, registry.FindProperty(row->propertyFactory) != nullptr},
          {row->handlerFactory, registry.FindHandler(row->handlerFactory) != nullptr},
          {row->driverFactory, registry.FindDriver(row->driverFactory) != nullptr}};
      for (const auto& n : factories) {
        // Skips empty columns as well as names of other families, whose registration is not judged
        // here.
        if (!ours(n.factory)) continue;
        ++named;
        EXPECT_TRUE(n.registered) << n.factory;
      }
    }
  };
  // The registries end with a row whose table is null, while the front-end list further down holds
  // bare table pointers and ends with a null pointer.
  for (const RegistryRow* r = kModuleRegistry; r->table != nullptr; ++r) check(r->table);
  for (const RegistryRow* r = kGroupRegistry; r->table != nullptr; ++r) check(r->table);
  for (const DescriptorRow* const* t = kFrontEndTables; *t != nullptr; ++t) check(*t);
  // Guards against passing without checking anything: if the walks found no rows or the prefixes
  // matched nothing, no EXPECT inside the loops would run and the test would succeed.
  EXPECT_GT(named, 500u);
}

}  // namespace
