// dataitem.cpp - DataItem slots, checked access and comparison
#include "basetypes/dataitem.h"

#include <cmath>
#include <cstdlib>

#include "slotpool.h"

namespace {

SlotPool<DataItem> itemPool __attribute__((init_priority(101))){ItemPoolSpareBlocks,
                                                              ThreadCaching::kOn};

constexpr DataItemType KindOf(long) { return DIintT; }
constexpr DataItemType KindOf(unsigned long) { return DIuintT; }
constexpr DataItemType KindOf(float) { return DIfloatT; }
constexpr DataItemType KindOf(double) { return DIdoubleT; }

template <class NumberT> void Store(NumberT& number, long value) { number.i = value; }
template <class NumberT> void Store(NumberT& number, unsigned long value) { number.u = value; }
template <class NumberT> void Store(NumberT& number, float value) { number.f = value; }
template <class NumberT> void Store(NumberT& number, double value) { number.d = value; }
template <class NumberT> void Load(const NumberT& number, long& out) { out = number.i; }
template <class NumberT> void Load(const NumberT& number, unsigned long& out) { out = number.u; }
template <class NumberT> void Load(const NumberT& number, float& out) { out = number.f; }
template <class NumberT> void Load(const NumberT& number, double& out) { out = number.d; }

// Puts a value into a slot and gives its kind; any other kind empties the slot's old string.
template <class SlotT, class Value>
DataItemType Assign(SlotT& slot, Value value) {
  slot.string.reset();
  Store(slot.number, value);
  return KindOf(value);
}
template <class SlotT>
DataItemType Assign(SlotT& slot, const Dstring& value) {
  slot.string = value;
  return DIstringT;
}

template <class TagT, class Value>
void AssignTag(TagT& tag, const Value& value) {
  tag.kind = Assign(tag.slot, value);
}

template <class SlotT, class Value>
int Read(const SlotT& slot, DataItemType kind, Value& out) {
  if (kind != KindOf(out)) return 1;
  Load(slot.number, out);
  return 0;
}
template <class SlotT>
int Read(const SlotT& slot, DataItemType kind, Dstring& out) {
  if (kind != DIstringT) return 1;
  out = slot.string;
  return 0;
}

template <class SlotT>
void CopySlot(SlotT& to, const SlotT& from, DataItemType kind) {
  if (kind == DIstringT)
    to.string = from.string;
  else
    to.string.reset();
  to.number = from.number;
}

template <class SlotT>
bool SlotsEqual(const SlotT& a, DataItemType ka, const SlotT& b, DataItemType kb) {
  if (ka != kb) return false;
  switch (ka) {
    case DInullT: return true;
    case DIintT:
    case DIuintT: return a.number.u == b.number.u;
    case DIstringT: return a.string == b.string;
    case DIfloatT: return a.number.f == b.number.f;
    case DIdoubleT: return a.number.d == b.number.d;
  }
  return false;
}

}  // namespace

DataItem::DataItem(const Dstring& value) : value_{{}, value}, kindAndTag_(DIstringT) {}

DataItem& DataItem::operator=(const DataItem& other) {
  if (this == &other) return *this;
  CopySlot(value_, other.value_, other.ValueType());
  SetValueKind(other.ValueType());
  if (other.tag() != nullptr) {
    Tag& own = OwnTag();
    CopySlot(own.slot, other.tag()->slot, other.tag()->kind);
    own.kind = other.tag()->kind;
  } else if (tag() != nullptr) {
    DropTag();
  }
  return *this;
}

void DataItem::SetValueKind(DataItemType kind) { kindAndTag_ = (kindAndTag_ & ~kKindBits) | kind; }

DataItem::Tag& DataItem::OwnTag() {
  if (tag() == nullptr)
    kindAndTag_ |= reinterpret_cast<std::uintptr_t>(new Tag{{}, DInullT});
  return *tag();
}

void DataItem::CopyTag(const Tag& from) {
  kindAndTag_ = ValueType() | reinterpret_cast<std::uintptr_t>(new Tag(from));
}

void DataItem::DropTag() {
  delete tag();
  kindAndTag_ &= kKindBits;
}

void* DataItem::operator new(std::size_t size) {
  // A derived class of another size cannot live in the pool's slots.
  return size == sizeof(DataItem) ? itemPool.allocate() : ::operator new(size);
}

void DataItem::operator delete(void* object, std::size_t size) {
  if (size == sizeof(DataItem))
    itemPool.release(object);
  else
    ::operator delete(object);
}

int DataItem::GetValue(long& out) const { return Read(value_, ValueType(), out); }
int DataItem::GetValue(unsigned long& out) const { return Read(value_, ValueType(), out); }
int DataItem::GetValue(Dstring& out) const { return Read(value_, ValueType(), out); }
int DataItem::GetValue(float& out) const { return Read(value_, ValueType(), out); }
int DataItem::GetValue(double& out) const { return Read(value_, ValueType(), out); }
int DataItem::GetTag(long& out) const { return tag() ? Read(tag()->slot, tag()->kind, out) : 1; }
int DataItem::GetTag(unsigned long& out) const {
  return tag() ? Read(tag()->slot, tag()->kind, out) : 1;
}
int DataItem::GetTag(Dstring& out) const { return tag() ? Read(tag()->slot, tag()->kind, out) : 1; }
int DataItem::GetTag(float& out) const { return tag() ? Read(tag()->slot, tag()->kind, out) : 1; }
int DataItem::GetTag(double& out) const { return tag() ? Read(tag()->slot, tag()->kind, out) : 1; }

int DataItem::SetValue(long value) { SetValueKind(Assign(value_, value)); return 0; }
int DataItem::SetValue(unsigned long value) { SetValueKind(Assign(value_, value)); return 0; }
int DataItem::SetValue(const Dstring& value) { SetValueKind(Assign(value_, value)); return 0; }
int DataItem::SetValue(float value) { SetValueKind(Assign(value_, value)); return 0; }
int DataItem::SetValue(double value) { SetValueKind(Assign(value_, value)); return 0; }
int DataItem::SetTag(long value) { AssignTag(OwnTag(), value); return 0; }
int DataItem::SetTag(unsigned long value) { AssignTag(OwnTag(), value); return 0; }
int DataItem::SetTag(const Dstring& value) { AssignTag(OwnTag(), value); return 0; }
int DataItem::SetTag(float value) { AssignTag(OwnTag(), value); return 0; }
int DataItem::SetTag(double value) { AssignTag(OwnTag(), value); return 0; }

int DataItem::ClearValue() {
  value_.string.reset();
  SetValueKind(DInullT);
  return 0;
}
int DataItem::ClearDataItem() { return ClearValue(); }
int DataItem::ClearTag() {
  if (tag() != nullptr) DropTag();
  return 0;
}
void DataItem::i(long value) { SetValue(value); }
void DataItem::i(long value, DataItemType) { SetValue(value); }
void DataItem::u(unsigned long value) { SetValue(value); }
void DataItem::u(unsigned long value, DataItemType) { SetValue(value); }
void DataItem::s(const Dstring& value) { SetValue(value); }
void DataItem::s(const Dstring& value, DataItemType) { SetValue(value); }
void DataItem::f(float value) { SetValue(value); }
void DataItem::f(float value, DataItemType) { SetValue(value); }
void DataItem::d(double value) { SetValue(value); }
void DataItem::d(double value, DataItemType) { SetValue(value); }
void DataItem::null(char) { ClearValue(); }
void DataItem::null(char, DataItemType) { ClearValue(); }

int DataItem::operator==(const DataItem& other) const {
  if (!SlotsEqual(value_, ValueType(), other.value_, other.ValueType())) return 0;
  if (tag() == nullptr || other.tag() == nullptr) return TagType() == other.TagType() ? 1 : 0;
  return SlotsEqual(tag()->slot, tag()->kind, other.tag()->slot, other.tag()->kind) ? 1 : 0;
}

int DataItem::operator!=(const DataItem& other) const { return *this == other ? 0 : 1; }

double DataItem::NumericValue() const {
  switch (ValueType()) {
    case DIintT: return static_cast<double>(value_.number.i);
    case DIuintT: return static_cast<double>(value_.number.u);
    case DIstringT: return std::strtod(value_.string.c_str(), nullptr);
    case DIfloatT: return value_.number.f;
    case DIdoubleT: return value_.number.d;
    case DInullT: break;
  }
  return 0.0;
}

bool mostly_equal(const DataItem& a, const DataItem& b) {
  DataItemType ka = a.ValueType();
  DataItemType kb = b.ValueType();
  if (ka == DInullT) return kb == DInullT;
  if (ka == DIstringT) return kb == DIstringT && a.s() == b.s();
  if (kb == DInullT) return false;
  double x = a.NumericValue();
  double y = b.NumericValue();
  double eps = 0.0;
  if (ka == DIfloatT)
    eps = 1.1920928955078125e-07;
  else if (ka == DIdoubleT || kb == DIdoubleT)
    eps = 2.220446049250313e-16;
  if (x + y == 0.0) return std::abs(x) + std::abs(y) == 0.0;
  return std::abs(2.0 * (x - y) / (x + y)) <= eps;
}

const char* dit2str(const DataItemType& type) {
  static const char* const names[] = {"DInullT",   "DIintT",   "DIuintT",
                                      "DIstringT", "DIfloatT", "DIdoubleT"};
  return type >= DInullT && type <= DIdoubleT ? names[type] : "(unknown)";
}

const char* dit2userStr(const DataItemType& type) {
  static const char* const names[] = {"nothing", "int32", "unsigned int32",
                                      "string",  "float", "double"};
  return type >= DInullT && type <= DIdoubleT ? names[type] : "(unknown)";
}
