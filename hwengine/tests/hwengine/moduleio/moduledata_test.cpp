// moduledata_test.cpp - module data blocks: layouts by data kind, byte order, bounds
#include "hwengine/moduleio/moduledata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Strings = std::vector<std::string>;

// The table header of the sized layouts: a 16-byte name and `words` 16-bit header words with
// word 3 and word 4 as given, then `floats` floats.
DataParcel Header(const char* name, int words, unsigned long w3, unsigned long w4, int floats) {
  DataParcel parcel;
  parcel.append(DataItem(Dstring(name)));
  for (int i = 1; i <= words; ++i)
    parcel.append(DataItem(i == 3 ? w3 : i == 4 ? w4 : static_cast<unsigned long>(i)));
  for (int i = 0; i < floats; ++i) parcel.append(DataItem(0.5f * static_cast<float>(i)));
  return parcel;
}

void AppendFloats(DataParcel& parcel, unsigned long count) {
  for (unsigned long i = 0; i < count; ++i) parcel.append(DataItem(static_cast<float>(i) + 0.25f));
}

void AppendWords(DataParcel& parcel, unsigned long count) {
  for (unsigned long i = 0; i < count; ++i) parcel.append(DataItem(i + 100));
}

class ModuleDataTest : public ::testing::Test {
protected:
  ExState Encode(const DataParcel& in, unsigned kind, int capacity = 4096) {
    block.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), 0xEE);
    used = -1;
    return EncodeModuleData(in, block.data(), capacity, used, kind, conditions);
  }
  ExState Decode(const Bytes& bytes, unsigned kind) {
    decoded.remove();
    return DecodeModuleData(decoded, bytes.data(), static_cast<int>(bytes.size()), kind,
                            conditions);
  }
  Bytes Used() const { return Bytes(block.begin(), block.begin() + used); }

  Bytes block;
  int used = 0;
  DataParcel decoded;
  ConditionList conditions;
};

TEST_F(ModuleDataTest, SizedLayoutsTakeTheirLengthFromHeaderWordsThreeAndFour) {
  struct Case {
    unsigned kind;
    DataParcel parcel;
    int bytes;
  };
  std::vector<Case> cases;
  auto add = [&](unsigned kind, int words, unsigned long w3, unsigned long w4, int floats,
                 unsigned long tableFloats, unsigned long tableWords, int bytes) {
    Case c{kind, Header("TABLE", words, w3, w4, floats), bytes};
    AppendFloats(c.parcel, tableFloats);
    AppendWords(c.parcel, tableWords);
    cases.push_back(c);
  };
  add(0, 6, 2, 0, 3, 2, 2, 16 + 12 + 12 + 8 + 4);
  add(8, 6, 1, 0, 3, 1, 1, 16 + 12 + 12 + 4 + 2);
  add(1, 8, 2, 3, 3, 5, 6, 16 + 16 + 12 + 20 + 12);
  add(7, 8, 1, 1, 3, 2, 1, 16 + 16 + 12 + 8 + 2);
  add(10, 8, 0, 0, 3, 0, 0, 16 + 16 + 12);
  add(2, 6, 2, 0, 3, 4, 0, 16 + 12 + 12 + 16);
  add(4, 4, 3, 0, 0, 3, 0, 16 + 8 + 12);
  add(6, 8, 2, 2, 3, 4 + 4, 0, 16 + 16 + 12 + 16 + 16);
  {
    Case c{3, Header("TABLE", 4, 2, 0, 0), 32};
    AppendWords(c.parcel, 2);  // u fields take unsigned items
    cases.push_back(c);
  }
  for (Case& c : cases) {
    ASSERT_EQ(Encode(c.parcel, c.kind), 0) << c.kind;
    EXPECT_EQ(used, c.bytes) << c.kind;
    EXPECT_EQ(block[static_cast<std::size_t>(used)], 0xEE) << "wrote past the layout, kind " << c.kind;
    ASSERT_EQ(Decode(Used(), c.kind), 0) << c.kind;
    EXPECT_TRUE(decoded != c.parcel) << "round trip of kind " << c.kind;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

// A table longer than a chunk of the parcel and than the decoder's stretch of values, so values
// of both kinds land across chunk boundaries; decoding appends after what the parcel held.
TEST_F(ModuleDataTest, LongTablesDecodeEveryValueWithItsOwnKind) {
  DataParcel table = Header("LONG TABLE", 8, 80, 60, 3);
  AppendFloats(table, 80 + 60);
  AppendWords(table, 80 * 60);
  ASSERT_GT(table.length(), DataParcel::ChunkLength);
  ASSERT_EQ(Encode(table, 1, 1 << 14), 0);
  DataParcel out;
  out.append(DataItem(Dstring("kept")));
  ASSERT_EQ(DecodeModuleData(out, block.data(), used, 1, conditions), 0);
  ASSERT_EQ(out.length(), 1 + table.length());
  EXPECT_EQ(out[0].s(), "kept");
  for (unsigned long k = 0; k < table.length(); ++k) {
    EXPECT_EQ(out[k + 1] == table[k], 1) << k;
    if (k > 0) {
      EXPECT_EQ(out[k + 1].s().length(), 0u) << k;
    }
  }
}

TEST_F(ModuleDataTest, FixedLayoutsPackTheirFieldsBigEndian) {
  DataParcel calibration;  // kind 265: f2, u1, l1, f1, l1
  calibration.append(DataItem(1.0f));
  calibration.append(DataItem(-2.0f));
  calibration.append(DataItem(0x01020304ul));
  calibration.append(DataItem(-1l));
  calibration.append(DataItem(0.5f));
  calibration.append(DataItem(7l));
  ASSERT_EQ(Encode(calibration, 265), 0);
  EXPECT_EQ(Used(), (Bytes{0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF,
                           0x3F, 0, 0, 0, 0, 0, 0, 7}));

  DataParcel words;  // kind 266: s4
  for (unsigned long w : {1ul, 0x1234ul, 0xFFFEul, 0ul}) words.append(DataItem(w));
  ASSERT_EQ(Encode(words, 266), 0);
  EXPECT_EQ(Used(), (Bytes{0, 1, 0x12, 0x34, 0xFF, 0xFE, 0, 0}));

  DataParcel pairs;  // kind 267: eight times l1, s1
  for (int i = 0; i < 8; ++i) {
    pairs.append(DataItem(static_cast<long>(-i)));
    pairs.append(DataItem(static_cast<unsigned long>(i)));
  }
  ASSERT_EQ(Encode(pairs, 267), 0);
  EXPECT_EQ(used, 48);
  ASSERT_EQ(Decode(Used(), 267), 0);
  EXPECT_TRUE(decoded != pairs);

  struct Case {
    unsigned kind;
    int items;
    int bytes;
  };
  const Case counted[] = {{1024, 3, 12}, {1030, 4, 16}, {1031, 3, 12}};
  for (const Case& c : counted) {
    DataParcel parcel;
    AppendWords(parcel, static_cast<unsigned long>(c.items));
    ASSERT_EQ(Encode(parcel, c.kind), 0) << c.kind;
    EXPECT_EQ(used, c.bytes) << c.kind;
  }
}

TEST_F(ModuleDataTest, TextFieldsAreCutOrPaddedAndEndAtTheirFirstZeroByte) {
  DataParcel identity;  // kind 5: c16, s2, u2, c16, c16, c16, c100, c80
  identity.append(DataItem(Dstring("R2316")));
  identity.append(DataItem(1ul));
  identity.append(DataItem(2ul));
  identity.append(DataItem(3ul));
  identity.append(DataItem(4ul));
  identity.append(DataItem(Dstring("A TEXT LONGER THAN SIXTEEN BYTES")));
  identity.append(DataItem(Dstring("")));
  identity.append(DataItem(Dstring("x")));
  identity.append(DataItem(Dstring("y")));
  identity.append(DataItem(Dstring("z")));
  ASSERT_EQ(Encode(identity, 5), 0);
  ASSERT_EQ(used, 16 + 4 + 8 + 16 * 3 + 100 + 80);
  EXPECT_EQ(std::memcmp(block.data(), "R2316\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
  EXPECT_EQ(std::memcmp(block.data() + 28, "A TEXT LONGER TH", 16), 0);

  ASSERT_EQ(Decode(Used(), 5), 0);
  ASSERT_EQ(decoded.length(), 10u);
  EXPECT_TRUE(decoded[0] == DataItem(Dstring("R2316")));
  EXPECT_TRUE(decoded[5] == DataItem(Dstring("A TEXT LONGER TH")));
  EXPECT_TRUE(decoded[6] == DataItem(Dstring("")));
  EXPECT_TRUE(decoded[9] == DataItem(Dstring("z")));
}

TEST_F(ModuleDataTest, SignedWordsAreSignExtendedAndUnsignedOnesAreNot) {
  Bytes header(24, 0);
  header[16] = 0xFF;
  header[17] = 0xFE;  // s word 1
  ASSERT_EQ(Decode(header, 3), 0);
  EXPECT_TRUE(decoded[1] == DataItem(65534ul));

  Bytes pairs(48, 0);
  pairs[0] = pairs[1] = pairs[2] = 0xFF;
  pairs[3] = 0xFE;
  ASSERT_EQ(Decode(pairs, 267), 0);
  EXPECT_TRUE(decoded[0] == DataItem(-2l));
}

TEST_F(ModuleDataTest, KindsWithoutALayoutPackAndUnpackNothing) {
  const DataParcel parcel = Header("X", 4, 1, 1, 0);
  for (unsigned kind : {9u, 11u, 264u, 1025u, 1028u, 1029u}) {
    EXPECT_EQ(Encode(parcel, kind), 0) << kind;
    EXPECT_EQ(used, 0) << kind;
  }
  for (unsigned kind : {9u, 11u, 264u}) {
    ASSERT_EQ(Decode(Bytes(64, 1), kind), 0) << kind;
    EXPECT_EQ(decoded.length(), 0u) << kind;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleDataTest, DecodeOnlyKindsReadUnsignedWords) {
  Bytes words(32, 0);
  words[3] = 1;
  words[31] = 8;
  ASSERT_EQ(Decode(words, 1028), 0);
  EXPECT_EQ(decoded.length(), 4u);
  ASSERT_EQ(Decode(words, 1029), 0);
  ASSERT_EQ(decoded.length(), 8u);
  EXPECT_TRUE(decoded[0] == DataItem(1ul));
  EXPECT_TRUE(decoded[7] == DataItem(8ul));
}

TEST_F(ModuleDataTest, DecodingRefusesCountsThatReachPastTheBlock) {
  struct Case {
    unsigned kind;
    Bytes block;
  };
  Bytes sized(44, 0);
  sized[20] = sized[21] = 0xFF;  // w3 = 65535
  sized[22] = sized[23] = 0xFF;  // w4 = 65535: w4 * w3 words would be 8 GB
  Bytes oneShort(16 + 8 + 8, 0);
  oneShort[21] = 3;  // kind 3 with w3 = 3 needs 36 bytes
  const Case cases[] = {
      {1, sized},        {6, sized},       {0, sized},         {3, oneShort},
      {3, Bytes(23, 0)}, {5, Bytes(10, 0)}, {1024, Bytes(11, 0)}, {267, Bytes(47, 0)},
      {0, Bytes()},
  };
  for (const Case& c : cases) {
    conditions.remove();
    decoded.remove();
    decoded.append(DataItem(1ul));
    EXPECT_EQ(DecodeModuleData(decoded, c.block.data(), static_cast<int>(c.block.size()), c.kind,
                               conditions),
              2)
        << c.kind;
    EXPECT_EQ(Tokens(conditions), Strings{"FW_MODULE_DATA_TOO_SHORT"}) << c.kind;
    EXPECT_EQ(decoded.length(), 1u) << "the parcel changed, kind " << c.kind;
  }
  EXPECT_EQ(DecodeModuleData(decoded, nullptr, 100, 1024, conditions), 2);
  EXPECT_EQ(DecodeModuleData(decoded, oneShort.data(), -5, 1024, conditions), 2);
}

TEST_F(ModuleDataTest, EncodingRefusesABufferTooSmallForTheLayout) {
  DataParcel table = Header("TABLE", 4, 3, 0, 0);
  AppendFloats(table, 3);  // kind 4: 16 + 8 + 12 = 36 bytes
  EXPECT_EQ(Encode(table, 4, 35), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"FW_MODULE_DATA_BUFFER_TOO_SMALL"});
  EXPECT_EQ(used, 0);
  EXPECT_EQ(block, Bytes(35, 0xEE)) << "a refused encoding wrote into the buffer";
  conditions.remove();
  EXPECT_EQ(Encode(table, 4, 36), 0);
  EXPECT_EQ(used, 36);
  EXPECT_EQ(EncodeModuleData(table, nullptr, 100, used, 4, conditions), 2);
}

TEST_F(ModuleDataTest, EncodingRefusesParcelsThatLackItemsOrHoldTheWrongKind) {
  struct Case {
    unsigned kind;
    DataParcel parcel;
    std::string token;
  };
  std::vector<Case> cases;
  cases.push_back({4, Header("T", 2, 0, 0, 0), "FW_MODULE_DATA_ITEM_MISSING"});  // no item 3
  {
    DataParcel table = Header("T", 4, 5, 0, 0);
    AppendFloats(table, 4);  // w3 = 5 asks for five floats
    cases.push_back({4, table, "FW_MODULE_DATA_ITEM_MISSING"});
  }
  {
    DataParcel table = Header("T", 4, 1, 0, 0);
    table.append(DataItem(Dstring("not a number")));
    cases.push_back({4, table, "FW_MODULE_DATA_ITEM_KIND"});
  }
  {
    DataParcel table;
    table.append(DataItem(5ul));  // a number where the name belongs
    for (int i = 0; i < 4; ++i) table.append(DataItem(0ul));
    cases.push_back({4, table, "FW_MODULE_DATA_ITEM_KIND"});
  }
  {
    DataParcel table = Header("T", 4, 0, 0, 0);
    table[3] = DataItem(Dstring("3"));  // the table size itself must be a number
    cases.push_back({4, table, "FW_MODULE_DATA_ITEM_KIND"});
  }
  cases.push_back({1024, DataParcel(), "FW_MODULE_DATA_ITEM_MISSING"});
  for (const Case& c : cases) {
    conditions.remove();
    EXPECT_EQ(Encode(c.parcel, c.kind), 2);
    EXPECT_EQ(Tokens(conditions), Strings{c.token});
    EXPECT_EQ(used, 0);
  }
}

TEST_F(ModuleDataTest, NumbersOfAnyKindFillNumericFields) {
  DataParcel mixed;  // kind 1024: f3
  mixed.append(DataItem(2ul));
  mixed.append(DataItem(-3l));
  mixed.append(DataItem(0.25));
  ASSERT_EQ(Encode(mixed, 1024), 0);
  EXPECT_EQ(Used(), (Bytes{0x40, 0, 0, 0, 0xC0, 0x40, 0, 0, 0x3E, 0x80, 0, 0}));

  DataParcel words;  // kind 1031: u3
  words.append(DataItem(7.9f));
  words.append(DataItem(-1l));
  words.append(DataItem(1e30));
  ASSERT_EQ(Encode(words, 1031), 0);
  EXPECT_EQ(Used(), (Bytes{0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
