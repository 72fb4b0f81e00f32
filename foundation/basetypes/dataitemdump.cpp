// dataitemdump.cpp - debug trace of a DataItem's value and tag
#include <cstdint>
#include <cstring>

#include "basetypes/dataitem.h"
#include "basetypes/lorvodebug.h"

namespace {

// Copying the bytes with memcpy gives the float's stored bit pattern without the undefined
// behaviour of reading it through a uint32_t pointer; 1.0f gives 3f800000.
uint32_t FloatBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The two lines differ only in their texts: "Value" lines and "Tag" lines.
struct SlotFormats {
  const char* null;
  const char* integer;
  const char* unsignedInteger;
  const char* string;
  const char* floating;
  const char* doublePrecision;
};

constexpr SlotFormats ValueFormats{
    "Type of Value: DInullT\n",         "Type: DIintT, Value: %d\n",
    "Type: DIuintT, Value: %u\n",       "Type: DIstringT, Value: %s\n",
    "Type: DIfloatT, Value in Hex: %08x\n", "Type: DIdoubleT , Value: %f\n"};

// The float text here has no zero padding, unlike the one for values: 0.0f prints as 0 for a tag
// and as 00000000 for a value.
constexpr SlotFormats TagFormats{
    "Type of Tag: DInullT\n",     "Type: DIintT, Tag: %d\n",  "Type: DIuintT, Tag: %u\n",
    "Type: DIstringT, Tag: %s\n", "Type: DIfloatT, Tag: %x\n", "Type: DIdoubleT , Tag: %f\n"};

// The kind decides which member of the slot is read, so it must be the kind the slot was stored
// with. A kind outside these cases writes nothing.
template <class SlotT>
void DumpSlot(LorvoDebug& trace, const SlotT& slot, DataItemType kind, const SlotFormats& formats) {
  switch (kind) {
    case DInullT: trace.o("%s", formats.null); break;
    // Variadic arguments are not converted to fit the format, so the cast has to agree with %d, as
    // the next one does with %u.
    case DIintT: trace.o(formats.integer, static_cast<int>(slot.number.i)); break;
    case DIuintT: trace.o(formats.unsignedInteger, static_cast<unsigned>(slot.number.u)); break;
    case DIstringT: trace.o(formats.string, slot.string.c_str()); break;
    case DIfloatT: trace.o(formats.floating, static_cast<unsigned>(FloatBits(slot.number.f))); break;
    case DIdoubleT: trace.o(formats.doublePrecision, slot.number.d); break;
  }
}

}  // namespace

void DataItem::dump() const {
  LorvoDebug trace("Class DataItem:", "kk");
  if (!trace.Active()) return;
  DumpSlot(trace, value_, ValueType(), ValueFormats);
  // A missing tag is a null pointer, so it is tested before its slot and kind are read.
  if (tag() != nullptr)
    DumpSlot(trace, tag()->slot, tag()->kind, TagFormats);
  else
    trace.o("%s", TagFormats.null);
  trace.o("-----------------------------\n");
}
