// identity_test.cpp - the serial tester modules' product number and BIOS message log
#include <cstdint>
#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "drivers/serialtester/lumiidentity.h"
#include "serialtestersystem.h"

namespace {

using IdBytes = std::vector<std::uint8_t>;

// An identification block of `size` bytes whose variant word at byte 24 is `variant`.
IdBytes IdentificationBlock(std::size_t size, std::uint8_t variant) {
  IdBytes block(size, 0);
  if (size > 27) block[27] = variant;
  return block;
}

class LumiIdentity : public SerialTesterSystem {
protected:
  std::string Text(const char* property, const char* signal) {
    DataParcel value;
    EXPECT_EQ(Get(property, signal, value), 0) << property << " " << Collected();
    return value.length() == 1 ? std::string(value[0].s().c_str()) : "?";
  }
};

TEST_F(LumiIdentity, OfflineTheLogIsTheOfflineText) {
  Build(false);
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin),
            "Offline-Mode: no BIOS Message-Log available");
}

// The product number of a plain S2346A front end at pin Q of module DG1.
class LumiProductNumber : public NetworkFixture {
protected:
  std::string LinkWith(const IdBytes& block) {
    const char* own = "FE_S2346A";
    auto* number = static_cast<RdPropLumiProdNo*>(
        Anchor(new RdPropLumiProdNo("PRODNO", DIstringT, own, "", 0, 0x1000), {pin}));
    AnswerBlock(module, 402, 0x40010D0F, block);
    EXPECT_EQ(number->Link(conditions), 0);
    DataParcel value;
    number->GetCurrentValue(value, conditions);
    return value.length() == 1 ? std::string(value[0].s().c_str()) : "?";
  }
  Pin* pin = AddPin("Q", 1);
};

TEST_F(LumiProductNumber, TheVariantFlagNamesTheSisterModelWhereTheBlockHoldsIt) {
  EXPECT_EQ(LinkWith(IdentificationBlock(28, 1)), "FE_S2342A");
  EXPECT_EQ(LinkWith(IdentificationBlock(28, 0)), "FE_S2346A");
  EXPECT_EQ(LinkWith(IdBytes(25, 0xFF)), "FE_S2346A") << "the word needs 28 bytes";
  instrument.SetIoPathToken(IoPathOffline, 1);
  EXPECT_EQ(LinkWith(IdentificationBlock(28, 1)), "FE_S2346A") << "offline the text stays";
}

TEST_F(LumiIdentity, TheMessageLogIsReadAtEveryQuery) {
  Build(true);
  const std::string log = "BIOS 1.2 started";
  IdBytes block(4, 0);
  block.insert(block.end(), log.begin(), log.end());
  block.push_back(0);
  block.push_back('x');
  AnswerBlock(analyzer, 402, 0x10002, block);
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin), log);
  EXPECT_EQ(analyzer.Writes().front(), (modulebus::RegisterWrite{127, 1}));
  AnswerBlock(analyzer, 402, 0x10002, IdBytes(4, 'y'));
  EXPECT_EQ(Text("LUMI_READ_MESSAGE_LOG", kAnalyzerPin), "0");
  bus.FailNext(modulebus::Op::ReadBlock, "bus fault", 10);
  DataParcel value;
  EXPECT_EQ(Get("LUMI_READ_MESSAGE_LOG", kAnalyzerPin, value), 2);
  EXPECT_STREQ(value[0].s().c_str(), "Error Occured: no BIOS Message-Log available");
}

}  // namespace
