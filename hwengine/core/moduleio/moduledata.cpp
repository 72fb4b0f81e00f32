// moduledata.cpp - packing parcels into module data blocks and unpacking them, bounds checked
#include "hwengine/moduleio/moduledata.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "core/moduleio/moduledatalayout.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Header words 3 and 4 are parcel items 3 and 4.
constexpr unsigned long kWord3Item = 3;
constexpr unsigned long kWord4Item = 4;

std::uint16_t Read16(const unsigned char* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint32_t Read32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

void Write16(unsigned char* p, std::uint32_t word) {
  p[0] = static_cast<unsigned char>(word >> 8);
  p[1] = static_cast<unsigned char>(word);
}

void Write32(unsigned char* p, std::uint32_t word) {
  p[0] = static_cast<unsigned char>(word >> 24);
  p[1] = static_cast<unsigned char>(word >> 16);
  p[2] = static_cast<unsigned char>(word >> 8);
  p[3] = static_cast<unsigned char>(word);
}

// A real number as an integer word: truncated toward zero, saturated at the 64-bit range
// (NaN gives 0), then cut to 32 bits like any other integer.
std::uint32_t IntegerWordOfReal(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 9.2233720368547758e18;  // 2^63
  if (value >= kLimit) return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::max());
  if (value <= -kLimit) return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::min());
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

bool IntegerWord(const DataItem& item, std::uint32_t& word) {
  switch (item.ValueType()) {
    case DIintT:
      word = static_cast<std::uint32_t>(item.i());
      return true;
    case DIuintT:
      word = static_cast<std::uint32_t>(item.u());
      return true;
    case DIfloatT:
      word = IntegerWordOfReal(item.f());
      return true;
    case DIdoubleT:
      word = IntegerWordOfReal(item.d());
      return true;
    default:
      return false;
  }
}

bool FloatWord(const DataItem& item, std::uint32_t& word) {
  float value = 0;
  switch (item.ValueType()) {
    case DIintT:
      value = static_cast<float>(item.i());
      break;
    case DIuintT:
      value = static_cast<float>(item.u());
      break;
    case DIfloatT:
      value = item.f();
      break;
    case DIdoubleT:
      value = static_cast<float>(item.d());
      break;
    default:
      return false;
  }
  std::memcpy(&word, &value, sizeof word);
  return true;
}

ExState ItemMissing(ConditionList& conditions, unsigned kind, unsigned long item,
                   unsigned long items) {
  return Report(conditions, 2, "FW_MODULE_DATA_ITEM_MISSING", kind, item, items);
}

ExState ItemOfWrongKind(ConditionList& conditions, unsigned kind, unsigned long item,
                        DataItemType type) {
  return Report(conditions, 2, "FW_MODULE_DATA_ITEM_KIND", kind, item, dit2userStr(type));
}

ExState BlockTooShort(ConditionList& conditions, unsigned kind, std::uint64_t needed,
                      std::uint64_t available) {
  return Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", kind, static_cast<unsigned long>(needed),
                static_cast<unsigned long>(available));
}

// The table size a header item gives: the 16-bit word the block will carry.
ExState HeaderWord(const DataParcel& in, unsigned long index, unsigned kind,
                   std::uint64_t& word, ConditionList& conditions) {
  if (index >= in.length()) return ItemMissing(conditions, kind, index, in.length());
  std::uint32_t value = 0;
  if (!IntegerWord(in[index], value))
    return ItemOfWrongKind(conditions, kind, index, in[index].ValueType());
  word = value & 0xFFFF;
  return 0;
}

void WriteText(const DataItem& item, unsigned char* out, std::uint64_t bytes) {
  const Dstring& text = item.s();
  std::uint64_t copied = text.length() < bytes ? text.length() : bytes;
  std::memcpy(out, text.c_str(), copied);
  std::memset(out + copied, 0, bytes - copied);
}

// Decodes a field of count values of `width` bytes each into items, a stretch at a time through
// a buffer that stays in the first-level cache, so that the parcel fills its chunks in one pass.
template <class Value, class Decode>
const unsigned char* AppendField(DataParcel& out, const unsigned char* in, std::uint64_t count,
                                 unsigned width, Decode decode) {
  constexpr std::uint64_t kStretch = 1024;
  Value values[kStretch];
  while (count > 0) {
    const std::uint64_t n = count < kStretch ? count : kStretch;
    for (std::uint64_t k = 0; k < n; ++k, in += width) values[k] = decode(in);
    out.appendValues(values, n);
    count -= n;
  }
  return in;
}

float FloatOf(const unsigned char* p) {
  const std::uint32_t word = Read32(p);
  float value = 0;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

}  // namespace

ExState EncodeModuleData(const DataParcel& in, unsigned char* block, int capacity,
                         int& byteCount, const unsigned& kind, ConditionList& conditions) {
  byteCount = 0;
  std::uint64_t w3 = 0;
  std::uint64_t w4 = 0;
  if (LayoutIsSized(kind)) {
    if (ExState refused = HeaderWord(in, kWord3Item, kind, w3, conditions)) return refused;
    if (ExState refused = HeaderWord(in, kWord4Item, kind, w4, conditions)) return refused;
  }
  const ModuleDataLayout layout = LayoutOf(kind, w3, w4, LayoutUse::kEncode);
  if (in.length() < layout.Items())
    return ItemMissing(conditions, kind, in.length(), in.length());
  const std::uint64_t bytes = layout.Bytes();
  const std::uint64_t room = block && capacity > 0 ? static_cast<std::uint64_t>(capacity) : 0;
  if (bytes > room) {
    return Report(conditions, 2, "FW_MODULE_DATA_BUFFER_TOO_SMALL", kind,
                  static_cast<unsigned long>(bytes), static_cast<unsigned long>(room));
  }

  unsigned char* out = block;
  unsigned long index = 0;
  for (int f = 0; f < layout.fieldCount; ++f) {
    const ModuleDataField& field = layout.fields[f];
    if (field.letter == 'c') {
      const DataItem& item = in[index];
      if (item.ValueType() != DIstringT)
        return ItemOfWrongKind(conditions, kind, index, item.ValueType());
      WriteText(item, out, field.count);
      out += field.count;
      ++index;
      continue;
    }
    const bool isFloat = field.letter == 'f';
    const bool is16 = field.letter == 's' || field.letter == 'i';
    for (std::uint64_t n = 0; n < field.count; ++n, ++index) {
      const DataItem& item = in[index];
      std::uint32_t word = 0;
      if (!(isFloat ? FloatWord(item, word) : IntegerWord(item, word)))
        return ItemOfWrongKind(conditions, kind, index, item.ValueType());
      if (is16) {
        Write16(out, word);
        out += 2;
      } else {
        Write32(out, word);
        out += 4;
      }
    }
  }
  byteCount = static_cast<int>(bytes);
  return 0;
}

ExState DecodeModuleData(DataParcel& out, const unsigned char* block, int length,
                         const unsigned& kind, ConditionList& conditions) {
  const std::uint64_t available = block && length > 0 ? static_cast<std::uint64_t>(length) : 0;
  std::uint64_t w3 = 0;
  std::uint64_t w4 = 0;
  if (LayoutIsSized(kind)) {
    const std::uint64_t header = LayoutOf(kind, 0, 0, LayoutUse::kDecode).Bytes();
    if (available < header) return BlockTooShort(conditions, kind, header, available);
    w3 = Read16(block + kWord3Offset);
    w4 = Read16(block + kWord4Offset);
  }
  const ModuleDataLayout layout = LayoutOf(kind, w3, w4, LayoutUse::kDecode);
  const std::uint64_t bytes = layout.Bytes();
  if (bytes > available) return BlockTooShort(conditions, kind, bytes, available);

  const unsigned char* in = block;
  for (int f = 0; f < layout.fieldCount; ++f) {
    const ModuleDataField& field = layout.fields[f];
    switch (field.letter) {
      case 'c':
        out.append(DataItem(Dstring(reinterpret_cast<const char*>(in), field.count)));
        in += field.count;
        break;
      case 's':
        in = AppendField<unsigned long>(out, in, field.count, 2,
                                        [](const unsigned char* p) { return Read16(p); });
        break;
      case 'i':
        in = AppendField<long>(out, in, field.count, 2, [](const unsigned char* p) {
          return static_cast<std::int16_t>(Read16(p));
        });
        break;
      case 'u':
        in = AppendField<unsigned long>(out, in, field.count, 4,
                                        [](const unsigned char* p) { return Read32(p); });
        break;
      case 'l':
        in = AppendField<long>(out, in, field.count, 4, [](const unsigned char* p) {
          return static_cast<std::int32_t>(Read32(p));
        });
        break;
      case 'f':
        in = AppendField<float>(out, in, field.count, 4, FloatOf);
        break;
    }
  }
  return 0;
}
