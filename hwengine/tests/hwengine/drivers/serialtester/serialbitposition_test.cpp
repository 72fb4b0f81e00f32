// serialbitposition_test.cpp - the serial tester's trigger bit positions, PRBS trigger word, its position and prediction
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../pinhandlerfixture.h"
#include "basetypes/conditionlist.h"
#include "drivers/serialfrontend/bitpositionhandlers.h"
#include "drivers/serialfrontend/prbscheckpoints.h"
#include "drivers/serialfrontend/triggerwordproperties.h"
#include "drivers/serialfrontend/triggerwords.h"
#include "prbs/prbsshiftregister.h"
#include "prbsserverdirectory.h"
#include "serialtestersettings.h"

namespace {

constexpr const char* kPrbn = "S2346_LUMI_TRIGGER_BITPOSITION_PRBN";
constexpr const char* kMden = "S2346_LUMI_TRIGGER_BITPOSITION_MDEN";
constexpr const char* kZsub = "S2346_LUMI_TRIGGER_BITPOSITION_ZSUB";
constexpr const char* kUpat = "S2346_LUMI_TRIGGER_BITPOSITION_UPAT";
constexpr const char* kPrbsWord = "S2346_LUMI_TRIGGER_PRBS_NBIT";
constexpr const char* kPrediction = "S2346_LUMI_TRIGGER_PRBS_NBIT_PREDICTION";
constexpr const char* kEffective = "S2346_LUMI_TRIGGER_BITPOSITION_OUT";

// Pattern types of "LUMI_PATTERN_SELECT".
constexpr unsigned long kPrbs7 = 0;
constexpr unsigned long kPrbs23 = 4;
constexpr unsigned long kPrbs31 = 5;
constexpr unsigned long kPrbn7 = 6;
constexpr unsigned long kPrbn23 = 11;
constexpr unsigned long kUserPattern1 = 37;

DataParcel Lumi(std::initializer_list<unsigned long> numbers) {
  DataParcel parcel;
  parcel.append(DataItem(Dstring("LUMI")));
  for (unsigned long number : numbers) parcel.append(DataItem(number));
  return parcel;
}

// The parcel as text, items separated by blanks, for comparisons.
std::string Show(const DataParcel& parcel) {
  std::string text;
  for (unsigned long i = 0; i < parcel.length(); ++i) {
    const DataItem& item = parcel[i];
    text += (i > 0 ? " " : "") + (item.ValueType() == DIstringT ? std::string(item.s().c_str())
                                                                  : std::to_string(item.u()));
  }
  return text;
}

// The PRBS word as a client sets it: n bits, highest first.
DataParcel Word(std::uint32_t n, std::uint32_t word) {
  return BuildTriggerWordParcel(n, word, kLumiWordParcel);
}

// The first `count` bits the trigger output's PRBS 2^n-1 generator emits.
std::vector<std::uint32_t> Emitted(std::uint32_t n, std::uint32_t count) {
  PrbsShiftRegister generator(n, static_cast<std::uint32_t>(0xFFFFFFFFull << n));
  std::vector<std::uint32_t> bits;
  std::uint32_t window = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    generator.Advance(1, window);
    bits.push_back((window >> (n - 1)) & 1u);
  }
  return bits;
}

// The n emitted bits from `position` on as a word, the first emitted bit highest.
std::uint32_t WordAt(const std::vector<std::uint32_t>& bits, std::uint32_t n,
                     std::uint32_t position) {
  std::uint32_t word = 0;
  for (std::uint32_t i = 0; i < n; ++i) word = (word << 1) | bits[position + i];
  return word;
}

class SerialBitPosition : public SerialTesterSettings {
protected:
  struct ParcelSetting {
    const char* property;
    const char* pin;
    DataParcel value;
  };

  void SetUp() override { BuildReset(false); }

  ExState SetParcels(const std::vector<ParcelSetting>& settings) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const ParcelSetting& s : settings)
      EXPECT_EQ(firmware.SetProperty(s.property, s.pin, s.value, session), 0) << s.property;
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  DataParcel Read(const char* property) {
    DataParcel value;
    EXPECT_EQ(Get(property, kGeneratorTrigger, value), 0) << property;
    return value;
  }
  unsigned long PositionItem(const char* property) {
    const DataParcel value = Read(property);
    return value.length() == 4 ? value[3].u() : 99999;
  }
  std::vector<unsigned long> AllPositions() {
    return {PositionItem(kPrbn), PositionItem(kMden), PositionItem(kZsub), PositionItem(kUpat)};
  }
  // Pattern trigger mode with the pattern, so the effective position follows the settings.
  void UsePattern(unsigned long pattern) {
    ASSERT_EQ(SetAll({{"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, 1},
                      {"LUMI_PATTERN_SELECT", kGeneratorPin, pattern}}),
              0)
        << Collected();
  }
  unsigned long Effective() { return Committed(kEffective, kGeneratorTrigger); }
  // The session's conditions: tokens and the first message.
  std::pair<std::vector<std::string>, std::string> TakeConditions() {
    ConditionList list;
    firmware.GetConditionList(list, session);
    const std::string first =
        list.length() > 0 ? static_cast<const ConditionList&>(list)[0].message.c_str() : "";
    return {Tokens(list), first};
  }
};

TEST_F(SerialBitPosition, LinkGivesTheResetParcels) {
  EXPECT_EQ(Show(Read(kPrbn)), Show(Lumi({3, 23, 0})));
  EXPECT_EQ(Show(Read(kUpat)), Show(Lumi({3, 23, 0})));
  EXPECT_EQ(Show(Read(kPrbsWord)), Show(Word(23, 0)));
  EXPECT_EQ(Effective(), 0u);
}

TEST_F(SerialBitPosition, PositionsAreCheckedByFamilyAndCopiedToTheOthers) {
  struct Case {
    const char* property;
    DataParcel value;
    ExState result;
    const char* token;
    const char* text;  // part of the refusal's message
  } const cases[] = {
      {kPrbn, Lumi({3, 7, 127}), 0, nullptr, nullptr},
      {kPrbn, Lumi({3, 7, 128}), 2, "LUMI_PPN__TRIG_OUT__BITPOSITION_OUT_OF_POLYNOM_RANGE",
       "128 is outside the pattern of exponent 7, 0 to 127"},
      {kMden, Lumi({3, 13, 8191}), 0, nullptr, nullptr},
      {kZsub, Lumi({3, 31, 5}), 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID",
       "31 is not one of 7, 10, 11, 13, 15, 23"},
      {kUpat, Lumi({3, 12, 40}), 0, nullptr, nullptr},
      {kUpat, Lumi({3, 13, 41}), 2, "LUMI_PPN__TRIG_OUT__UPAT_SLOT_OUT_OF_RANGE",
       "slot 13 of the trigger bit position is outside 0..12"},
      {kPrbn, Lumi({3}), 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID", "exponent 0"},
  };
  unsigned long accepted = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(SetParcels({{c.property, kGeneratorTrigger, c.value}}), c.result) << c.property;
    const auto [tokens, message] = TakeConditions();
    if (c.result == 0) {
      accepted = c.value[3].u();
      EXPECT_TRUE(tokens.empty()) << c.property << " " << message;
    } else {
      EXPECT_EQ(tokens, std::vector<std::string>{c.token}) << c.property;
      EXPECT_NE(message.find(c.text), std::string::npos) << message;
    }
    EXPECT_EQ(AllPositions(), std::vector<unsigned long>(4, accepted)) << c.property;
  }
}

TEST_F(SerialBitPosition, TheFirstPositionSetInTheTransactionWins) {
  ASSERT_EQ(SetParcels({{kZsub, kGeneratorTrigger, Lumi({3, 7, 20})},
                        {kPrbn, kGeneratorTrigger, Lumi({3, 7, 30})}}),
            0)
      << Collected();
  EXPECT_EQ(PositionItem(kPrbn), 20u);
  EXPECT_EQ(PositionItem(kUpat), 20u);
}

TEST_F(SerialBitPosition, AUserPositionBeyondTheLengthIsRefusedUnlessThePatternChangesWithIt) {
  UsePattern(kUserPattern1);
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_MEMORY_LENGTH", kGeneratorPin, 1024}}), 0) << Collected();
  const unsigned long length = Committed("LUMI_PATTERN_MEMORY_LENGTH", kGeneratorPin);
  ASSERT_EQ(SetParcels({{kUpat, kGeneratorTrigger, Lumi({3, 1, length})}}), 0) << Collected();
  EXPECT_EQ(Effective(), length);
  EXPECT_EQ(SetParcels({{kUpat, kGeneratorTrigger, Lumi({3, 1, length + 1})}}), 2);
  const std::string refusal = TakeConditions().second;
  EXPECT_NE(refusal.find(std::to_string(length + 1) + " is beyond the user pattern's length of " +
                         std::to_string(length)),
            std::string::npos)
      << refusal;
  EXPECT_EQ(Effective(), length);
  // Selected again in the same transaction, the output handler clamps it to length - 1.
  ASSERT_EQ(SetParcels({{kUpat, kGeneratorTrigger, Lumi({3, 1, length + 1})},
                        {"LUMI_PATTERN_SELECT", kGeneratorPin, One(kUserPattern1 + 1)}}),
            0)
      << Collected();
  EXPECT_EQ(Effective(), length - 1);
  EXPECT_EQ(AllPositions(), std::vector<unsigned long>(4, length - 1));
}

TEST_F(SerialBitPosition, PrbsWordsAreCheckedAndTheFirstRefusalEndsTheCheck) {
  DataParcel shortWord = Word(10, 5);
  shortWord.removeLast();
  DataParcel badExponentAndLength = Word(13, 1);
  badExponentAndLength.removeLast();
  struct Case {
    DataParcel value;
    ExState result;
    const char* token;
  } const cases[] = {
      {Word(7, 5), 0, nullptr},
      {Word(31, 12345), 0, nullptr},
      {Word(13, 5), 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID"},
      {badExponentAndLength, 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID"},
      {shortWord, 2, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_INVALID"},
      {Word(11, 2047), 2, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_PURE_ONES"},
  };
  // A pattern without a PRBS exponent leaves the word as it was set.
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, kPrbn7}}), 0) << Collected();
  DataParcel accepted = Read(kPrbsWord);
  for (const Case& c : cases) {
    EXPECT_EQ(SetParcels({{kPrbsWord, kGeneratorTrigger, c.value}}), c.result);
    const auto [tokens, message] = TakeConditions();
    if (c.result == 0)
      accepted = c.value;
    else
      EXPECT_EQ(tokens, std::vector<std::string>{c.token}) << message;
    EXPECT_EQ(Show(Read(kPrbsWord)), Show(accepted));
  }
}

TEST_F(SerialBitPosition, APrbsWordGivesThePositionWhereTheGeneratorEmitsIt) {
  UsePattern(kPrbs7);
  const std::vector<std::uint32_t> bits = Emitted(7, 200);
  for (const std::uint32_t position : {7u, 30u, 64u, 100u, 133u}) {
    const std::uint32_t word = WordAt(bits, 7, position);
    ASSERT_EQ(SetParcels({{kPrbsWord, kGeneratorTrigger, Word(7, word)}}), 0) << Collected();
    const unsigned long found = Effective();
    ASSERT_LT(found, 127u);
    EXPECT_EQ(WordAt(bits, 7, static_cast<std::uint32_t>(found)), word) << position;
    EXPECT_EQ(found, position % 127) << position;
  }
}

TEST_F(SerialBitPosition, AWordIsFittedToThePatternsExponent) {
  struct Case {
    std::uint32_t n;
    std::uint32_t word;
    unsigned long pattern;
    DataParcel fitted;
  } const cases[] = {
      {23, 0x2AAAAA, kPrbs7, Word(7, 0x2A)},
      {23, 0x7F, kPrbs7, Lumi({3, 7, 0, 1, 1, 1, 1, 1, 1})},  // seven ones: 0111111
      {7, 0x55, kPrbs23, Word(23, 0x55)},                          // leading zeros
      {23, 0x123456, kPrbs23, Word(23, 0x123456)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, kPrbn7}}), 0) << Collected();
    ASSERT_EQ(SetParcels({{kPrbsWord, kGeneratorTrigger, Word(c.n, c.word)}}), 0) << Collected();
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, c.pattern}}), 0) << Collected();
    EXPECT_EQ(Show(Read(kPrbsWord)), Show(c.fitted)) << c.n << " " << c.word;
  }
}

TEST_F(SerialBitPosition, TheEffectivePositionFollowsPatternModeAndAlternation) {
  ASSERT_EQ(SetParcels({{kPrbn, kGeneratorTrigger, Lumi({3, 23, 70000})}}), 0) << Collected();
  struct Case {
    unsigned long mode;
    unsigned long alternate;
    unsigned long pattern;
    unsigned long effective;
  } const cases[] = {
      {0, 0, kPrbn23, 0},      // divided clock
      {1, 0, kPrbn23, 70000},  // the family's position
      {1, 1, kPrbn23, 0},      // alternating pattern
      {1, 0, kPrbn7, 127},     // clamped to the shorter pattern, in every family
      {1, 0, kPrbn23, 127},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_ALTERNATE_FLAG", kGeneratorPin, c.alternate},
                      {"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, c.mode},
                      {"LUMI_PATTERN_SELECT", kGeneratorPin, c.pattern}}),
              0)
        << Collected();
    EXPECT_EQ(Effective(), c.effective) << c.pattern << " mode " << c.mode;
  }
  EXPECT_EQ(AllPositions(), std::vector<unsigned long>(4, 127));
}

TEST_F(SerialBitPosition, OnlyAJumpAbove65536BitsAsksForARestart) {
  UsePattern(kPrbn23);
  struct Case {
    unsigned long position;
    unsigned long runStop;
  } const cases[] = {{65536, 0}, {65537, 0}, {131074, 2}, {65537, 2}, {100, 0}};
  for (const Case& c : cases) {
    ClearRequests(kGeneratorPin);
    ASSERT_EQ(SetParcels({{kPrbn, kGeneratorTrigger, Lumi({3, 23, c.position})}}), 0)
        << Collected();
    EXPECT_EQ(Effective(), c.position);
    EXPECT_EQ(Committed("LUMI_RUN_STOP_REQUEST", kGeneratorPin), c.runStop) << c.position;
  }
}

TEST_F(SerialBitPosition, PredictionsStepTheWordAlongTheSequence) {
  UsePattern(kPrbs7);
  const std::vector<std::uint32_t> bits = Emitted(7, 100);
  const std::uint32_t word = WordAt(bits, 7, 40);
  struct Case {
    const char* direction;
    DataParcel reply;
  } const cases[] = {
      {"FORWARD", BuildTriggerWordParcel(7, WordAt(bits, 7, 41), kLumiPredictionParcel)},
      {"BACKWARD", BuildTriggerWordParcel(7, WordAt(bits, 7, 39), kLumiPredictionParcel)},
      {"SIDEWAYS", BuildTriggerWordParcel(7, 0, kLumiPredictionParcel)},
  };
  for (const Case& c : cases) {
    DataParcel request = Lumi({3, 7});
    request.append(DataItem(Dstring(c.direction)));
    const DataParcel bitsOfWord = Word(7, word);
    for (unsigned long i = 3; i < bitsOfWord.length(); ++i) request.append(bitsOfWord[i]);
    ASSERT_EQ(firmware.GetProperty(kPrediction, kGeneratorTrigger, request, 0, session), 0)
        << Collected();
    EXPECT_EQ(Show(request), Show(c.reply)) << c.direction;
  }
}

TEST_F(SerialBitPosition, RefusedPredictionsComeBackEmpty) {
  DataParcel pureOnes = Lumi({3, 7});
  pureOnes.append(DataItem(Dstring("FORWARD")));
  for (int i = 0; i < 7; ++i) pureOnes.append(DataItem(1ul));
  DataParcel shortRequest = pureOnes;
  shortRequest.removeLast();
  DataParcel badExponent = pureOnes;
  badExponent[2] = DataItem(13ul);
  struct Case {
    DataParcel request;
    const char* token;
  } const cases[] = {
      {pureOnes, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_PURE_ONES"},
      {shortRequest, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_INVALID"},
      {badExponent, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID"},
      {Lumi({3}), "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID"},
      {Lumi({3, 7}), "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_INVALID"},
  };
  for (const Case& c : cases) {
    DataParcel request = c.request;
    EXPECT_EQ(firmware.GetProperty(kPrediction, kGeneratorTrigger, request, 0, session), 2);
    EXPECT_EQ(request.length(), 0u) << c.token;
    EXPECT_EQ(TakeConditions().first, std::vector<std::string>{c.token});
  }
}

// The 2^31-1 position comes from the permutation file; without it the position is 0 and the
// transaction warns, naming the file.
TEST_F(SerialBitPosition, AThirtyOneBitWordWithoutThePermutationFileWarnsNamingIt) {
  ForgetPrbsCheckpoints();
  UsePrbsServerDirectory(testing::TempDir() + "/no-such-server");
  ASSERT_EQ(SetAll({{"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, 1}}), 0) << Collected();
  ASSERT_EQ(SetParcels({{kPrbsWord, kGeneratorTrigger, Word(31, 0x12345)},
                        {"LUMI_PATTERN_SELECT", kGeneratorPin, One(kPrbs31)}}),
            1);
  const auto [tokens, message] = TakeConditions();
  EXPECT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__TRIG_OUT__PRBS31_POSITION_UNKNOWN"});
  EXPECT_NE(message.find("/no-such-server/data/PRBS31_1-2.ptrn"), std::string::npos) << message;
  EXPECT_EQ(Effective(), 0u);

  UsePrbsServerDirectory(BuiltPrbsServerDirectory());
  ASSERT_EQ(SetParcels({{kPrbsWord, kGeneratorTrigger, Word(31, 0x12346)}}), 0) << Collected();
  EXPECT_NE(Effective(), 0u);
  ForgetPrbsCheckpoints();
}

// On the bus a new pattern moves the effective position, and the trigger-output driver writes
// it with the mode, period and divider in one frame.
class SerialBitPositionOnBus : public SerialBitPosition {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(SerialBitPositionOnBus, APatternChangeWritesTheNewBitPositionWithTheTriggerOutput) {
  ASSERT_EQ(SetParcels({{"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, One(1ul)},
                        {kPrbn, kGeneratorTrigger, Lumi({3, 10, 1000})}}),
            0)
      << Collected();
  bus.ClearLog();
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, kPrbn7}}), 0) << Collected();
  EXPECT_EQ(TriggerFrameWrites(),
            (std::vector<modulebus::RegisterWrite>{
                {127, 7}, {120, 1}, {301, 128}, {4, 2}, {300, 127}, {120, 0}}));
  EXPECT_EQ(AllPositions(), std::vector<unsigned long>(4, 127));
}

TEST(SerialTriggerWords, WordsTravelAsBitItemsHighestFirst) {
  struct Case {
    DataParcel parcel;
    unsigned long first;
    std::uint32_t number;
  } const cases[] = {
      {Lumi({3, 4, 1, 0, 1, 1}), 3, 0xB},
      {Lumi({3, 4, 3, 2, 5, 0}), 3, 0xA},  // only bit 0 of an item counts
      {Lumi({3, 7, 1, 0}), 3, 0x40},       // a short parcel: missing bits are 0
      {Lumi({3, 3, 9, 1, 1, 1}), 4, 0x7},
      {Lumi({3}), 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TriggerWordToNumber(c.parcel, c.first), c.number) << c.number;
  EXPECT_EQ(Show(BuildTriggerWordParcel(4, 0xB, kLumiWordParcel)), "LUMI 3 4 1 0 1 1");
  DataParcel reply = Lumi({3, 2});
  reply.append(DataItem(Dstring("DIRECTION")));
  reply.append(DataItem(1ul));
  reply.append(DataItem(0ul));
  EXPECT_EQ(Show(BuildTriggerWordParcel(2, 2, kLumiPredictionParcel)), Show(reply));
}

TEST(SerialTriggerWords, ReversingKeepsNBitsAndSetsTheRest) {
  struct Case {
    std::uint32_t n;
    std::uint32_t word;
    std::uint32_t reversed;
  } const cases[] = {{4, 0x1, 0xFFFFFFF8}, {4, 0xB, 0xFFFFFFFD}, {7, 0x7F, 0xFFFFFFFF},
                     {31, 1, 0xC0000000}, {3, 0xF8, 0xFFFFFFF8}};
  for (const Case& c : cases) EXPECT_EQ(ReverseWordBits(c.n, c.word), c.reversed) << c.n;
}

// The system fits the memory length from its first reset on; a length of 0 only reaches the
// handler from a network without the fitting.
class SerialBitPositionOutHandler : public PinHandlerFixture {};

TEST_F(SerialBitPositionOutHandler, AUserPatternWithoutLengthClampsThePositionToZero) {
  auto* handler = new PropHdlrLumiTriggerBitpositionOut;
  auto* upat = new PropertyLumiTriggerBitposition(kUpat, DIuintT, nullptr, "", 0, 0);
  Anchor(upat, {pin});
  Anchor(new PropertyLumiTriggerPrbsNbit(kPrbsWord, DIuintT, nullptr, "", 0, 0), {pin}, handler);
  Property* select = Make("LUMI_PATTERN_SELECT", DIuintT, kUserPattern1, handler);
  Property* effective = Make(kEffective, DIuintT, 5ul, handler);
  Make("LUMI_PATTERN_MEMORY_LENGTH", DIuintT, 0ul);
  Make("S2346_LUMI_TRIGGER_MODE_OUT", DIuintT, 2ul);
  ASSERT_EQ(upat->Link(conditions), 0);
  upat->Reset();
  ASSERT_EQ(handler->Link(conditions), 0);
  Begin();
  ASSERT_EQ(upat->SetNewValue(Lumi({3, 1, 10}), conditions), 0);
  Set(select, DataItem(kUserPattern1));
  EXPECT_EQ(Validate(*handler), 0) << ::testing::PrintToString(ConditionTokens());
  EXPECT_EQ(effective->NewValue().u(), 0u);
  EXPECT_EQ(Show(upat->GetValueParcel()), "LUMI 3 1 0");
}

}  // namespace
