// roundtrip_test.cpp - every DataItem kind keeps its exact bits and tag through a save and a fresh load
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "settingsdb/stprofile.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"
#include "settingsdbtestsupport.h"

namespace {

// Sends awkward values through a setting, a profile and a segment and compares them bit by bit.
// Each test saves through one interface and loads through a second, so the result comes from the
// store and not from the object still in memory. Parcels are compared as text images of kind and
// raw bits, because a NaN is unequal to itself and negative zero equals zero under ==. Values are
// built from bit patterns with memcpy, as no literal gives a chosen NaN payload.
float FloatBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double DoubleBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The length is passed along because the texts hold zero bytes: "a\0b\xff" with length 4 keeps all
// four, where a C string would end after the first.
Dstring Binary(const char* data, unsigned long length) {
  Dstring text;
  text.setbin(data, length);
  return text;
}

// One item of every kind in the value and in the tag, with the awkward values:
// extremes, NaN payloads, negative zero, a denormal and binary strings.
DataParcel EveryKind() {
  DataParcel parcel;
  parcel.append(DataItem());
  DataItem item(static_cast<long>(LONG_MIN));
  item.SetTag(-1L);
  parcel.append(item);
  item = DataItem(static_cast<unsigned long>(ULONG_MAX));
  item.SetTag(42UL);
  parcel.append(item);
  item = DataItem(Binary("a\0b\xff", 4));
  item.SetTag(Binary("t\0g", 3));
  parcel.append(item);
  item = DataItem(Dstring());  // an empty string keeps its kind
  parcel.append(item);
  // An exponent of all ones with a nonzero fraction is a NaN, here with payload bits that must
  // survive; the tag is negative zero, whose only set bit is the sign.
  item = DataItem(FloatBits(0x7fc12345u));
  item.SetTag(FloatBits(0x80000000u));
  parcel.append(item);
  item = DataItem(DoubleBits(0x7ff8000000dead01ull));
  item.SetTag(DoubleBits(0x8000000000000000ull));
  parcel.append(item);
  item = DataItem(DoubleBits(1));  // the smallest denormal
  item.SetTag(Dstring("D"));
  parcel.append(item);
  item = DataItem(3L);
  // A NaN with the quiet bit clear. A detour through double could set that bit and turn 0x7f800001
  // into 0x7fc00001, which the image would show.
  item.SetTag(FloatBits(0x7f800001u));
  parcel.append(item);
  return parcel;
}

// The slot's kind and bits (or string) as one comparable text.
template <class Getter>
std::string SlotImage(DataItemType kind, Getter get) {
  // The kind leads the image as one character, so a signed 1 and an unsigned 1 differ although
  // their bits agree.
  std::string image(1, static_cast<char>('0' + kind));
  std::uint64_t bits = 0;
  switch (kind) {
    case DIintT: { long v = 0; get(v); bits = static_cast<std::uint64_t>(v); break; }
    case DIuintT: { unsigned long v = 0; get(v); bits = v; break; }
    // Copied through a 32-bit integer and then widened, so the upper half of bits is zero whatever
    // the byte order of the machine.
    case DIfloatT: { float v = 0; get(v); std::uint32_t b; std::memcpy(&b, &v, 4); bits = b; break; }
    case DIdoubleT: { double v = 0; get(v); std::memcpy(&bits, &v, 8); break; }
    // Returned straight away with an explicit length, since the text itself is the image and may
    // hold zero bytes.
    case DIstringT: { Dstring v; get(v); return image + std::string(v.c_str(), v.length()); }
    default: return image;
  }
  return image + std::to_string(bits);
}

// The generic lambdas let each case of SlotImage call the GetValue or GetTag overload for the type
// it declared. The bar keeps value and tag apart.
std::string ItemImage(const DataItem& item) {
  return SlotImage(item.ValueType(), [&item](auto& out) { item.GetValue(out); }) + "|" +
         SlotImage(item.TagType(), [&item](auto& out) { item.GetTag(out); });
}

void ExpectSameBits(const DataParcel& expected, const DataParcel& actual) {
  // Stops here when the lengths differ, so the loop cannot index past a shorter parcel. In a
  // helper, ASSERT leaves only the helper; the calling test runs on.
  ASSERT_EQ(actual.length(), expected.length());
  for (unsigned long i = 0; i < expected.length(); ++i)
    EXPECT_EQ(ItemImage(actual[i]), ItemImage(expected[i])) << "item " << i;
}

}  // namespace

TEST(RoundTrip, SettingKeepsEveryItemKindInFoldersAndLists) {
  SystemDatabase base;
  const DataParcel parcel = EveryKind();
  STSetting* setting = nullptr;
  ASSERT_TRUE(base.db.GetObject("KINDS", setting, 1));
  // The folder has to come first: it becomes the current one, and the next call adds its property
  // to the current folder.
  setting->AddFolder("0101001", base.conditions);
  // All sixteen flag bits are set, so the loss of any one shows after loading.
  setting->AddPropParcel2CurrFolder("PER", 0xFFFF, parcel, base.conditions);
  setting->AddListItem("ITEM", parcel, base.conditions);
  // Seven bytes with a zero byte and a control byte inside, to prove that the sequence is stored
  // by length.
  setting->SetSequence(Binary("(seq\0\x01)", 7), base.conditions);
  ASSERT_EQ(base.db.SaveObject(setting, base.conditions, 1), 0);
  base.db.PassBack(setting);

  auto fresh = base.OpenAnother();
  STSetting* loaded = nullptr;
  ASSERT_TRUE(fresh->GetObject("KINDS", loaded, 2));
  DataParcel back;
  loaded->ResetFolder();
  EXPECT_EQ(loaded->GetCurrPropFlags(), 0xFFFF);
  ASSERT_EQ(loaded->GetCurrPropParcel(back), 0);
  ExpectSameBits(parcel, back);
  loaded->Change2RootList();
  loaded->ResetList();
  // back still holds the folder's parcel, so a read that appended instead of replacing would fail
  // the length check in ExpectSameBits.
  ASSERT_EQ(loaded->GetListItemValue(back), 0);
  ExpectSameBits(parcel, back);
  Dstring sequence;
  loaded->GetSequence(sequence, base.conditions);
  EXPECT_TRUE(sequence == Binary("(seq\0\x01)", 7));
  fresh->PassBack(loaded);
}

TEST(RoundTrip, ProfileKeepsEveryItemKind) {
  SystemDatabase base;
  const DataParcel parcel = EveryKind();
  STProfile* profile = nullptr;
  ASSERT_TRUE(base.db.GetObject(profile));
  profile->SetParameter("Parameter1", parcel);
  ASSERT_EQ(base.db.SaveObject(profile, base.conditions), 0);
  base.db.PassBack(profile);

  auto fresh = base.OpenAnother();
  // The pointer is reused, but the object now comes from the other interface and has to be passed
  // back there.
  ASSERT_TRUE(fresh->GetObject(profile));
  DataParcel back;
  ASSERT_EQ(profile->GetParameter("Parameter1", back), 0);
  ExpectSameBits(parcel, back);
  fresh->PassBack(profile);
}

TEST(RoundTrip, SegmentParametersKeepKindAndBits) {
  SystemDatabase base;
  STSegment* segment = nullptr;
  ASSERT_TRUE(base.db.GetObject("SEG", "", segment, 1, 0));
  segment->SetParameter("Text", STCString("I\0am", 4));
  segment->SetParameter("Signed", static_cast<long>(LONG_MIN));
  segment->SetParameter("Unsigned", static_cast<unsigned long>(ULONG_MAX));
  segment->SetParameter("Float", FloatBits(0x7fc00abcu));
  // Sign set, exponent all ones and quiet bit clear: a NaN that differs from negative infinity
  // only in its lowest bit.
  segment->SetParameter("Double", DoubleBits(0xfff0000000000001ull));
  ASSERT_EQ(base.db.SaveObject(segment, base.conditions, 1), 0);
  base.db.PassBack(segment);

  auto fresh = base.OpenAnother();
  ASSERT_TRUE(fresh->GetObject("SEG", "", segment, 2, 0));
  STCString text;
  long signedValue = 0;
  unsigned long unsignedValue = 0;
  float floatValue = 0;
  double doubleValue = 0;
  ASSERT_EQ(segment->GetParameter("Text", text), 0);
  EXPECT_TRUE(text == STCString("I\0am", 4));
  ASSERT_EQ(segment->GetParameter("Signed", signedValue), 0);
  EXPECT_EQ(signedValue, LONG_MIN);
  ASSERT_EQ(segment->GetParameter("Unsigned", unsignedValue), 0);
  EXPECT_EQ(unsignedValue, ULONG_MAX);
  ASSERT_EQ(segment->GetParameter("Float", floatValue), 0);
  // Compared as an integer, because EXPECT_EQ on two NaN floats fails even when their bits are the
  // same.
  std::uint32_t floatBits;
  std::memcpy(&floatBits, &floatValue, 4);
  EXPECT_EQ(floatBits, 0x7fc00abcu);
  ASSERT_EQ(segment->GetParameter("Double", doubleValue), 0);
  std::uint64_t doubleBits;
  std::memcpy(&doubleBits, &doubleValue, 8);
  EXPECT_EQ(doubleBits, 0xfff0000000000001ull);
  fresh->PassBack(segment);
}
