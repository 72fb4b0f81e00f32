// moduleidentity_test.cpp - identification strings: splitting, defaults and reading a module's identity
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../networkfixture.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "containers/rwordered.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/frontendgroups.h"

namespace {

using modulebus::Call;
using modulebus::Op;
using modulebus::Reaction;
using modulebus::RegisterWrite;
using Strings = std::vector<std::string>;

const char kR2318AId[] =
    "<VELMORA TECHNOLOGIES, R2318,00, <>, \"\",Module Software Version = 0.00, Boot Loader "
    "Version = 0.0,<R2316,00, <>, \"\">,<R2319,00, <>, \"\">>";

Strings Split(const char* text) {
  DstringList items;
  items.append("left over");
  DescriptionPool::SplitIdString(text, items);
  Strings split;
  for (unsigned long i = 0; i < items.length(); ++i) split.push_back(items[i].c_str());
  return split;
}

std::vector<std::uint8_t> IdentityBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(SplitIdStringTest, ListsAndQuotedTextsStayWhole) {
  struct Case {
    const char* text;
    Strings items;
  };
  const Case cases[] = {
      {"<A, <b,c>, \"x,y\" ,d>", {"A", "<b,c>", "\"x,y\"", "d"}},
      {"<>", {""}},
      {"<#001, #002>", {"#001", "#002"}},
      {"<  , a b ,>", {"", "a b", ""}},
      {"", {}},
      {"no brackets, at all", {}},
      {"<a, \"<not, a list>\", <<x>,y>>", {"a", "\"<not, a list>\"", "<<x>,y>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.items) << c.text;
}

class DefaultIdStringTest : public ::testing::Test {
protected:
  ExState Default(const char* type, const char* option, Dstring& id) {
    Instrument instrument("M");
    instrument.SetType(type, 0);
    DstringList options;
    if (*option) options.append(option);
    instrument.SetOptions(options);
    return pool.GetDefaultIdString(instrument, id, conditions);
  }

  DescriptionPool pool;
  ConditionList conditions;
};

TEST_F(DefaultIdStringTest, EveryListedProductHasAWellFormedString) {
  struct Case {
    const char* type;
    const char* option;
    const char* product;
    unsigned long frontEnds;
  };
  const Case cases[] = {
      {"R2396A", "", "R2396", 4},        {"R2350B", "", "R2350B", 1},
      {"R2353A", "", "R2353A", 1},       {"R2357A", "", "R2357A", 1},
      {"R2318A", "", "R2318", 2},        {"R2318B", "", "R2318B", 2},
      {"R2311A", "", "R2311A", 1},       {"R2314A", "", "R2314A", 1},
      {"R2313A", "", "R2313A", 1},       {"R2313B", "", "R2313B", 1},
      {"R2317A", "", "R2317A", 1},       {"R2317B", "", "R2317B", 1},
      {"R2385A", "#001", "R2385A", 2},   {"R2385A", "#002", "R2385A", 2},
      {"R2388A", "", "R2388A", 2},       {"R2388A", "#001", "R2388A", 2},
      {"R2388A", "#002", "R2388A", 2},   {"R2388A", "#003", "R2388A", 2},
      {"R2388A", "#004", "R2388A", 2},   {"S2313A", "", "S2313A", 2},
      {"R2338A", "", "R2338A", 1},       {"R2336A", "", "R2336A", 1},
      {"S2346A", "", "S2346A", 1},       {"S2349A", "", "S2349A", 1},
  };
  ASSERT_EQ(std::size(cases), 24u);
  for (const Case& c : cases) {
    Dstring id;
    ASSERT_EQ(Default(c.type, c.option, id), 0) << c.type << c.option;
    const Strings items = Split(id.c_str());
    ASSERT_EQ(items.size(), 7 + c.frontEnds) << id.c_str();
    EXPECT_EQ(items[0], "VELMORA TECHNOLOGIES");
    EXPECT_EQ(items[1], c.product);
    EXPECT_EQ(items[3], std::string("<") + c.option + ">");
    EXPECT_EQ(items[5], "Module Software Version = 0.00");
    EXPECT_EQ(items[6], "Boot Loader Version = 0.0");
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DefaultIdStringTest, StringsAreBuiltCharacterForCharacter) {
  struct Case {
    const char* type;
    const char* option;
    const char* id;
  };
  const Case cases[] = {
      {"R2318A", "", kR2318AId},
      {"R2350B", "",
       "<VELMORA TECHNOLOGIES, R2350B, , <>, \"\",Module Software Version = 0.00, Boot Loader "
       "Version = 0.0,<FE_R2350, , <>, \"\"> >"},
      {"R2385A", "#002",
       "<VELMORA TECHNOLOGIES, R2385A,00, <#002>, \"\",Module Software Version = 0.00, Boot "
       "Loader Version = 0.0,<FE_R2385A,00, <>, \"\">,<0, , <>, \"\">>"},
      {"R2396A", "",
       "<VELMORA TECHNOLOGIES, R2396,00, <>, \"\",Module Software Version = 0.00, Boot Loader "
       "Version = 0.0,<R2393, , <>, \"\">,<R2393, , <>, \"\">,<R2393, , <>, \"\">,<R2393, , <>, "
       "\"\">>"},
  };
  for (const Case& c : cases) {
    Dstring id;
    ASSERT_EQ(Default(c.type, c.option, id), 0);
    EXPECT_EQ(id, c.id);
  }
}

TEST_F(DefaultIdStringTest, UnlistedProductsHaveNone) {
  for (const char* option : {"", "#003"}) {
    Dstring id("kept");
    EXPECT_EQ(Default("R2385A", option, id), 2);
    EXPECT_EQ(id, "kept");
  }
  EXPECT_EQ(Tokens(conditions), (Strings{"FW_NO_DEFAULT_ID_STRING", "FW_NO_DEFAULT_ID_STRING"}));
}

// Reading identities of the pool's instrument "DG1" (R2318A, VXI0, logical address 24).
class ReadIdentityTest : public NetworkFixture {
protected:
  ReadIdentityTest() {
    dg = new Instrument("DG1");
    dg->SetType("R2318A", 0);
    dg->SetIoPathToken(IoPathVxiRbDirect, 0);
    dg->SetInterface("VXI0", 0);
    dg->SetLogicalAddress(24, 0);
    pool.AddInstrument(new Instrument("OTHER"));
    pool.AddInstrument(dg);
    pool.SetModuleIo(&io);
  }
  ~ReadIdentityTest() override {
    frontEnds.clearAndDestroy();
    ForceLumiFirmwareProcess(-1);
  }

  // The module answers `id` to the identification command.
  void Answer(const std::string& id) {
    module.OnCommand(402, 1, Reaction{{}, {}, {IdentityBytes(id)}, {}});
  }
  ExState Read(int useDefault = 0) {
    return pool.ReadInstrumentIdentity("DG1", useDefault, frontEnds, info, conditions);
  }
  FrontEnd* FrontEndAt(std::size_t i) const { return static_cast<FrontEnd*>(frontEnds[i]); }
  Strings FrontEndTypes() const {
    Strings types;
    for (std::size_t i = 0; i < frontEnds.entries(); ++i)
      types.push_back(FrontEndAt(i)->GetType().c_str());
    return types;
  }

  DescriptionPool pool;
  Instrument* dg;
  RWOrdered frontEnds;
  ModuleInfo info;
};

TEST_F(ReadIdentityTest, AModuleAnswerFillsTheIdentityAndTheFrontEnds) {
  Answer("<VELMORA TECHNOLOGIES, R2318, 07, <#002, #001>, \"Data generator\", Module Software "
         "Version = 5.69.3.65, Boot Loader Version = 1.2, <R2316,SN1,<#005>,\"Out, fast\">, "
         "<0, , <>, \"\">>");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(conditions.length(), 0u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{32, 1}, {402, 1}, {32, 4}}));
  EXPECT_EQ(info.GetInstrumentName(), "DG1");
  EXPECT_EQ(info.GetMaker(), "VELMORA TECHNOLOGIES");
  EXPECT_EQ(info.GetProduct(), "R2318");
  EXPECT_EQ(info.GetThirdField(), "07");
  EXPECT_EQ(info.GetDescription(), "Data generator");
  EXPECT_EQ(info.GetSoftwareVersion(), "Module Software Version = 5.69.3.65");
  EXPECT_EQ(info.GetBootLoaderVersion(), "Boot Loader Version = 1.2");
  ASSERT_EQ(info.GetOptionCount(), 2u);
  EXPECT_EQ(info.GetOption(0), "#001");

  EXPECT_EQ(FrontEndTypes(), (Strings{"R2316", "0"}));
  EXPECT_EQ(FrontEndAt(0)->GetSerialNumber(), "SN1");
  EXPECT_EQ(FrontEndAt(0)->GetDescription(), "Out, fast");
  ASSERT_EQ(FrontEndAt(0)->GetOptions().length(), 1u);
  EXPECT_EQ(FrontEndAt(0)->GetOptions()[0], "#005");
  EXPECT_EQ(FrontEndAt(1)->GetSerialNumber(), "") << "an empty slot gets no fields";
}

TEST_F(ReadIdentityTest, ABusyOrErrorStatusWordIsResetFirst) {
  struct Case {
    unsigned long statusWord;
    unsigned long count;
  };
  const Case cases[] = {{2, 2}, {3, 0}, {4, 0}, {7, 7}};
  for (const Case& c : cases) {
    bus.ClearLog();
    module.SetStatusWord(c.statusWord);
    Answer(kR2318AId);
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{32, 4}, {32, 1}, {402, 1}, {32, 4}}));
    for (const Call& call : module.Calls())
      if (call.op == Op::WriteRegister && call.reg == 32 && call.value == 4) {
        EXPECT_EQ(call.word, c.count) << c.statusWord;
        break;
      }
  }
}

TEST_F(ReadIdentityTest, AModuleWithoutFrontEndItemsGetsTheDefaultOnes) {
  Answer("<VELMORA TECHNOLOGIES, R2318, 00, <>, \"\", Module Software Version = 5.69.3.70, "
         "Boot Loader Version = 1.0>");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(FrontEndTypes(), (Strings{"R2316", "R2319"}));
  EXPECT_EQ(info.GetSoftwareVersion(), "Module Software Version = 5.69.3.70");
}

TEST_F(ReadIdentityTest, AModuleThatAnswersNothingIsDescribedByTheDefaultString) {
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(FrontEndTypes(), (Strings{"R2316", "R2319"}));
  EXPECT_EQ(info.GetSoftwareVersion(), "Module Software Version = 0.00");
  bus.ClearLog();
  EXPECT_EQ(Read(1), 0);
  EXPECT_TRUE(Writes().empty()) << "the default switch reads nothing from the module";
  EXPECT_EQ(FrontEndTypes(), (Strings{"R2316", "R2319"}));
}

TEST_F(ReadIdentityTest, TheProductMustMatchTheDescribedType) {
  struct Case {
    const char* product;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {{"R2318", 0, {}},
                        {"R2318A", 0, {}},
                        {"R2318B", 2, {"FW_PRODUCT_STRING_MISMATCH"}},
                        {"R2319", 2, {"FW_PRODUCT_STRING_MISMATCH"}},
                        {"R23", 0, {}}};
  for (const Case& c : cases) {
    conditions.remove();
    Answer(std::string("<V, ") + c.product + ", 00, <>, \"\", S, B, <R2316, , <>, \"\">>");
    EXPECT_EQ(Read(), c.result) << c.product;
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.product;
  }
}

TEST_F(ReadIdentityTest, AnAnswerWithTooFewItemsIsRefused) {
  Answer("<V, R2318, 00>");
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ID_STRING_NOT_VALID"});
}

TEST_F(ReadIdentityTest, UnknownNamesAndAMissingModuleAccess) {
  info.SetMaker("stale");
  EXPECT_EQ(pool.ReadInstrumentIdentity("NOPE", 0, frontEnds, info, conditions), 0);
  EXPECT_EQ(info.GetMaker(), "");
  EXPECT_TRUE(module.Calls().empty());

  pool.SetModuleIo(nullptr);
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_IOINTF_NOT_INITIALIZED"});
}

TEST_F(ReadIdentityTest, AModuleThatDoesNotGetIdleEndsTheRead) {
  bus.FailNext(Op::QueryExpectedStatus, "no answer");
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{32, 1}}));
}

TEST_F(ReadIdentityTest, AClockModuleWithOnlyEmptySlotsIsReadAgainFromTheDefault) {
  dg->SetType("R2350B", 1);
  Answer("<V, R2350B, , <>, \"\", S, B, <0, , <>, \"\">>");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(FrontEndTypes(), Strings{"FE_R2350"});
  EXPECT_EQ(info.GetMaker(), "VELMORA TECHNOLOGIES");
}

TEST_F(ReadIdentityTest, OfflineFrontEndsComeFromTheDescription) {
  dg->SetIoPathToken(IoPathOffline, 1);
  dg->AddFrontEnd("R2316");
  dg->AddFrontEnd("0");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(FrontEndTypes(), (Strings{"R2316", "0"}));
  EXPECT_TRUE(bus.Log().empty());
}

ExState FailingBiosCheck(DescriptionPool&, Instrument& instrument, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_MOD_BOOT_ERROR");
  loader.ConditionArgument(instrument.GetName());
  loader.ConditionDone();
  return 2;
}

unsigned long updatedIndex = 99;
void RecordUpdate(DescriptionPool&, unsigned long index) {
  updatedIndex = index;
}

TEST_F(ReadIdentityTest, TheStartupChecksJudgeTheFirmware) {
  pool.SetStartupChecks(FailingBiosCheck, RecordUpdate);
  Answer(kR2318AId);
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_BOOT_ERROR"});
  EXPECT_EQ(info.GetMaker(), "") << "nothing is filled after a failed check";
}

TEST_F(ReadIdentityTest, TheSerialTesterFirmwareLooksForTheBootLoaderFirst) {
  ForceLumiFirmwareProcess(1);
  updatedIndex = 99;
  pool.SetStartupChecks(nullptr, RecordUpdate);
  module.OnCommand(402, 0, Reaction{{}, {}, {IdentityBytes("S2346A BOOT-LOADER 1.0")}, {}});
  Answer(kR2318AId);
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(updatedIndex, 1u);
  EXPECT_EQ(Writes(),
            (std::vector<RegisterWrite>{{32, 1}, {402, 0}, {32, 4}, {402, 1}, {32, 4}}));

  ForceLumiFirmwareProcess(0);
  updatedIndex = 99;
  bus.ClearLog();
  Answer(kR2318AId);
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(updatedIndex, 99u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{32, 1}, {402, 1}, {32, 4}}));
}

}  // namespace
