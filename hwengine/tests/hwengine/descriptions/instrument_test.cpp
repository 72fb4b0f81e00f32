// instrument_test.cpp - instrument records: settings, flag bits, copies and the record check
#include "hwengine/descriptions/instrument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"

namespace {

using Strings = std::vector<std::string>;

// A complete VXI record.
void DescribeVxi(Instrument& instrument, int address) {
  instrument.SetType("R2318A", 0);
  instrument.SetIoPathToken(IoPathVxiRbDirect, 0);
  instrument.SetInterface("VXI0", 0);
  instrument.SetLogicalAddress(address, 0);
}

TEST(InstrumentTest, StartsUndefinedWithOnlyTheNameBit) {
  Instrument gen("GEN1");
  EXPECT_EQ(gen.GetName(), "GEN1");
  EXPECT_EQ(gen.GetType(), "");
  EXPECT_EQ(gen.GetIoPathToken(), IoPathUndefined);
  EXPECT_STREQ(gen.GetIoPathName(), "undefined");
  EXPECT_EQ(gen.GetAccessMode(), 0);
  EXPECT_EQ(gen.GetFlags(), unsigned{Instrument::kNameSet});
  unsigned first = 0, second = 1;
  gen.GetModuleInfo(first, second);
  EXPECT_EQ(first, 4095u);
  EXPECT_EQ(second, 0u);
  EXPECT_EQ(Instrument("").GetFlags(), 0u);
  EXPECT_EQ(Instrument(nullptr).GetName(), "");
}

TEST(InstrumentTest, TheTypeChoosesTheDefaultAccessMode) {
  struct Case {
    const char* type;
    ModeA24 mode;
  };
  const Case cases[] = {{"R2318B", 2}, {"R2385A", 2}, {"R2388A", 2}, {"R2311A", 2},
                        {"R2314A", 2}, {"R2338A", 2}, {"R2336A", 2}, {"S2346A", 2},
                        {"S2349A", 2}, {"S2313A", 2}, {"R2318A", 1}, {"R2350B", 1},
                        {"R2396A", 1}, {"X", 1}};
  for (const Case& c : cases) {
    Instrument instrument("M");
    instrument.SetType(c.type, 0);
    EXPECT_EQ(instrument.GetAccessMode(), c.mode) << c.type;
    EXPECT_TRUE(instrument.GetFlags() & Instrument::kTypeSet);
  }
}

TEST(InstrumentTest, AccessModeKindsAndTheOpenHandle) {
  Instrument instrument("M");
  instrument.SetAccessMode(32, 0);
  EXPECT_EQ(instrument.GetAccessMode(), 2);
  instrument.SetAccessMode(16, 0);
  EXPECT_EQ(instrument.GetAccessMode(), 1);
  instrument.SetAccessMode(5, 0);
  EXPECT_EQ(instrument.GetAccessMode(), 1);
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kAccessModeSet);
  int handle = 0;
  instrument.SetHandle(&handle);
  instrument.SetAccessMode(2, 0);
  EXPECT_EQ(instrument.GetAccessMode(), 1) << "ignored while the handle is open";
  EXPECT_FALSE(instrument.GetFlags() & Instrument::kChangedWhileOpen);
  instrument.SetAccessMode(2, 1);
  EXPECT_EQ(instrument.GetAccessMode(), 2);
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kChangedWhileOpen);
}

TEST(InstrumentTest, InterfaceAndAddressGivenTwiceKeepTheFirstAndAreFlagged) {
  Instrument instrument("M");
  instrument.SetInterface("VXI0", 0);
  instrument.SetInterface("VXI0", 0);
  EXPECT_FALSE(instrument.GetFlags() & Instrument::kInterfaceTwice);
  instrument.SetInterface("VXI1", 0);
  EXPECT_EQ(instrument.GetInterface(), "VXI0");
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kInterfaceTwice);
  instrument.SetInterface("VXI2", 1);
  EXPECT_EQ(instrument.GetInterface(), "VXI2");

  instrument.SetLogicalAddress(24, 0);
  instrument.SetLogicalAddress(24, 0);
  EXPECT_FALSE(instrument.GetFlags() & Instrument::kAddressTwice);
  instrument.SetLogicalAddress(40, 0);
  EXPECT_EQ(instrument.GetLogicalAddress(), 24);
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kAddressTwice);

  int handle = 0;
  instrument.SetHandle(&handle);
  instrument.SetLogicalAddress(56, 1);
  EXPECT_EQ(instrument.GetLogicalAddress(), 56);
  EXPECT_EQ(instrument.GetHandle(), nullptr) << "a forced address drops the handle";
  EXPECT_FALSE(instrument.GetFlags() & Instrument::kHandleOpen);
}

TEST(InstrumentTest, OptionsAreSortedByNumberEachNumberOnce) {
  struct Case {
    std::vector<const char*> options;
    const char* text;
  };
  const Case cases[] = {{{"#002", "#001"}, "#001#002"},
                        {{"#010", "#2", "#010"}, "#2#010"},
                        {{"#001"}, "#001"},
                        {{}, ""}};
  for (const Case& c : cases) {
    Instrument instrument("M");
    instrument.SetType("R2385A", 0);
    DstringList options;
    for (const char* option : c.options) options.append(option);
    instrument.SetOptions(options);
    EXPECT_EQ(instrument.GetOptions(), c.text);
    EXPECT_EQ(instrument.GetProductWithOption(), Dstring("R2385A") + c.text);
    EXPECT_TRUE(instrument.GetFlags() & Instrument::kOptionsSet);
  }
}

TEST(InstrumentTest, ModuleInfoSetsTheFrameOnlyWhileNoFrameWasGiven) {
  Instrument described("M");
  described.SetFrame(2);
  described.SetModuleInfo(0xFFC, 9);
  unsigned first = 0, second = 0;
  described.GetModuleInfo(first, second);
  EXPECT_EQ(first, 0xFFCu);
  EXPECT_EQ(second, 2u);

  Instrument detected("N");
  detected.SetModuleInfo(0xFFC, 9);
  detected.SetModuleInfo(0xFFD, 10);
  detected.GetModuleInfo(first, second);
  EXPECT_EQ(first, 0xFFDu);
  EXPECT_EQ(second, 9u);
  EXPECT_EQ(detected.GetFrame(), 9u);
}

TEST(InstrumentTest, SettingsChangedWhileTheHandleIsOpenAreFlagged) {
  Instrument instrument("M");
  DescribeVxi(instrument, 24);
  int handle = 0;
  instrument.SetHandle(&handle);
  EXPECT_FALSE(instrument.GetFlags() & Instrument::kChangedWhileOpen);
  instrument.SetType("R2318B", 0);
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kChangedWhileOpen);
  instrument.CloseHandle();
  EXPECT_FALSE(instrument.GetFlags() & (Instrument::kChangedWhileOpen | Instrument::kHandleOpen));

  int other = 0;
  instrument.SetHandle(&handle);
  instrument.SetHandle(&other);
  EXPECT_TRUE(instrument.GetFlags() & Instrument::kChangedWhileOpen) << "a second handle";
}

TEST(InstrumentTest, CopyTakesTheSettingsButNotTheNameNorTheHandle) {
  Instrument from("FROM");
  DescribeVxi(from, 24);
  DstringList options;
  options.append("#001");
  from.SetOptions(options);
  from.AddFrontEnd("R2316");
  int handle = 0;
  from.SetHandle(&handle);
  from.SetLocked(1);

  Instrument to("TO");
  to = from;
  EXPECT_EQ(to.GetName(), "TO");
  EXPECT_EQ(to.GetType(), "R2318A");
  EXPECT_EQ(to.GetInterface(), "VXI0");
  EXPECT_EQ(to.GetLogicalAddress(), 24);
  EXPECT_EQ(to.GetOptions(), "#001");
  EXPECT_EQ(to.GetFrontEnd(0), "R2316");
  EXPECT_EQ(to.GetHandle(), nullptr);
  EXPECT_EQ(to.IsLocked(), 0);
  EXPECT_EQ(to.GetFlags(), from.GetFlags() & ~unsigned{Instrument::kHandleOpen});

  Instrument unnamed("");
  unnamed.CopySettings(from);
  EXPECT_FALSE(unnamed.GetFlags() & Instrument::kNameSet);
}

TEST(InstrumentTest, ResetKeepsTheNameAndTheModuleInfo) {
  Instrument instrument("M");
  DescribeVxi(instrument, 24);
  instrument.SetModuleInfo(0xFFC, 3);
  instrument.AddFrontEnd("0");
  instrument.Reset();
  EXPECT_EQ(instrument.GetName(), "M");
  EXPECT_EQ(instrument.GetType(), "");
  EXPECT_EQ(instrument.GetInterface(), "");
  EXPECT_EQ(instrument.GetIoPathToken(), IoPathUndefined);
  EXPECT_EQ(instrument.GetFlags(), unsigned{Instrument::kNameSet});
  EXPECT_EQ(instrument.GetFrontEndCount(), 0u);
  EXPECT_EQ(instrument.IsFrontEndListGiven(), 0);
  unsigned first = 0, second = 0;
  instrument.GetModuleInfo(first, second);
  EXPECT_EQ(first, 0xFFCu);
  EXPECT_EQ(second, 3u);
}

TEST(InstrumentTest, ModuleFamilies) {
  struct Case {
    const char* type;
    int clock, second, lumi;
  };
  const Case cases[] = {{"R2350B", 1, 0, 0}, {"R2353A", 1, 0, 0}, {"R2357A", 1, 0, 0},
                        {"R2338A", 0, 1, 0}, {"R2336A", 0, 1, 0}, {"S2346A", 0, 0, 1},
                        {"S2349A", 0, 0, 1}, {"R2318A", 0, 0, 0}};
  for (const Case& c : cases) {
    Instrument instrument("M");
    instrument.SetType(c.type, 0);
    EXPECT_EQ(instrument.IsClockModule(), c.clock) << c.type;
    EXPECT_EQ(instrument.IsSecondClockModule(), c.second) << c.type;
    EXPECT_EQ(instrument.IsLumiClockModule(), c.lumi) << c.type;
  }
}

TEST(InstrumentTest, CheckReportsWhatTheDescriptionLacksOrGaveTwice) {
  struct Case {
    const char* what;
    std::function<void(Instrument&)> describe;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {
      {"complete", [](Instrument& i) { DescribeVxi(i, 24); }, 0, {}},
      {"address 254", [](Instrument& i) { DescribeVxi(i, 254); }, 0, {}},
      {"address 255", [](Instrument& i) { DescribeVxi(i, 255); }, 2, {"FW_VXI_LA_NOT_VALID"}},
      {"address 0", [](Instrument& i) { DescribeVxi(i, 0); }, 2, {"FW_VXI_LA_NOT_VALID"}},
      {"no interface",
       [](Instrument& i) {
         i.SetIoPathToken(IoPathVxiRbDirect, 0);
         i.SetLogicalAddress(24, 0);
       },
       2,
       {"FW_NO_INTERFACE_SPECIFIED"}},
      {"no address",
       [](Instrument& i) {
         i.SetIoPathToken(IoPathVxiRbDirect, 0);
         i.SetInterface("VXI0", 0);
       },
       2,
       {"FW_NO_VXI_LA_SPECIFIED"}},
      {"unsupported path",
       [](Instrument& i) {
         i.SetIoPathToken(IoPathUndefined, 0);
         i.SetInterface("VXI0", 0);
       },
       2,
       {"FW_IO_PATH_NOT_SUPPORTED"}},
      {"no path", [](Instrument& i) { i.SetInterface("VXI0", 0); }, 0, {}},
      {"nothing at all", [](Instrument&) {}, 2, {"FW_NO_INTERFACE_SPECIFIED"}},
      {"given twice",
       [](Instrument& i) {
         static int handle = 0;
         DescribeVxi(i, 24);
         i.SetInterface("VXI1", 0);
         i.SetLogicalAddress(25, 0);
         i.SetHandle(&handle);
         i.SetFrame(1);
       },
       2,
       {"FW_INTERFACE_MORE_THAN_ONCE", "FW_VXI_LA_MORE_THAN_ONCE", "FW_INSTR_IOHANDLEIGNORED"}},
      {"offline",
       [](Instrument& i) {
         i.SetIoPathToken(IoPathOffline, 0);
         i.SetLogicalAddress(300, 0);
         i.SetInterface("X", 0);
         i.SetInterface("Y", 0);
       },
       0,
       {}},
  };
  for (const Case& c : cases) {
    Instrument instrument("A");
    c.describe(instrument);
    ConditionList conditions;
    EXPECT_EQ(instrument.Check(conditions), c.result) << c.what;
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.what;
  }
}

TEST(InstrumentTest, AnOfflineCheckKeepsOnlyTheDescriptionBitsAndClearsTheAddress) {
  Instrument offline("A");
  offline.SetType("R2318A", 0);
  offline.SetIoPathToken(IoPathOffline, 0);
  offline.SetLogicalAddress(300, 0);
  offline.SetFrame(1);
  ConditionList conditions;
  EXPECT_EQ(offline.Check(conditions), 0);
  EXPECT_EQ(offline.GetLogicalAddress(), 0);
  EXPECT_EQ(offline.GetFlags(),
            unsigned{Instrument::kNameSet | Instrument::kTypeSet | Instrument::kPathSet});
  EXPECT_STREQ(offline.GetIoPathName(), "offline");
}

}  // namespace
