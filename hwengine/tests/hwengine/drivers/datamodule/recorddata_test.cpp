// recorddata_test.cpp - captured data, error memory and error flag read from an analyzer module
#include "drivers/analyzerrecord/recorddata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "../demoonbus.h"
#include "basetypes/dataparcel.h"

namespace {

using modulebus::Call;
using modulebus::Op;

// The pin that the reads, requests and settings of the DEMO tests address.
constexpr char kAnalyzerPin[] = "DATA1:ANALYZER1 IN";
constexpr std::size_t kReplyHeader = 92;

// A memory reply: the 92-byte header (byte count at 40) and data bytes counting up from first.
std::vector<std::uint8_t> Reply(std::size_t dataBytes, std::uint8_t first) {
  std::vector<std::uint8_t> reply(kReplyHeader + dataBytes, 0);
  // The byte count includes the header: 50 data bytes give 142. It is stored with the highest byte
  // first.
  const auto total = static_cast<std::uint32_t>(reply.size());
  for (std::size_t k = 0; k < 4; ++k) reply[40 + k] = static_cast<std::uint8_t>(total >> (24 - 8 * k));
  // The cast lets the pattern wrap after 255, so long replies repeat it every 256 bytes.
  for (std::size_t i = 0; i < dataBytes; ++i)
    reply[kReplyHeader + i] = static_cast<std::uint8_t>(first + i);
  return reply;
}

// The analyzer's group multiplexer, and so its word width, follows the system multiplexer
// once a transaction has checked it: 16 bits on DEMO.
class RecordDataOnDemo : public DemoOnBus {
protected:
  void SetUp() override {
    Build(nullptr);
    // The 4 asked for comes out as 16, which is checked below because the bit and byte counts of
    // these tests rest on 16-bit words.
    ASSERT_EQ(Set("MUX1", kAnalyzerPin, One(4ul)), 0) << Collected();
    DataParcel width;
    ASSERT_EQ(firmware.GetNewValueOfProperty("MUX1", kAnalyzerPin, width, session), 0);
    ASSERT_EQ(width[0].u(), 16u);
  }

  // The recorded word count the module answers to its count read.
  void Recorded(std::uint32_t words) { module.SetRegister(272, words); }
  // `value` goes in as well as out: its items are the caller's request, and an empty parcel asks
  // for the whole recording. The log is cleared first, so that Requests() shows the transfers of
  // this read and not those of the setup.
  ExState Read(const char* property, DataParcel& value) {
    bus.ClearLog();
    return firmware.GetProperty(property, kAnalyzerPin, value, 0, session);
  }
  std::vector<Call> Requests() const { return ::ComplexWrites(module); }
};

TEST_F(RecordDataOnDemo, ACaptureOfTwentyFiveWordsComesInOneChunkOfFiftyBytes) {
  Recorded(25);
  // 25 words of 16 bits are 400 bits or 50 bytes.
  module.ScriptBlock(Reply(50, 0x30));
  DataParcel value;
  ASSERT_EQ(Read("REC_CAPT_DATA", value), 0) << Collected();
  ASSERT_EQ(value.length(), 3u);
  EXPECT_EQ(value[0].u(), 400u);  // bits
  EXPECT_EQ(value[1].u(), 1u);
  // The data is binary, so its length is checked rather than trusting a terminating zero; the
  // first and last bytes show that the header was cut off.
  ASSERT_EQ(value[2].s().length(), 50u);
  EXPECT_EQ(static_cast<std::uint8_t>(value[2].s()[0]), 0x30);
  EXPECT_EQ(static_cast<std::uint8_t>(value[2].s()[49]), 0x30 + 49);
  const std::vector<Call> requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].reg, 98u);
  EXPECT_EQ(requests[0].word, 0u);
  const std::vector<std::uint8_t>& block = requests[0].data;
  // The request is as long as the reply header, and its word at 12 repeats that size. The word at
  // 52 is the number of words wanted, 56 the first word and 60 the word width.
  ASSERT_EQ(block.size(), 92u);
  struct Word {
    std::size_t offset;
    std::uint32_t value;
  } const words[] = {{0, 0x12345678}, {4, 1}, {8, 1},   {12, 92},  {32, 0},
                     {36, 60},        {40, 0}, {44, 3}, {52, 25}, {56, 0}, {60, 16}};  // pin 3: ANALYZER1 IN
  for (const Word& word : words) EXPECT_EQ(WordAt(block, word.offset), word.value) << word.offset;
  EXPECT_EQ(module.Register(98), 2u);
}

TEST_F(RecordDataOnDemo, AWideCaptureIsReadInChunksThatFollowEachOther) {
  // 30674 words of 16 bits fill a chunk.
  Recorded(70000);
  // 70000 words leave 70000 - 2 * 30674 = 8652 for the last chunk. A full chunk is 61348 data
  // bytes, 61440 with the header.
  const std::size_t chunkWords[] = {30674, 30674, 8652};
  // Each chunk starts at a different byte value, so a chunk that is lost or out of place can be
  // noticed.
  for (std::size_t i = 0; i < 3; ++i)
    module.ScriptBlock(Reply(chunkWords[i] * 2, static_cast<std::uint8_t>(i + 1)));
  DataParcel value;
  ASSERT_EQ(Read("REC_CAPT_DATA", value), 0) << Collected();
  ASSERT_EQ(value.length(), 3u);
  EXPECT_EQ(value[0].u(), 70000u * 16);
  EXPECT_EQ(value[2].s().length(), 140000u);
  // The first byte after the first chunk is the first of the second one, so the header between
  // them is gone.
  EXPECT_EQ(static_cast<std::uint8_t>(value[2].s()[30674 * 2]), 2);
  const std::vector<Call> requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  // Each chunk starts where the one before ended: 0, 30674 and 2 * 30674 = 61348.
  const std::uint32_t firsts[] = {0, 30674, 61348};
  // The word sent with the request is 0 for the first chunk and 2 for those that follow.
  const unsigned long transfers[] = {0, 2, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(WordAt(requests[i].data, 52), chunkWords[i]) << "chunk " << i;
    EXPECT_EQ(WordAt(requests[i].data, 56), firsts[i]) << "chunk " << i;
    EXPECT_EQ(requests[i].word, transfers[i]) << "chunk " << i;
  }
}

TEST_F(RecordDataOnDemo, ErrorMemoryOfAnErrorCaptureStartsBeforeTheStop) {
  ASSERT_EQ(Set("KESS_REC_MODE", kAnalyzerPin, One(DataItem(Dstring("ECAP")))), 0)
      << Collected();
  Recorded(16);
  module.ScriptBlock(Reply(32, 0));
  DataParcel value;
  ASSERT_EQ(Read("REC_ERROR_MEM", value), 0) << Collected();
  const std::vector<Call> requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  // In the plain capture above this word is 0; the mode ECAP makes it 5.
  EXPECT_EQ(WordAt(requests[0].data, 32), 5u);
  // The start is counted backwards from the stop, here by the 16 recorded words, so the field has
  // to be read as signed.
  EXPECT_EQ(static_cast<std::int32_t>(WordAt(requests[0].data, 56)), -16);
}

TEST_F(RecordDataOnDemo, TheCallersRequestSetsTheCountAndWhetherToTransfer) {
  // The request is the property name, a mode and a number of bits. Mode 1 takes the caller's 64
  // bits and fetches 8 bytes without reading the count. Mode 0 ignores the 96 bits, answers the
  // recorded 4 * 16 = 64 and fetches nothing, hence one item less.
  struct Case {
    unsigned long mode;
    unsigned long bits;
    std::size_t items;       // answered after the request's three
    std::size_t transfers;
    bool countRead;
  } const cases[] = {{1, 64, 3, 1, false}, {0, 96, 2, 0, true}};
  for (const Case& c : cases) {
    Recorded(4);
    if (c.transfers > 0) module.ScriptBlock(Reply(c.bits / 8, 0));
    DataParcel value;
    value.append(DataItem(Dstring("REC_CAPT_DATA")));
    value.append(DataItem(c.mode));
    value.append(DataItem(c.bits));
    ASSERT_EQ(Read("REC_CAPT_DATA", value), 0) << Collected();
    // The three items of the request stay in front, and the answer is appended from item 3 on.
    ASSERT_EQ(value.length(), 3u + c.items) << "mode " << c.mode;
    EXPECT_EQ(value[3].u(), c.countRead ? 64u : c.bits) << "mode " << c.mode;
    EXPECT_EQ(Requests().size(), c.transfers) << "mode " << c.mode;
  }
}

TEST_F(RecordDataOnDemo, AnAnswerAboveTheServersCapIsRefusedBeforeAnyTransfer) {
  // 33554433 words of 2 bytes are 67108866 bytes, two more than 64 MiB.
  Recorded(0x02000001);  // 16-bit words: just above 64 MiB
  DataParcel value;
  EXPECT_EQ(Read("REC_CAPT_DATA", value), 2);
  const std::string tokens = Collected();
  EXPECT_NE(tokens.find("FW_ERR_CAPTURE_TOO_LARGE"), std::string::npos) << tokens;
  // The size is known from the recorded count, so the refusal comes before the first request.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(RecordDataOnDemo, TheErrorFlagIsReadFromTheSelectedPin) {
  module.SetRegister(272, 1);
  DataParcel value;
  ASSERT_EQ(Read("REC_ERR_FLAG", value), 0) << Collected();
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].u(), 1u);
  // Register 127 has to be written before the command 400. Writes to register 32 are left out of
  // the comparison; the bare-pin test below shows one as the last step.
  const std::vector<std::uint32_t> expected = {127, 400};
  std::vector<std::uint32_t> registers;
  for (const Call& call : module.Calls())
    if (call.op == Op::WriteRegister && call.reg != 32) registers.push_back(call.reg);
  EXPECT_EQ(registers, expected);
}

TEST_F(RecordDataOnDemo, RecordModesReachTheirRegisterAsHardwareModes) {
  struct Case {
    const char* mode;
    ExState result;
    // Not compared for the refused mode.
    std::uint32_t hardware;
  } const cases[] = {{"WAVE_FORM", 0, 6},
                     {"START_IMM_STOP_X_TRIGGER", 0, 9},
                     {"ERROR_RATE", 0, 256},
                     {"STOP_X_BEGIN", 0, 0},
                     {"SOMETIMES", 2, 0}};
  for (const Case& c : cases) {
    // A start value that no mode in the table produces. STOP_X_BEGIN maps to 0, which would go
    // unnoticed in a register that already held 0.
    module.SetRegister(263, 0xFFFF);
    EXPECT_EQ(Set("REC_MODE", kAnalyzerPin, One(Dstring(c.mode))), c.result) << c.mode;
    const std::string tokens = Collected();
    if (c.result == 0) {
      EXPECT_EQ(module.Register(263), c.hardware) << c.mode;
    } else {
      EXPECT_NE(tokens.find("FW_ERR_UNDEFINED_PROPERTY"), std::string::npos) << tokens;
    }
  }
  // The largest 16-bit value passes to register 264 unchanged.
  EXPECT_EQ(Set("REC_COUNT", kAnalyzerPin, One(65535ul)), 0) << Collected();
  EXPECT_EQ(module.Register(264), 65535u);
}

TEST_F(RecordDataOnDemo, ResettingTheErrorRateSendsTheResetUserCommand) {
  ASSERT_EQ(Set("ERROR_RATE_RESET", kAnalyzerPin, One(1ul)), 0) << Collected();
  DataParcel command;
  // The reset is not looked up as a register write: it shows as the new value of another property
  // on the same pin.
  ASSERT_EQ(firmware.GetNewValueOfProperty("USR_CMD", kAnalyzerPin, command, session), 0);
  EXPECT_EQ(command[0].s(), Dstring("RESET_ERROR_COUNT"));
}

TEST_F(RecordDataOnDemo, TheWaveformResultTurnsWholeWordsToHostOrder) {
  // Nine bytes are two whole words and one byte over. Each word is reversed, 1 2 3 4 to 4 3 2 1,
  // and the ninth byte stays as it is.
  AnswerBlock(module, 402, 32772, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  DataParcel value;
  ASSERT_EQ(Read("WAVE_PLOT_RESULT", value), 0) << Collected();
  ASSERT_EQ(value.length(), 1u);
  // Built with the length, so that the comparison covers all bytes whatever their values.
  EXPECT_EQ(std::string(value[0].s().c_str(), value[0].s().length()),
            std::string("\x04\x03\x02\x01\x08\x07\x06\x05\x09"));
  EXPECT_EQ(WriteAttempts(module, 127), 1u);
}

// The record properties on a bare pin, so that any width and run/stop state can be given.
class RecordPropertiesAtPin : public NetworkFixture {
protected:
  // The width has no start value, so a test that needs one sets it. Mode and run state start as a
  // plain capture on stopped modules.
  RecordPropertiesAtPin() {
    pin = AddPin("IN", 1);
    width = Anchor(new Property("MUX1", DIuintT, nullptr, "", 0, 0), {pin});
    Anchor(new Property("KESS_REC_MODE", DIstringT, "CAPT", "", 0, 0), {pin});
    runStop = Anchor(new Property("RUN_STOP", DIstringT, "STOP_NORMAL_MODULES", "", 0, 0), {pin});
  }

  Pin* pin = nullptr;
  Property* width = nullptr;
  Property* runStop = nullptr;
};

TEST_F(RecordPropertiesAtPin, WidthsWithoutWordsOrChunksAreRefusedBeforeAnyModuleAccess) {
  Property* captured =
      Anchor(new RdPropR2322aRecData("REC_CAPT_DATA", DIstringT, nullptr, "", 0, 0, 0), {pin});
  ASSERT_EQ(captured->Link(conditions), 0);
  // 0 bits would make a word without content. A chunk holds 61348 bytes or 490784 bits, so a word
  // of 490785 bits is one bit too wide for a chunk to hold even one.
  for (unsigned long bits : {0ul, 490785ul}) {
    ASSERT_EQ(width->SetNewValue(One(bits), conditions), 0);
    // Drops what setting the width may have reported, so that the single token below comes from
    // the read.
    conditions = ConditionList();
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(captured->GetCurrentValue(value, conditions), 2) << bits;
    EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_ERR_CAPTURE_WIDTH"}) << bits;
    EXPECT_TRUE(module.Calls().empty()) << bits;
    EXPECT_EQ(value.length(), 0u) << bits;
  }
}

TEST_F(RecordPropertiesAtPin, TheErrorFlagIsReadWithTheCommandOfTheRunState) {
  Property* flag = Anchor(new RdPropR2322ErrFlag("REC_ERR_FLAG", DIuintT, nullptr, "", 0, 0), {pin});
  ASSERT_EQ(flag->Link(conditions), 0);
  struct Case {
    const char* runStop;
    unsigned long command;
  } const cases[] = {{"STOP_NORMAL_MODULES", 400}, {"START_CENTRAL_MODULE", 401}};
  // The run state picks the command register, 400 while stopped and 401 once started; the value
  // written to it and the writes around it stay the same.
  for (const Case& c : cases) {
    ASSERT_EQ(runStop->SetNewValue(One(Dstring(c.runStop)), conditions), 0);
    module.SetRegister(272, 1);
    bus.ClearLog();
    DataParcel value;
    ASSERT_EQ(flag->GetCurrentValue(value, conditions), 0) << c.runStop;
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(value[0].u(), 1u);
    // The order counts: register 127 first, then the command, then register 32.
    const std::vector<modulebus::RegisterWrite> expected = {{127, 1}, {c.command, 32834}, {32, 4}};
    EXPECT_EQ(Writes(), expected) << c.runStop;
  }
}

}  // namespace
