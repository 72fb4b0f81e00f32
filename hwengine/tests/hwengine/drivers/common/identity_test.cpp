// identity_test.cpp - module identity, messages, memory size, minimum period and read-backs
#include "drivers/identity/moduleidentity.h"
#include "drivers/identity/modulereadbacks.h"
#include "drivers/shared/driverhelpers.h"

#include <cmath>
#include <cstring>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"

using namespace std::string_literals;

namespace {

using modulebus::RegisterWrite;
using BlockBytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A module reply: four header bytes, then the text bytes as given.
BlockBytes Reply(const std::string& text) {
  // Copying by iterators keeps zero bytes inside the text. "BIOS 4.2\0junk"s has 13 characters, so
  // the reply is 4 + 13 = 17 bytes long.
  BlockBytes bytes{0, 0, 0, 0};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

class Identity : public NetworkFixture {
protected:
  // The reset value travels as an untyped pointer, so what it points to must fit dataType: text
  // for DIstringT, a double for DIdoubleT. The default "" only suits string properties, which is
  // why the DIuintT callers pass nullptr.
  template <class Made>
  Made* Make(const char* name, int dataType = DIstringT, const void* reset = "") {
    auto* property = new Made(name, dataType, reset, "", 0, 0x1000);
    Anchor(property, {pin});
    return property;
  }
  // The module answers the block read of the sub-code with the bytes.
  void Answer(unsigned long subCode, const BlockBytes& bytes) {
    AnswerBlock(module, 402, subCode, bytes);
  }
  // The sub-codes of the block reads since the log was cleared.
  std::vector<std::uint32_t> BlockReads() const {
    // The codes keep the order of the writes, so comparing the whole list checks the order and the
    // number of block reads as well as the sub-codes.
    std::vector<std::uint32_t> codes;
    for (const RegisterWrite& w : Writes())
      if (w.reg == 402) codes.push_back(w.value);
    return codes;
  }
  void Offline() { instrument.SetIoPathToken(IoPathOffline, 1); }

  // The pin number 3 is what the expected write lists show as {127, 3}.
  Pin* pin = AddPin("Q", 3);
};

// SELF_TEST_MSG is also the tail of WAIT_SELF_TEST_MSG. Both must give the codes 22 and 21 and
// differ only in the wait flag, so a name match that ignores the prefix would fail here.
TEST_F(Identity, MessageCodesFollowThePropertyName) {
  struct Case {
    const char* name;
    unsigned long first, second;
    bool wait;
  } const cases[] = {{"BIOS_INFO_MSG", 1, 20, false},
                     {"PON_TEST_MSG", 24, 23, false},
                     {"WAIT_SELF_TEST_MSG", 22, 21, true},
                     {"SELF_TEST_MSG", 22, 21, false}};
  for (const Case& c : cases) {
    auto* messages = Make<RdPropR23XXaRdMsgsFromBios>(c.name);
    ASSERT_EQ(messages->Link(conditions), 0);
    EXPECT_EQ(messages->GetFirstCode(), c.first) << c.name;
    EXPECT_EQ(messages->GetSecondCode(), c.second) << c.name;
    EXPECT_EQ(messages->GetWaitFlag(), c.wait) << c.name;
  }
}

// An empty request, the number 0 and a string request all select the first code, while the number
// 1 selects the second. The text ends at the first zero byte after the header or, without one, at
// the end of the reply, so a reply of four header bytes alone gives an empty text.
TEST_F(Identity, MessagesReadTheCodeThatTheRequestSelects) {
  struct Case {
    DataParcel request;
    std::uint32_t code;
    BlockBytes reply;
    std::string text;
  } const cases[] = {{DataParcel(), 1, Reply("BIOS 4.2\0junk"s), "BIOS 4.2"},
                     {One(1ul), 20, Reply("second"), "second"},
                     {One(0ul), 1, BlockBytes{1, 2, 3, 4}, ""},
                     {One(Dstring("x")), 1, Reply("no zero at the end"), "no zero at the end"}};
  auto* messages = Make<RdPropR23XXaRdMsgsFromBios>("BIOS_INFO_MSG");
  ASSERT_EQ(messages->Link(conditions), 0);
  for (const Case& c : cases) {
    bus.ClearLog();
    Answer(c.code, c.reply);
    // The parcel goes in as the request and comes back as the answer. The text must replace the
    // request item and not be appended to it, hence the length of 1 below.
    DataParcel value = c.request;
    EXPECT_EQ(messages->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(BlockReads(), std::vector<std::uint32_t>{c.code});
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(std::string(value[0].s().c_str()), c.text);
  }
  // The list is not emptied between the cases, so this covers all of them, including the request
  // of the wrong type.
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(Identity, SelfTestMessageOfAModuleInStatus3IsNotReadUnlessThePropertyWaits) {
  module.SetStatusWord(3);
  auto* self = Make<RdPropR23XXaRdMsgsFromBios>("SELF_TEST_MSG");
  auto* waiting = Make<RdPropR23XXaRdMsgsFromBios>("WAIT_SELF_TEST_MSG");
  ASSERT_EQ(self->Link(conditions), 0);
  ASSERT_EQ(waiting->Link(conditions), 0);
  // Cleared after both links, so that the empty list of block reads below speaks for the get
  // alone.
  bus.ClearLog();
  // The marker text shows that the skipped read leaves the caller's parcel as it was, although the
  // get still returns 0.
  DataParcel value = One(Dstring("untouched"));
  EXPECT_EQ(self->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(std::string(value[0].s().c_str()), "untouched");
  EXPECT_TRUE(BlockReads().empty());
  // Status 3 is still set here. Only the wait flag separates this get, which does read sub-code
  // 22, from the one before.
  Answer(22, Reply("passed"));
  EXPECT_EQ(waiting->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(std::string(value[0].s().c_str()), "passed");
}

TEST_F(Identity, OfflineModulesAnswerWithoutAnyAccess) {
  // Set before the links, and the log is not cleared afterwards, so the empty write list at the
  // end covers linking as well as both gets.
  Offline();
  auto* messages = Make<RdPropR23XXaRdMsgsFromBios>("PON_TEST_MSG");
  auto* version = Make<RdPropR23XXaBiosVersion>("BIOS_VERSION");
  ASSERT_EQ(messages->Link(conditions), 0);
  ASSERT_EQ(version->Link(conditions), 0);
  DataParcel text;
  DataParcel bios;
  EXPECT_EQ(messages->GetCurrentValue(text, conditions), 0);
  EXPECT_EQ(version->GetCurrentValue(bios, conditions), 0);
  EXPECT_EQ(std::string(text[0].s().c_str()), "Offline");
  EXPECT_EQ(std::string(bios[0].s().c_str()), "9.99");
  EXPECT_TRUE(Writes().empty());
}

// Trailing zero bytes are dropped and an empty reply becomes "0". The 19-character number is taken
// unchanged: the limit of 16 characters belongs to the handler's Validate and does not apply to
// what is read at link.
TEST_F(Identity, IdentificationAndSerialNumbersAreReadAtLink) {
  struct Case {
    BlockBytes reply;
    std::string value;
  } const cases[] = {{Reply("DE12345678\0\0"s), "DE12345678"},
                     {Reply(""), "0"},
                     {Reply("1234567890123456789"), "1234567890123456789"}};
  for (const Case& c : cases) {
    Property* id = Make<RdPropR23XXaIdNr>("BOARD_ID_NUMBER", DIstringT, "0000X00000");
    Property* serial = Make<RdPropR23XXaSerNr>("SERIAL_NUMBER", DIstringT, "0000X00000");
    bus.ClearLog();
    // Both answers must be in place before the links, because the reads happen there. The two
    // properties get the same text, so the sub-codes 18 and 16 in the list are what tells them
    // apart.
    Answer(18, c.reply);
    Answer(16, c.reply);
    EXPECT_EQ(id->Link(conditions), 0);
    EXPECT_EQ(serial->Link(conditions), 0);
    EXPECT_EQ(BlockReads(), (std::vector<std::uint32_t>{18, 16}));
    // The number read must show up as reset, current and new value alike, replacing the
    // "0000X00000" given at construction.
    for (Property* p : {id, serial}) {
      EXPECT_EQ(std::string(p->ResetValue().s().c_str()), c.value);
      EXPECT_EQ(std::string(p->CurrentValue().s().c_str()), c.value);
      EXPECT_EQ(std::string(p->NewValue().s().c_str()), c.value);
    }
  }
}

TEST_F(Identity, AFailedIdentificationReadKeepsTheResetValue) {
  Property* serial = Make<RdPropR23XXaSerNr>("SERIAL_NUMBER", DIstringT, "0000X00000");
  // Armed before Link, since that is where the block is read. Link must pass the failure on as 2
  // and add a condition, and must not overwrite the reset value with a partial result.
  bus.FailNext(modulebus::Op::ReadBlock, "bus fault", 5);
  EXPECT_EQ(serial->Link(conditions), 2);
  EXPECT_FALSE(conditions.length() == 0);
  EXPECT_EQ(std::string(serial->ResetValue().s().c_str()), "0000X00000");
}

TEST_F(Identity, SerialNumbersLongerThan16CharactersAreRefused) {
  auto* handler = new PropHdlrR23XXaSerNr;
  Property* serial = Make<Property>("SERIAL_NUMBER", DIstringT, "0000X00000");
  // Make has already anchored the property once without this handler, so the new anchor has index
  // 1. The same anchor is then made known to the handler and to the system, all before the handler
  // is linked.
  serial->AddAnchor(new PropertyAnchor(serial, handler, nullptr, pin));
  handler->AddAnchor(serial->GetAnchor(1));
  system.AddAnchor(serial->GetAnchor(1));
  system.AddHandler(handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    const char* text;
    ExState result;
  } const cases[] = {{"1234567890123456", 0}, {"12345678901234567", 2}, {"", 0}};
  for (const Case& c : cases) {
    // Without this the token from the 17-character case would still be in the list when the empty
    // number is checked.
    conditions.remove();
    // Validate judges the pending new value, so it has to be set before the call; nothing is
    // committed in between.
    serial->SetNewValue(One(Dstring(c.text)), conditions);
    EXPECT_EQ(handler->Validate(conditions), c.result) << c.text;
    EXPECT_EQ(ConditionTokens(), c.result == 0 ? Strings{} : Strings{"FW_ERR_SER_NR_TOO_LONG"});
  }
}

TEST_F(Identity, ThePinNumberIsTheFirstPins) {
  auto* number = Make<RdPropR232XaPinNr>("BIOS_PIN", DIuintT, nullptr);
  ASSERT_EQ(number->Link(conditions), 0);
  DataParcel value;
  EXPECT_EQ(number->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_TRUE(value[0] == DataItem(3ul));
}

// The whole type name counts. R2318A and R2318B differ by a factor of two, and R2313A expects
// 131072 where S2313A expects 4194304, so neither the first letter nor the suffix may be ignored.
TEST_F(Identity, OfflineDataMemorySizeFollowsTheModuleType) {
  struct Case {
    const char* type;
    unsigned long size;
  } const cases[] = {{"R2396A", 262144},  {"R2318A", 1048576}, {"R2318B", 2097152},
                     {"R2385A", 2097152}, {"R2388A", 2097152}, {"R2311A", 4194304},
                     {"S2313A", 4194304}, {"R2314A", 4194304}, {"R2338A", 4194304},
                     {"R2336A", 4194304}, {"S2346A", 8388608}, {"S2349A", 8388608},
                     {"R2313A", 131072}};
  Offline();
  for (const Case& c : cases) {
    // The type is changed before the property is made and linked, so each case gets a fresh
    // property that has seen only its own type.
    instrument.SetType(c.type, 1);
    auto* size = Make<RdPropR23XXaRamSize>("DATARAM_SIZE", DIuintT, nullptr);
    ASSERT_EQ(size->Link(conditions), 0);
    DataParcel value;
    EXPECT_EQ(size->GetCurrentValue(value, conditions), 0);
    EXPECT_TRUE(value[0] == DataItem(c.size)) << c.type;
  }
}

TEST_F(Identity, OnlineDataMemorySizeIsReadAtThePin) {
  auto* size = Make<RdPropR23XXaRamSize>("DATARAM_SIZE", DIuintT, nullptr);
  ASSERT_EQ(size->Link(conditions), 0);
  // Register 272 is where the simulated module holds its answer. It is filled after Link and
  // before the get, so the size must come from a read at get time. The log is not cleared in
  // between, so the exact write list also shows that Link writes nothing.
  module.SetRegister(272, 65536);
  DataParcel value;
  EXPECT_EQ(size->GetCurrentValue(value, conditions), 0);
  EXPECT_TRUE(value[0] == DataItem(65536ul));
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {400, 32771}, {32, 4}}));
}

class MinimumPeriod : public Identity {
protected:
  // MIN_PERIOD with FRONTEND_SPEED and BOARD_SPEED at the pin; the module answers the rate.
  ExState LinkWithRate(float rate, const char* speed = "13500") {
    // The rate is stored as the bits of the float, not as a converted integer, and must be there
    // before Link, which does the reading.
    module.SetRegister(272, Bits(rate));
    const double reset = 5e-9;
    period = Make<PropRdReadMinPer>("MIN_PERIOD", DIdoubleT, &reset);
    // Both speed properties have to exist at the same pin before the period is linked, because
    // Link may change their reset values.
    frontEnd = Make<Property>("FRONTEND_SPEED", DIstringT, speed);
    board = Make<Property>("BOARD_SPEED", DIstringT, speed);
    bus.ClearLog();
    return period->Link(conditions);
  }
  std::string Speed(const Property* p) const { return p->ResetValue().s().c_str(); }

  Property* period = nullptr;
  Property* frontEnd = nullptr;
  Property* board = nullptr;
};

TEST_F(MinimumPeriod, IsTheInverseOfTheModulesRateWithTheSlowFrontEndRule) {
  struct Case {
    float rate;
    const char* speed;
    double period;
    const char* speedAfter;
  } const cases[] = {
      {static_cast<float>(1 / 1.5e-10), "13500", 1 / double(float(1 / 1.5e-10)), "7000"},
      {1e10f, "13500", 1e-10, "13500"},
      {2e9f, "6000", 5e-10, "6000"},
      {0.0f, "13500", 5e-9, "13500"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LinkWithRate(c.rate, c.speed), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {400, 12}, {32, 4}}));
    EXPECT_DOUBLE_EQ(period->ResetValue().d(), c.period) << c.rate;
    EXPECT_DOUBLE_EQ(period->CurrentValue().d(), c.period) << c.rate;
    EXPECT_EQ(Speed(frontEnd), c.speedAfter) << c.rate;
    EXPECT_EQ(Speed(board), c.speedAfter) << c.rate;
  }
}

TEST_F(MinimumPeriod, StaysAtItsResetValueOffline) {
  // Must come before LinkWithRate, as the module is asked during Link. The rate 2e9 would give
  // 5e-10 if it were read.
  Offline();
  EXPECT_EQ(LinkWithRate(2e9f), 0);
  EXPECT_TRUE(Writes().empty());
  EXPECT_DOUBLE_EQ(period->ResetValue().d(), 5e-9);
}

class ReadBack : public Identity {
protected:
  // The property anchored at pin 3 and then at pin 5.
  template <class Made>
  Made* TwoPins(const char* name, unsigned long reg) {
    const unsigned long zero = 0;
    auto* property = new Made(name, DIuintT, &zero, "", 0, 0x0100, reg);
    // The order of the anchors matters: the first belongs to pin 3 and the second to pin 5, and
    // the tests tell by the number written to register 127 which of them was used.
    Anchor(property, {pin, second});
    return property;
  }

  Pin* second = AddPin("~Q", 5);
};

// STATE is read at the first pin, 3, and CSTATE at the second, 5, although both have the same
// anchors and the same register.
TEST_F(ReadBack, AForcedReadTakesTheModulesValueAtTheRightPin) {
  struct Case {
    const char* name;
    std::uint32_t selected;
  } const cases[] = {{"STATE", 3}, {"CSTATE", 5}};
  for (const Case& c : cases) {
    auto* state = TwoPins<ForceOptionSimpleProperty>(c.name, 0xA100);
    bus.ClearLog();
    module.SetRegister(272, 1);
    DataParcel value;
    EXPECT_EQ(state->GetCurrentValueForced(value, conditions), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, c.selected}, {400, 0xA100}, {32, 4}}));
    EXPECT_TRUE(value[0] == DataItem(1ul));
    EXPECT_TRUE(state->CurrentValue() == DataItem(1ul));
    EXPECT_TRUE(state->NewValue() == DataItem(1ul));
    // The forced read has stored its result as current and new value. A plain get afterwards
    // answers without touching the bus.
    DataParcel plain;
    bus.ClearLog();
    EXPECT_EQ(state->GetCurrentValue(plain, conditions), 0);
    EXPECT_TRUE(Writes().empty());
  }
}

TEST_F(ReadBack, AlwaysReadPropertiesReadOnEveryGetAndOfferNoForcing) {
  auto* polarity = TwoPins<AlwaysReadFromModuleSimpleProperty>("POLARITY", 41233);
  module.SetRegister(272, 1);
  DataParcel value;
  EXPECT_EQ(polarity->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {400, 41233}, {32, 4}}));
  EXPECT_TRUE(polarity->CurrentValue() == DataItem(1ul));
  // This property already reads on a plain get, so the forced form is refused with 2 and a token
  // instead of reading again.
  DataParcel forced;
  EXPECT_EQ(polarity->GetCurrentValueForced(forced, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_FORCE_OPTION_NOT_SUPPORTED"});
}

TEST_F(ReadBack, OfflineAnswersTheCurrentValueAndAFullParcelCommitsNothing) {
  auto* state = TwoPins<ForceOptionSimpleProperty>("STATE", 0xA100);
  module.SetRegister(272, 1);
  // The parcel must be empty on entry. With an item in it the get is refused, and the current
  // value stays 0 although the module would answer 1.
  DataParcel busy = One(7ul);
  EXPECT_EQ(state->GetCurrentValueForced(busy, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_WRONG_NUMBER_OF_ITEMS"});
  EXPECT_TRUE(state->CurrentValue() == DataItem(0ul));
  Offline();
  bus.ClearLog();
  DataParcel value;
  EXPECT_EQ(state->GetCurrentValueForced(value, conditions), 0);
  // Offline gives the stored 0 and not the 1 that still stands in the register.
  EXPECT_TRUE(value[0] == DataItem(0ul));
  EXPECT_TRUE(Writes().empty());
}

TEST(DriverHelpers, NumericHelpers) {
  EXPECT_FALSE(DataItemsDiffer(DataItem(1.0f), DataItem(1.0f)));
  EXPECT_TRUE(DataItemsDiffer(DataItem(1.0f), DataItem(1.5f)));
  EXPECT_TRUE(DataItemsDiffer(DataItem(Dstring("A")), DataItem(Dstring("B"))));
  EXPECT_EQ(PowF(2.0f, 10.0f), 1024.0f);
  EXPECT_EQ(PowF(10.0f, -1.0f), static_cast<float>(std::pow(10.0, -1.0)));
  EXPECT_EQ(SqrtF(2.0f), static_cast<float>(std::sqrt(2.0)));
  // A NaN is not equal to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(SqrtF(-1.0f)));
  struct Case {
    unsigned char bytes[8];
    double value;
  } const cases[] = {{{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, 1.0},
                     {{0xC0, 0x00, 0, 0, 0, 0, 0, 0}, -2.0},
                     {{0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}, 0.1}};
  for (const Case& c : cases) {
    unsigned words[2];
    // Copying the bytes gives the words in the byte order of the host, as they would arrive from a
    // raw buffer. The helper has to do the reordering, with the first word as the high half of the
    // double.
    std::memcpy(words, c.bytes, sizeof words);
    EXPECT_EQ(BigEndianToDouble(words[0], words[1]), c.value);
  }
}

}  // namespace
