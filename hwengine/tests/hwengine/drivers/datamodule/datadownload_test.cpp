// datadownload_test.cpp - pattern data downloads ("DATA") to a generator module, end to end
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../descriptiondirectory.h"
#include "../../driverfixture.h"
#include "../demoonbus.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

using modulebus::Call;

constexpr char kGeneratorPin[] = "DATA1:GENERATOR1 Q";
constexpr char kContext[] = "MYSETTING";
// Blocks begin at this byte of a buffer. Offsets written as kBufferHeader + n therefore count from
// the start of the first block, and plain offsets such as 8 or 12 lie in the buffer's own header.
constexpr std::size_t kBufferHeader = 32;

std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size) {
  // A range past the end yields a marker text, so a buffer that is too short shows up as a failed
  // comparison instead of a read outside the vector.
  if (offset + size > bytes.size()) return "<beyond the buffer>";
  return std::string(bytes.begin() + offset, bytes.begin() + offset + size);
}

// One channel entry of a download list.
struct Entry {
  // The defaults describe one plain step on channel 1. The tests fill the fields by position, so a
  // changed order here silently changes the meaning of each braced entry.
  unsigned long channel = 1;
  unsigned long symbolsPerStep = 1;
  unsigned long row = 0;
  unsigned long count = 1;
  unsigned long endMode = 0;
  unsigned long parameter = 0;
  std::string segment;
};

// The number of entries is not a field: DownloadList takes it from the vector, so the two can't
// disagree. Lists that are wrong on purpose are made by changing the finished parcel.
struct Record {
  std::string name;
  unsigned long length = 0;
  std::vector<Entry> entries;
};

// Flattens the records into the item order of the "DATA" setting: the context once, then name,
// length and entry count for each record, then eight items for each entry. One record with one
// entry gives 1 + 3 + 8 = 12 items.
DataParcel DownloadList(const std::vector<Record>& records) {
  DataParcel list;
  list.append(DataItem(Dstring(kContext)));
  for (const Record& record : records) {
    list.append(DataItem(Dstring(record.name.c_str())));
    list.append(DataItem(record.length));
    list.append(DataItem(static_cast<unsigned long>(record.entries.size())));
    for (const Entry& entry : record.entries) {
      // The sixth of the seven numbers has no field in Entry and is sent as 0. The items are
      // unsigned long throughout, since the kind of an item is checked on download.
      for (unsigned long item : {entry.channel, entry.symbolsPerStep, entry.row, entry.count,
                                 entry.endMode, 0ul, entry.parameter})
        list.append(DataItem(item));
      list.append(DataItem(Dstring(entry.segment.c_str())));
    }
  }
  return list;
}

// DEMO on the simulated bus with a settings database in a temporary folder that holds the
// segments of the setting kContext. The folder goes last, with the database's journal files.
class DataDownloadOnDemo : public DemoOnBus {
protected:
  // The initialisers rely on the order of the members below: the folder must exist before its path
  // is used, and the manager before the database gets its address.
  DataDownloadOnDemo() : manager(Dstring(folder.Path("download.sqlite3").c_str())), database(&manager) {}

  void SetUp() override {
    ConditionList conditions;
    // The database is opened before Build receives it. InitDsrIntf reports success as 0, unlike
    // GetObject and PassBack further down, where 0 means failure.
    ASSERT_EQ(database.InitDsrIntf("DEMO", conditions), 0);
    Build(&database);
  }

  ExState Download(const std::vector<Record>& records) {
    return Download(DownloadList(records));
  }
  ExState Download(const DataParcel& list) { return Set("DATA", kGeneratorPin, list); }
  std::vector<Call> Buffers() const { return ::ComplexWrites(module); }

  // Stores a data segment of `rows` rows of `length` symbols in the coding; its bytes count
  // up from `first`.
  void SaveData(const char* name, unsigned rows, unsigned length, const char* coding,
                std::uint8_t first = 1) {
    // The geometry and the coding are set before the byte count is worked out, because
    // GetCoding_bitsUsed depends on the coding.
    Save(name, [&](STSegment& segment) {
      segment.SetWidth(rows);
      segment.SetLength(length);
      segment.SetCoding(STCString(coding));
      segment.SetSemantic(1);
      SegSetType(&segment, SegTypeMemory);
      // Each row is rounded up to whole bytes by itself, so a new row starts on a byte boundary.
      // Two rows of 16 one-bit symbols take 2 * 2 = 4 bytes. The 64-bit product keeps long rows
      // from overflowing.
      std::vector<std::uint8_t> bytes(
          rows * ((std::uint64_t{length} * segment.GetCoding_bitsUsed() + 7) / 8));
      for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
      segment.GetByteStream().put(bytes.data(), bytes.size());
    });
  }
  // Runs one full cycle on a segment: get it, fill it, save it, hand it back. The hand-back
  // matters, because a segment left open here would upset the tests that count hand-backs. A
  // failed ASSERT leaves this function only, not the test that called it.
  template <typename Fill>
  void Save(const char* name, Fill fill) {
    ConditionList conditions;
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject(name, kContext, segment, 1, 0), 0);
    fill(*segment);
    ASSERT_EQ(database.SaveObject(segment, conditions), 0);
    ASSERT_NE(database.PassBack(segment), 0);
  }

  DescriptionDirectory folder;
  STLibClientMgr manager;
  KESS_DBInterface database;
};

TEST_F(DataDownloadOnDemo, ASixteenSymbolRecordGoesInOneBufferWithOneDataBlock) {
  // The first byte 0xA5 makes the two data bytes A5 A6, which can't be confused with padding.
  SaveData("SEG16", 1, 16, SegCoding01, 0xA5);
  ASSERT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}}), 0) << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 1u);
  EXPECT_EQ(buffers[0].reg, 96u);
  EXPECT_EQ(buffers[0].value, 3u);
  const std::vector<std::uint8_t>& sent = buffers[0].data;
  // 32 bytes of buffer header, 72 of block header with the name, and 4 of data: 16 one-bit symbols
  // fill 2 bytes, padded with zeros to 4.
  ASSERT_EQ(sent.size(), 32u + 72u + 4u);
  EXPECT_EQ(WordAt(sent, 0), 0x12345679u);
  EXPECT_EQ(WordAt(sent, 4), 1u);
  EXPECT_EQ(WordAt(sent, 8), 1u);
  EXPECT_EQ(WordAt(sent, 12), sent.size());
  const std::size_t block = kBufferHeader;
  // Pairs of byte offset in the block and expected word. Among them are the header size 72 at 4,
  // the padded data size 4 at 8, the channel at 12, the symbols in this block at 20, the first
  // symbol at 24 and the whole length at 28. The 4 at offset 64 counts "REC" with its closing
  // zero.
  const std::uint32_t expected[][2] = {{0, 0},  {4, 72},  {8, 4},  {12, 1}, {16, 0}, {20, 16},
                                       {24, 0}, {28, 16}, {32, 1}, {36, 0}, {64, 4}};
  for (const auto& [offset, value] : expected)
    EXPECT_EQ(WordAt(sent, block + offset), value) << "block word at " << offset;
  // The length 4 is passed explicitly, as a string built from the bare literal would stop before
  // the zero byte.
  EXPECT_EQ(TextAt(sent, block + 68, 4), std::string("REC\0", 4));
  EXPECT_EQ(TextAt(sent, block + 72, 4), std::string("\xA5\xA6\0\0", 4));
}

TEST_F(DataDownloadOnDemo, ALongRecordGoesInChunksOfWholeEightStepsAndOnlyTheLastBufferEndsIt) {
  // One row of 600000 one-bit symbols: 490640 steps fill the first buffer.
  SaveData("LONG", 1, 600000, SegCoding01, 7);
  // 490640 symbols are 61330 bytes; with 104 bytes of headers that makes 61434, within the limit
  // of 61440. The remaining 109360 symbols go in the second buffer.
  ASSERT_EQ(Download({{"REC", 600000, {{1, 1, 0, 1, 0, 0, "LONG"}}}}), 0) << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 2u);
  const std::uint32_t firstSymbols[] = {0, 490640};
  const std::uint32_t symbols[] = {490640, 600000 - 490640};
  // The value that goes with a buffer tells whether more follow: 1 for the first of the two, 3 for
  // the last. A download that fits in one buffer has 3 at once, as in the test above.
  const unsigned long registers[] = {1, 3};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::uint8_t>& sent = buffers[i].data;
    EXPECT_EQ(buffers[i].value, registers[i]) << "buffer " << i;
    EXPECT_LE(sent.size(), 61440u);
    EXPECT_EQ(WordAt(sent, 12), sent.size());
    EXPECT_EQ(WordAt(sent, kBufferHeader + 20), symbols[i]) << "buffer " << i;
    EXPECT_EQ(WordAt(sent, kBufferHeader + 24), firstSymbols[i]) << "buffer " << i;
    // The whole length is repeated in both chunks, while the words at 20 and 24 describe the chunk
    // itself.
    EXPECT_EQ(WordAt(sent, kBufferHeader + 28), 600000u);
    EXPECT_EQ(symbols[i] % 8, 0u);
    // The chunk's data start at its first symbol's byte of the row.
    EXPECT_EQ(sent[kBufferHeader + 72], static_cast<std::uint8_t>(7 + firstSymbols[i] / 8));
  }
  EXPECT_EQ(buffers[0].word, 0u);
  EXPECT_EQ(buffers[1].word, 2u);
}

TEST_F(DataDownloadOnDemo, EachCodingGivesItsCodeAndBitsPerSymbol) {
  // Padding hides some differences: 16 symbols take 2 bytes at one bit each, padded to 4, and a
  // full 4 bytes at two bits each. The code word is what tells those codings apart. The last
  // coding is accepted too, but its block has no data.
  struct Case {
    const char* coding;
    std::uint32_t code;
    std::uint32_t dataSize;  // of 16 symbols
  } const cases[] = {{SegCoding01, 0, 4},    {SegCoding0_X1, 4, 4}, {SegCoding0_x1, 4, 4},
                     {SegCoding0IX1, 2, 4},  {SegCoding0ix1, 2, 4}, {"01z lhx", 6, 8},
                     {SegCoding0x1, 0, 0}};
  for (const Case& c : cases) {
    // The same segment name is saved again for each coding, so a download must take up the stored
    // change and not an earlier state of "CODED".
    SaveData("CODED", 1, 16, c.coding);
    ASSERT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "CODED"}}}}), 0) << Collected();
    const std::vector<Call> buffers = Buffers();
    ASSERT_EQ(buffers.size(), 1u) << c.coding;
    EXPECT_EQ(WordAt(buffers[0].data, kBufferHeader), c.code) << c.coding;
    EXPECT_EQ(WordAt(buffers[0].data, kBufferHeader + 8), c.dataSize) << c.coding;
  }
}

TEST_F(DataDownloadOnDemo, ARowBeyondTheSegmentEndsTheChannelWithItsEndModeAndNoData) {
  // Beyond the last row, end modes other than 3 pass into the block as its end code, with no
  // symbols. Mode 3 takes the row modulo the number of rows, and the block then counts as ordinary
  // data with end code 0. With zero rows there is no modulo to take, so mode 3 itself becomes the
  // end code.
  struct Case {
    unsigned rows;
    unsigned long row;
    unsigned long endMode;
    std::uint32_t symbols;
    std::uint32_t endCode;
  } const cases[] = {{1, 5, 2, 0, 2},    // beyond the rows
                     {2, 3, 3, 16, 0},   // end mode 3 repeats row 3 mod 2
                     {0, 0, 3, 0, 3}};   // no rows at all: nothing to repeat
  for (const Case& c : cases) {
    SaveData("ROWS", c.rows, 16, SegCoding01, 0x10);
    ASSERT_EQ(Download({{"REC", 16, {{1, 1, c.row, 1, c.endMode, 0, "ROWS"}}}}), 0)
        << Collected();
    const std::vector<Call> buffers = Buffers();
    ASSERT_EQ(buffers.size(), 1u);
    const std::vector<std::uint8_t>& sent = buffers[0].data;
    EXPECT_EQ(WordAt(sent, kBufferHeader + 20), c.symbols) << "row " << c.row;
    EXPECT_EQ(WordAt(sent, kBufferHeader + 36), c.endCode) << "row " << c.row;
    // Data bytes are compared just for the case that sends symbols, as the other blocks have none
    // to look at.
    if (c.symbols > 0) {
      EXPECT_EQ(sent[kBufferHeader + 72], 0x12);  // row 1 of 2 bytes each
    }
  }
}

TEST_F(DataDownloadOnDemo, PrbsSegmentsGiveSixtyFourByteBlocks) {
  // Bit repetition 2 divides the entry's numbers: row 6 becomes 3 and count 8 becomes 4 in the
  // first block.
  Save("PRWS", [](STSegment& segment) {
    SegSetType(&segment, SegTypePrws);
    segment.SetParameter(SegPolynomS, STCString("(\"2^7-1\")"));
    segment.SetParameter(SegPrxsBitRepetitionS, 2ul);
  });
  // This segment sets no bit repetition, so row 6 arrives undivided in the second block.
  Save("MARKED", [](STSegment& segment) {
    SegSetType(&segment, SegTypePrbs);
    segment.SetParameter(SegPolynomS, STCString("(\"2^15-1\")"));
    segment.SetParameter(SegPRxSTypeS, STCString("(DENSITY)"));
    segment.SetParameter(SegPRxSDensityS, STCString("(\"1/4\")"));
  });
  // SegInitSFI5 is the only call on this segment, so the third block shows the values that it
  // leaves by default.
  Save("FRAMED", [](STSegment& segment) { SegInitSFI5(&segment); });
  ASSERT_EQ(Download({{"REC", 64,
                       {{1, 1, 6, 8, 0, 9, "PRWS"},
                        {2, 1, 6, 8, 0, 0, "MARKED"},
                        {3, 1, 6, 1, 0, 0, "FRAMED"}}}}),
            0)
      << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 1u);
  const std::vector<std::uint8_t>& sent = buffers[0].data;
  // These blocks have no name and no pattern data, which keeps each at 64 bytes: 32 + 3 * 64 =
  // 224.
  ASSERT_EQ(sent.size(), kBufferHeader + 3 * 64);
  EXPECT_EQ(WordAt(sent, 8), 3u);
  // Offsets are relative to the first block; 64 + n and 128 + n reach into the second and third.
  // The low byte of the word at 28 follows the exponent of the polynomial: 7 for 2^7-1 and 0x0F
  // for 2^15-1.
  struct Word {
    std::size_t offset;
    std::uint32_t value;
  } const words[] = {
      // PRWS, repetition 8 with bit repetition 2: count 4, row 3.
      {0, 256}, {4, 64}, {8, 0}, {12, 1}, {16, 9}, {20, 3}, {24, 4}, {28, 0x01000007},
      {32, 1}, {36, 0}, {44, 0}, {48, 4},
      // PRBS with marks of density 1/4.
      {64 + 12, 2}, {64 + 20, 6}, {64 + 24, 1}, {64 + 28, 0x0100000F}, {64 + 48, 2},
      // Framed PRBS with N = 1, default framing bytes and header.
      {128, 512}, {128 + 12, 3}, {128 + 16, 16}, {128 + 20, 17}, {128 + 32, 0xF6F62828},
      {128 + 36, 0xAAAAAAAA}};
  for (const Word& word : words)
    EXPECT_EQ(WordAt(sent, kBufferHeader + word.offset), word.value) << "at " << word.offset;
}

TEST_F(DataDownloadOnDemo, ThePrbsRecordWritesItsMarkedNameAndCountsFromOneStepOn) {
  SaveData("SEG16", 1, 16, SegCoding01);
  ASSERT_EQ(Download({{"_Prbs", 16, {{1, 2, 0, 1, 0, 0, "SEG16"}}}}), 0) << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 1u);
  const std::vector<std::uint8_t>& sent = buffers[0].data;
  // The name gets an "N" appended, so it takes 7 bytes with its closing zero. 68 + 7 = 75 is
  // rounded up to 76, which moves the data 4 bytes back compared with a three-letter name.
  EXPECT_EQ(WordAt(sent, kBufferHeader + 4), 76u);  // header of the six-letter name
  // Counting starts one step late: with 2 symbols per step the first symbol is 1 * 2 = 2, and the
  // length becomes (16 + 1) * 2 = 34.
  EXPECT_EQ(WordAt(sent, kBufferHeader + 24), 2u);
  EXPECT_EQ(WordAt(sent, kBufferHeader + 28), 34u);
  EXPECT_EQ(WordAt(sent, kBufferHeader + 64), 7u);
  EXPECT_EQ(TextAt(sent, kBufferHeader + 68, 8), std::string("_PrbsN\0\0", 8));
  EXPECT_EQ(WordAt(sent, 12), sent.size());
  EXPECT_EQ(sent.size(), kBufferHeader + 76 + 4);
}

TEST_F(DataDownloadOnDemo, SeveralRecordsAndChannelsShareABuffer) {
  SaveData("A", 1, 16, SegCoding01, 0x20);
  SaveData("B", 1, 32, SegCoding0_X1, 0x40);
  // The entry for channel 0 comes last and names a valid segment, so it is left out because of its
  // channel number and not because of an error.
  ASSERT_EQ(Download({{"ONE", 16, {{1, 1, 0, 1, 0, 0, "A"}, {12, 2, 0, 1, 0, 0, "B"}}},
                      {"TWO", 8, {{3, 1, 0, 1, 0, 0, "A"}, {0, 1, 0, 1, 0, 0, "B"}}}}),
            0)
      << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 1u);
  const std::vector<std::uint8_t>& sent = buffers[0].data;
  EXPECT_EQ(WordAt(sent, 8), 3u);  // channel 0 is never sent
  // Blocks follow each other without gaps, so each start depends on the size of the block before:
  // 32 + 72 + 4 = 108 for the second, and 108 + 72 + 8 = 188 for the third. Segment B's 32 two-bit
  // symbols need the 8 bytes.
  const std::size_t second = kBufferHeader + 72 + 4;
  const std::size_t third = second + 72 + 8;
  EXPECT_EQ(WordAt(sent, second + 12), 12u);
  // 16 steps of 2 symbols each give 32.
  EXPECT_EQ(WordAt(sent, second + 20), 32u);
  EXPECT_EQ(sent[second + 72], 0x40);
  EXPECT_EQ(WordAt(sent, third + 12), 3u);
  EXPECT_EQ(TextAt(sent, third + 68, 4), std::string("TWO\0", 4));
  // The record's length of 8 decides, not the 16 symbols that segment A holds. Its single data
  // byte is padded to 4.
  EXPECT_EQ(WordAt(sent, third + 20), 8u);
  EXPECT_EQ(third + 72 + 4, sent.size());
}

TEST_F(DataDownloadOnDemo, BadListsAndUnknownSegmentsAreRefusedBeforeAnyTransfer) {
  SaveData("SEG16", 1, 16, SegCoding01);
  DataParcel shortList = DownloadList({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}});
  // Removes the segment name, the last item of the list, while the entry count still promises a
  // full entry.
  shortList.removeLast();
  DataParcel wrongKind = DownloadList({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}});
  // Item 2 is the record length, after the context at 0 and the record name at 1; a text there has
  // the wrong kind.
  wrongKind[2] = DataItem(Dstring("sixteen"));
  // The two long names sit on either side of the limit. With 61336 letters the block header is
  // 61405 bytes, rounded up to 61408, and fills the buffer exactly, so there is no room for data.
  // With 61340 letters the header is 61412, and with the 32 bytes before it exceeds 61440 even
  // without an entry.
  struct Case {
    const char* title;
    DataParcel list;
    const char* token;
  } const cases[] = {
      {"channel 13", DownloadList({{"REC", 16, {{13, 1, 0, 1, 0, 0, "SEG16"}}}}),
       "FW_DOWNLOAD_CHANNEL_RANGE"},
      {"F of 0", DownloadList({{"REC", 16, {{1, 0, 0, 1, 0, 0, "SEG16"}}}}),
       "FW_DOWNLOAD_ZERO_SYMBOLS"},
      {"short list", shortList, "FW_DOWNLOAD_LIST_TOO_SHORT"},
      {"wrong kind", wrongKind, "FW_DOWNLOAD_LIST_ITEM_KIND"},
      {"long name", DownloadList({{std::string(61340, 'N'), 16, {}}}),
       "FW_DOWNLOAD_RECORD_NAME_TOO_LONG"},
      {"no room", DownloadList({{std::string(61336, 'N'), 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}}),
       "FW_DOWNLOAD_NO_ROOM"},
      {"unknown segment", DownloadList({{"REC", 16, {{1, 1, 0, 1, 0, 0, "NOSUCH"}}}}),
       "FW_COULD_NOT_OPEN_SEGMENT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Download(c.list), 2) << c.title;
    const std::string tokens = Collected();
    EXPECT_NE(tokens.find(c.token), std::string::npos) << c.title << ": " << tokens;
    // A refused list must leave the module untouched, so no part of it may have gone out before
    // the error was found.
    EXPECT_TRUE(Buffers().empty()) << c.title;
  }
}

TEST_F(DataDownloadOnDemo, AnUnknownSegmentIsNamedWithItsContext) {
  ASSERT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "NOSUCH"}}}}), 2);
  // The segment and its context appear in the message texts, so this reads the conditions directly
  // instead of comparing tokens. The texts are joined, since it doesn't matter which condition
  // carries them.
  ConditionList list;
  firmware.GetConditionList(list, session);
  std::string text;
  for (unsigned long i = 0; i < list.length(); ++i) text += list[i].message.c_str();
  EXPECT_NE(text.find("NOSUCH"), std::string::npos) << text;
  EXPECT_NE(text.find(kContext), std::string::npos) << text;
}

TEST_F(DataDownloadOnDemo, ABufferWithoutBlocksTakesTheEightStepsThatFitRatherThanGoOutEmpty) {
  // The long name leaves 13 bytes of room in each buffer: 48 steps of two symbols.
  SaveData("SEG", 1, 400, SegCoding01);
  // 200 steps of 2 symbols make 400 symbols. 48 steps are 96 symbols or 12 bytes; 8 steps more
  // would need 14 bytes. Four buffers carry 384 symbols, and the fifth carries the last 16.
  ASSERT_EQ(Download({{std::string(61320, 'N'), 200, {{1, 2, 0, 1, 0, 0, "SEG"}}}}), 0)
      << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 5u);
  const std::size_t block = kBufferHeader;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    EXPECT_EQ(WordAt(buffers[i].data, 8), 1u) << "buffer " << i;
    EXPECT_EQ(WordAt(buffers[i].data, block + 24), 96u * i) << "buffer " << i;
    EXPECT_EQ(WordAt(buffers[i].data, block + 20), i < 4 ? 96u : 16u) << "buffer " << i;
    EXPECT_LE(buffers[i].data.size(), 61440u);
  }
}

TEST_F(DataDownloadOnDemo, ASegmentTakenBackElsewhereFailsTheNextDownloadsHandBack) {
  SaveData("SEG16", 1, 16, SegCoding01);
  // The second channel's segment is unknown: the first stays open after the failure.
  ASSERT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}, {2, 1, 0, 1, 0, 0, "NOSUCH"}}}}),
            2);
  STSegment* segment = nullptr;
  // One hand-back answers this lookup, and the second uses up the one the driver still has to make
  // for the segment it left open.
  ASSERT_NE(database.LookForObject("SEG16", kContext, segment), 0);
  ASSERT_NE(database.PassBack(segment), 0);
  ASSERT_NE(database.PassBack(segment), 0);
  // The tokens of the first failure are dropped here, so the check below sees those of the next
  // download.
  Collected();
  EXPECT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}}), 2);
  const std::string tokens = Collected();
  EXPECT_NE(tokens.find("FW_CAN_NOT_CLOSE_SEGMENT"), std::string::npos) << tokens;
  // The driver forgot the stale segment: the download after goes through.
  EXPECT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}}), 0) << Collected();
  EXPECT_EQ(Buffers().size(), 1u);
}

}  // namespace
