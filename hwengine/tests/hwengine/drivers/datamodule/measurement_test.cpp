// measurement_test.cpp - analyzer back-end parameter blocks, the trigger, extended error rates and result streams
#include "drivers/measurement/measurementparams.h"
#include "drivers/measurement/measurementresults.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../../driverrunfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/pin.h"

namespace {

using modulebus::RegisterWrite;
using Bytes = std::vector<std::uint8_t>;
using TokenList = std::vector<std::string>;

// Appends a big-endian word, a float or a 64-bit counter to a module reply.
struct ModuleReply {
  // Filled by the chained calls below; each returns the reply itself, so a test lists the fields
  // in the order in which they go on the wire.
  Bytes bytes;
  ModuleReply& Word(std::uint32_t word) {
    // The shifts 24, 16, 8, 0 put the highest byte first: 0x01020304 is appended as 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((word >> shift) & 0xFF);
    return *this;
  }
  ModuleReply& Float(float value) { return Word(Bits(value)); }
  ModuleReply& Counter(std::uint64_t value) {
    // High word first, so 0x100000000 becomes the words 1 and 0. A counter therefore takes 8
    // bytes.
    return Word(static_cast<std::uint32_t>(value >> 32)).Word(static_cast<std::uint32_t>(value));
  }
  ModuleReply& Zeros(std::size_t count) {
    // The count is in bytes, not words: Zeros(52) stands for 13 words.
    bytes.insert(bytes.end(), count, 0);
    return *this;
  }
};

// The inverse of ModuleReply::Float. The bits are copied with memcpy, because reading the word
// through a float pointer would break the aliasing rules.
float BlockFloatAt(const Bytes& bytes, std::size_t at) {
  const std::uint32_t word = WordAt(bytes, at);
  float value;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

double BlockDoubleAt(const Bytes& bytes, std::size_t at) {
  // The high word lies first. The braces widen it to 64 bits before the shift; shifting a 32-bit
  // value by 32 would be undefined.
  const std::uint64_t word = std::uint64_t{WordAt(bytes, at)} << 32 | WordAt(bytes, at + 4);
  double value;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

// A parameter parcel of `count` items: P[k] = k + 1 (unsigned), the kind of entry 0 given.
DataParcel UniBackParams(unsigned long count, unsigned long kind = 3) {
  // Item 21 would be 22 by the rule k + 1 and gets the kind instead. With fewer than 22 items the
  // kind does not appear at all.
  DataParcel parcel;
  for (unsigned long k = 0; k < count; ++k)
    parcel.append(DataItem(k == 21 ? kind : k + 1));
  return parcel;
}

// syncRange may be null, which stands for a range that was not given. The block and the conditions
// are filled in place, so a caller that reuses them has to clear them between calls.
ExState EncodeParams(const DataParcel& items, const DataItem* syncRange, const char* property,
                     Bytes& block, ConditionList& conditions) {
  return HwDrvUniBackSyncMeasParams::Encode(items, syncRange, property, block, conditions);
}

class Measurement : public DriverRunFixture {
protected:

  // The number 3 matters to the streams: ResultStream::Flags puts it in the top byte of the status
  // word.
  Pin* pin = AddPin("IN", 3);
};

// The first 12 items make the 32-byte head, and 11 more items make one entry of 104 bytes. 22
// items have 10 spare items and still no entry, 34 items give (34 - 12) / 11 = 2 entries and 32 +
// 2 * 104 = 240 bytes. 6512 items give 590 entries, the most that are taken; 6513 would give 591.
TEST_F(Measurement, ParameterBlocksHoldAHeadAndOneEntryPerElevenItems) {
  struct Case {
    unsigned long items;
    std::size_t bytes;  // 0: refused
  } const cases[] = {{11, 0}, {12, 32}, {22, 32}, {23, 136}, {34, 240}, {6512, 61392}, {6513, 0}};
  for (const Case& c : cases) {
    // The refused rows compare the whole token list, so conditions of an earlier row must not
    // remain in it.
    conditions.remove();
    Bytes block;
    const ExState result =
        EncodeParams(UniBackParams(c.items), nullptr, "UniBackMeasParams", block, conditions);
    if (c.bytes == 0) {
      EXPECT_EQ(result, 2) << c.items;
      EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_UNIBACK_PARAMS_COUNT"}) << c.items;
      continue;
    }
    EXPECT_EQ(result, 0) << c.items;
    ASSERT_EQ(block.size(), c.bytes) << c.items;
    // The fifth word of the head holds the number of entries, 0 for a block of 32 bytes.
    EXPECT_EQ(WordAt(block, 16), (c.bytes - 32) / 104) << c.items;
  }

  // The head and the first entry of 23 items (P[k] = k + 1, the entry kind P[21] = 3).
  Bytes block;
  ASSERT_EQ(EncodeParams(UniBackParams(23), nullptr, "UniBackMeasParams", block, conditions), 0);
  // The first four items, the entry count 1, then three zero words.
  const std::vector<std::uint32_t> head = {1, 2, 3, 4, 1, 0, 0, 0};
  for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(WordAt(block, 4 * k), head[k]) << k;
  // The entry does not keep the order of the items: its second to fourth words are P[20], P[21]
  // and P[22], and only then come P[15] to P[19]. Distinct values k + 1 make a swapped item show
  // up.
  const std::vector<std::uint32_t> words = {0, 21, 3, 23, 16, 17, 18, 19, 20};
  for (std::size_t k = 0; k < words.size(); ++k)
    EXPECT_EQ(WordAt(block, 32 + 4 * k), words[k]) << k;
  // P[4] to P[11], converted from unsigned to float. They start at 32 + 9 * 4 = 68 and end at 100,
  // where 12 zero bytes bring the doubles to offset 112.
  const std::vector<float> floats = {5, 6, 7, 8, 9, 10, 11, 12};
  for (std::size_t k = 0; k < floats.size(); ++k)
    EXPECT_EQ(BlockFloatAt(block, 68 + 4 * k), floats[k]) << k;
  for (std::size_t at = 100; at < 112; at += 4) EXPECT_EQ(WordAt(block, at), 0u) << at;
  // The first two doubles are crossed: P[13] = 14 comes before P[12] = 13. The third, P[14], ends
  // at byte 136, the end of the block.
  EXPECT_EQ(BlockDoubleAt(block, 112), 14.0);
  EXPECT_EQ(BlockDoubleAt(block, 120), 13.0);
  EXPECT_EQ(BlockDoubleAt(block, 128), 15.0);
}

TEST_F(Measurement, AFiniteSyncEntryTakesItsLimitsFromTheSyncRange) {
  const DataItem range(2.5f);
  Bytes block;
  // Kind 4 in item 21 makes the entry take its limits from the range. The floats at 44 and 48 of
  // the entry, which hold P[6] and P[7] for kind 3, become -2.5 and 2.5.
  ASSERT_EQ(EncodeParams(UniBackParams(23, 4), &range, "UniBackSyncParams", block, conditions),
            0);
  EXPECT_EQ(BlockFloatAt(block, 32 + 44), -2.5f);
  EXPECT_EQ(BlockFloatAt(block, 32 + 48), 2.5f);

  // Without the sync range the entry is refused, naming what it misses.
  block.clear();
  EXPECT_EQ(EncodeParams(UniBackParams(23, 4), nullptr, "UniBackSyncParams", block, conditions),
            2);
  EXPECT_TRUE(block.empty());
  // The list is not cleared after the first call, so a single token also shows that the accepted
  // block reported nothing.
  ASSERT_EQ(ConditionTokens(), TokenList{"FW_ERR_UNIBACK_SYNC_RANGE"});
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("UniBackFiniteSyncRange"),
            std::string::npos);
}

TEST_F(Measurement, TheParameterDriverWritesItsBlockWhenTheModuleIsReady) {
  struct Case {
    const char* factory;
    const char* property;
    std::uint32_t subCode;
  } const cases[] = {{"HwDrvUniBackSyncParams", "UniBackSyncParams", 32784},
                     {"HwDrvUniBackMeasParams", "UniBackMeasParams", 32787}};
  for (const Case& c : cases) {
    Fresh();
    // The registry returns a creator, which is called at once, so that each row works on a driver
    // of its own.
    HardwareDriver* driver = FactoryRegistry::Global().FindDriver(c.factory)();
    auto* params = new ParcelProperty(c.property, DIuintT, nullptr, "", 0, 0);
    Anchor(params, {pin}, nullptr, driver);
    ASSERT_EQ(driver->Link(conditions), 0) << c.factory;
    // After the reset the property holds no new value, and the driver has to leave the module
    // alone instead of writing an empty block.
    params->Reset();
    EXPECT_EQ(Run(*driver), 0);
    EXPECT_TRUE(module.Calls().empty()) << "nothing set, nothing written";
    EXPECT_EQ(worst, 0);

    params->SetNewValue(UniBackParams(12), conditions);
    // One busy status makes Execute return 1, which asks the caller to come back; GoAgain then
    // finishes with 0. The write is looked up only after both steps.
    module.ScriptStatus({modulebus::kStatusBusy});
    EXPECT_EQ(driver->Execute(worst, conditions), 1) << c.factory;
    EXPECT_EQ(driver->GoAgain(worst, conditions), 0) << c.factory;
    const std::vector<modulebus::Call> blocks = ComplexWrites(module);
    ASSERT_FALSE(blocks.empty()) << c.factory;
    // Both drivers use the same kind of block write and differ in the sub code, which is the value
    // recorded with the write. 12 items give the head alone, 32 bytes.
    EXPECT_EQ(blocks.back().value, c.subCode);
    EXPECT_EQ(blocks.back().data.size(), 32u);
    EXPECT_EQ(worst, 0) << testing::PrintToString(ConditionTokens());

    // A parcel that does not fit is refused and nothing goes to the module.
    Fresh();
    // 11 items are one short of a head. The refusal shows in worst, which goes to 2, while Run
    // itself still returns 0.
    params->SetNewValue(UniBackParams(11), conditions);
    EXPECT_EQ(Run(*driver), 0);
    EXPECT_TRUE(ComplexWrites(module).empty());
    EXPECT_EQ(worst, 2);
  }
}

TEST_F(Measurement, TheTriggerGoesToItsRegister) {
  HardwareDriver* driver = FactoryRegistry::Global().FindDriver("HwDrvUniBackTriggerMeas")();
  Property* trigger = Anchor(new Property("UniBackTriggerMeas", DIuintT, nullptr, "", 0, 0),
                             {pin}, nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  // The value 2 reaches register 293 unchanged, and the comparison allows no other register write.
  trigger->SetNewValue(One(2ul), conditions);
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{293, 2}}));
}

class ExtendedErrorRate : public Measurement {
protected:
  void SetUp() override {
    second = AddPin("IN2", 5);
    // The pins are anchored in the reverse order of their numbers, 5 before 3, so that an index
    // counted in anchor order would name the wrong pin.
    Anchor(rate, {second, pin});
    ASSERT_EQ(rate->Link(conditions), 0);
  }
  DataParcel Read(ExState expected = 0) {
    DataParcel value;
    EXPECT_EQ(rate->GetCurrentValue(value, conditions), expected);
    return value;
  }

  Pin* second = nullptr;
  RdPropExtBer* rate = new RdPropExtBer("EXTENDED_ERROR_RATE", DIuintT, nullptr, "", 0, 0);
};

TEST_F(ExtendedErrorRate, EntriesNameThePinOfTheirIndexAndSumTheCounters) {
  // Index 2 (the second pin by number), an index beyond the list, then a cut-off entry.
  ModuleReply reply;
  // Three entries are announced. In the first, the counters are added in pairs, 0x100000000 + 5 =
  // 4294967301 and 2 + 3 = 5, and the last two also follow singly. The first sum needs more than
  // 32 bits.
  reply.Word(3).Word(2).Counter(0x100000000ull).Counter(5).Counter(2).Counter(3);
  // This entry is complete but names no pin, so it is passed over without ending the answer in an
  // error.
  reply.Word(9).Counter(1).Counter(1).Counter(1).Counter(1);
  // Index 1 is a valid pin; the entry drops out because 8 of its 32 counter bytes are there.
  reply.Word(1).Counter(1);
  AnswerBlock(module, 402, 131072, reply.bytes);
  const DataParcel value = Read();
  ASSERT_EQ(value.length(), 5u);
  // A pin without a signal name goes by its full name.
  EXPECT_EQ(value[0].s(), second->GetFullName());
  EXPECT_NE(second->GetFullName().length(), 0u);
  EXPECT_EQ(value[1].d(), 4294967301.0);
  EXPECT_EQ(value[2].d(), 5.0);
  EXPECT_EQ(value[3].d(), 2.0);
  EXPECT_EQ(value[4].d(), 3.0);

  Fresh();
  AnswerBlock(module, 402, 131072, ModuleReply().Word(0).bytes);
  EXPECT_EQ(Read().length(), 0u) << "no entries, nothing appended";
}

TEST_F(ExtendedErrorRate, OfflineEveryPinCountsNothing) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  const DataParcel value = Read();
  // Five items for each of the two pins: the name and four zeros. Here pin 3 comes before pin 5
  // although it was anchored second.
  ASSERT_EQ(value.length(), 10u);
  EXPECT_EQ(value[0].s(), pin->GetName());
  EXPECT_EQ(value[5].s(), second->GetName());
  // Items 0 and 5 are left out because they are the names.
  for (unsigned long k : {1ul, 2ul, 3ul, 4ul, 6ul, 9ul}) EXPECT_EQ(value[k].d(), 0.0) << k;
  EXPECT_TRUE(module.Calls().empty());
}

// The streams judge the age of their last full read by a clock that only the test moves.
double streamSeconds = 0.0;

class ResultStream : public Measurement {
protected:
  // The clock is a variable of the whole program, while a fixture is built anew for each test, so
  // setting it here keeps a test from starting at the time another one left.
  ResultStream() { streamSeconds = 100.0; }

  template <class Stream>
  Stream* Make(const char* name) {
    auto* stream = new Stream(name, DIfloatT, nullptr, "", 0, 0);
    Anchor(stream, {pin});
    EXPECT_EQ(stream->Link(conditions), 0);
    // The lambda captures nothing, which works because streamSeconds has static storage. A test
    // moves the time by assigning to it, even after the stream was made.
    stream->SetClock([] { return streamSeconds; });
    return stream;
  }
  // The module names the pin with the flags in status register 302.
  void Flags(std::uint32_t flags) {
    // Register 300 carries 5 in its top byte, not the 3 of this pin, and has flag 0x1 set. A
    // stream that took its flags from the first register would read records in the rows that
    // expect none.
    module.ScriptReads(300, {0x05000001});
    module.ScriptReads(301, {0});
    module.ScriptReads(302, {0x03000000u | flags});
  }
  // `count` is what the header claims, `answered` how many records really follow; a test can let
  // them differ. The header is 8 + 4 + 52 = 64 bytes, with the count at offset 8.
  static Bytes Records(std::uint32_t count, unsigned axes, unsigned answered) {
    ModuleReply reply;
    reply.Zeros(8).Word(count).Zeros(52);
    for (unsigned r = 0; r < answered; ++r) {
      // The first axis is 1.5, 2.5 and so on, which tells the records apart.
      reply.Float(1.5f + static_cast<float>(r));
      if (axes == 2) reply.Float(-0.25f);
      // The counters are added in pairs by the stream, 10 + 20 = 30 and 1 + 2 = 3. A record takes
      // 40 bytes with one axis and 44 with two.
      reply.Counter(10).Counter(20).Counter(1).Counter(2).Word(7);
    }
    return reply.bytes;
  }
};

TEST_F(ResultStream, TheStatusFlagsDecideWhetherRecordsAreRead) {
  auto* stream = Make<RdPropOTimDataStream>("OTIM_DATA_STREAM");
  DataParcel value;
  // The first read after a while is due: data alone is read.
  Flags(0x1);
  AnswerBlock(module, 402, 32785, Records(2, 1, 1));
  ASSERT_EQ(stream->GetCurrentValue(value, conditions), 0);
  // The name and a 0, then six items for the one record: axis, two sums, the last two counters,
  // and the closing word.
  ASSERT_EQ(value.length(), 8u) << "only the record answered is read";
  EXPECT_EQ(value[0].s(), pin->GetName());
  EXPECT_EQ(value[1].u(), 0u);
  EXPECT_EQ(value[2].d(), 1.5);
  EXPECT_EQ(value[3].d(), 30.0);
  EXPECT_EQ(value[4].d(), 3.0);
  EXPECT_EQ(value[5].d(), 1.0);
  EXPECT_EQ(value[6].d(), 2.0);
  EXPECT_EQ(value[7].u(), 7u);

  // Within two seconds data alone is not read again; pending data or part flags are. Two
  // seconds after the last full read data alone is read again.
  struct Case {
    // Added to the time of the first read, not to that of the row before.
    double seconds;  // since the first read
    std::uint32_t flags;
    bool read;
    unsigned long idle;  // the second item without a read
  } const cases[] = {{1.9, 0x1, false, 0}, {1.9, 0x9, true, 0}, {1.9, 0x8, false, 1},
                     {1.9, 0x2, true, 0},  {1.9, 0x4, true, 0}, {1.9, 0xC, false, 1},
                     {1.9, 0x0, false, 0}, {2.0, 0x1, true, 0}, {3.9, 0x1, false, 0}};
  const double first = streamSeconds;
  // The rows depend on their order. The reads at 1.9 s with 0x9, 0x2 and 0x4 do not restart the
  // age, or 0x1 at 2.0 s would not be due. That read does restart it, so at 3.9 s the age is one
  // whole second and 0x1 is not read. Flag 0x8 forces a read beside 0x1, but alone or with 0x4 it
  // prevents one and sets the second item to 1.
  for (const Case& c : cases) {
    Fresh();
    streamSeconds = first + c.seconds;
    Flags(c.flags);
    AnswerBlock(module, 402, 32785, Records(1, 1, 1));
    // A stale item in the parcel: the exact lengths below show that the stream replaces old
    // content instead of appending to it.
    value = One(9ul);
    EXPECT_EQ(stream->GetCurrentValue(value, conditions), 0) << c.flags;
    if (c.read) {
      EXPECT_EQ(value.length(), 8u) << c.flags;
      continue;
    }
    ASSERT_EQ(value.length(), 2u) << c.flags;
    EXPECT_EQ(value[0].s(), pin->GetName());
    EXPECT_EQ(value[1].u(), c.idle) << c.flags;
    AnswerBlock(module, 402, 32785, {});
  }

  // The age is counted in whole seconds: a full read at 104.9 s makes 106.0 s two seconds
  // later, though only 1.1 s have passed.
  for (const double seconds : {4.9, 6.0}) {
    // At 104.9 s the last full read is the one at 102.0 s, and 104 - 102 = 2 makes it due.
    Fresh();
    streamSeconds = first + seconds;
    Flags(0x1);
    AnswerBlock(module, 402, 32785, Records(1, 1, 1));
    ASSERT_EQ(stream->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(value.length(), 8u) << seconds << " s: due, data alone is read";
  }

  // A read without records leaves the answer empty.
  Fresh();
  // Flag 0x2 forces the read whatever the age, so the empty answer comes from the zero count. Not
  // even the pin's name is given, unlike in the rows without a read.
  Flags(0x2);
  AnswerBlock(module, 402, 32785, Records(0, 1, 0));
  EXPECT_EQ(stream->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value.length(), 0u);
}

TEST_F(ResultStream, AStatusRegisterThatCannotBeReadMeansNoRecords) {
  auto* stream = Make<RdPropOTimDataStream>("OTIM_DATA_STREAM");
  AnswerBlock(module, 402, 32785, Records(1, 1, 1));
  bus.FailNext(modulebus::Op::ReadRegister, "bus error", 1000);
  DataParcel value;
  // The caller gets the error and still a usable answer, the same name and 0 as for a pin without
  // flags.
  EXPECT_EQ(stream->GetCurrentValue(value, conditions), 2);
  ASSERT_EQ(value.length(), 2u);
  EXPECT_EQ(value[0].s(), pin->GetName());
  EXPECT_EQ(value[1].u(), 0u);
  EXPECT_FALSE(ConditionTokens().empty());
}

TEST_F(ResultStream, EyeRecordsCarryBothAxes) {
  auto* stream = Make<RdPropEyeDiagramDataStream>("EYE_DIAGRAM_DATA_STREAM");
  Flags(0x2);
  AnswerBlock(module, 402, 32785, Records(2, 2, 2));
  DataParcel value;
  ASSERT_EQ(stream->GetCurrentValue(value, conditions), 0);
  // The name and a 0, then seven items a record, one more than for a single axis. The first record
  // ends at item 8, and item 9 is the first axis of the second, 1.5 + 1.
  ASSERT_EQ(value.length(), 2u + 2 * 7);
  EXPECT_EQ(value[2].d(), 1.5);
  EXPECT_EQ(value[3].d(), -0.25);
  EXPECT_EQ(value[4].d(), 30.0);
  EXPECT_EQ(value[8].u(), 7u);
  EXPECT_EQ(value[9].d(), 2.5);
}

TEST_F(ResultStream, OfflineStreamsAnswerTheirSampleRecord) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  struct Case {
    ReadOnlyParcelProperty* stream;
    std::vector<double> values;
  } const cases[] = {{Make<RdPropOTimDataStream>("OLEV_DATA_STREAM"), {1, 2, 3, 4, 5}},
                     {Make<RdPropEyeDiagramDataStream>("EYE_DIAGRAM_DATA_STREAM"),
                      {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases) {
    DataParcel value;
    ASSERT_EQ(c.stream->GetCurrentValue(value, conditions), 0);
    // The name and a 1 in front and a 1 at the end surround the sample values: five for one axis,
    // six for two.
    ASSERT_EQ(value.length(), c.values.size() + 3);
    EXPECT_EQ(value[0].s(), pin->GetName());
    EXPECT_EQ(value[1].u(), 1u);
    for (std::size_t k = 0; k < c.values.size(); ++k) EXPECT_EQ(value[2 + k].d(), c.values[k]);
    EXPECT_EQ(value[value.length() - 1].u(), 1u);
  }
  EXPECT_TRUE(module.Calls().empty());
}

}  // namespace
