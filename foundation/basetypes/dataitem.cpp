// dataitem.cpp - DataItem slots, checked access and comparison
#include "basetypes/dataitem.h"

#include <cmath>
#include <cstdlib>

#include "dataitempool.h"

namespace {

SlotPool<DataItem> itemPool __attribute__((init_priority(101))){ParcelPoolSpareBlocks,
                                                              ThreadCaching::kOn};

// Setting a slot to a kind other than a string empties its old string.
template <class SlotT>
void SetKind(SlotT& slot, DataItemType kind) {
  if (kind != DIstringT) slot.string.reset();
  slot.kind = kind;
}

template <class SlotT>
void Assign(SlotT& slot, long value) { SetKind(slot, DIintT); slot.number.i = value; }
template <class SlotT>
void Assign(SlotT& slot, unsigned long value) { SetKind(slot, DIuintT); slot.number.u = value; }
template <class SlotT>
void Assign(SlotT& slot, float value) { SetKind(slot, DIfloatT); slot.number.f = value; }
template <class SlotT>
void Assign(SlotT& slot, double value) { SetKind(slot, DIdoubleT); slot.number.d = value; }
template <class SlotT>
void Assign(SlotT& slot, const Dstring& value) { slot.string = value; slot.kind = DIstringT; }

template <class SlotT>
int Read(const SlotT& slot, long& out) {
  if (slot.kind != DIintT) return 1;
  out = slot.number.i;
  return 0;
}
template <class SlotT>
int Read(const SlotT& slot, unsigned long& out) {
  if (slot.kind != DIuintT) return 1;
  out = slot.number.u;
  return 0;
}
template <class SlotT>
int Read(const SlotT& slot, float& out) {
  if (slot.kind != DIfloatT) return 1;
  out = slot.number.f;
  return 0;
}
template <class SlotT>
int Read(const SlotT& slot, double& out) {
  if (slot.kind != DIdoubleT) return 1;
  out = slot.number.d;
  return 0;
}
template <class SlotT>
int Read(const SlotT& slot, Dstring& out) {
  if (slot.kind != DIstringT) return 1;
  out = slot.string;
  return 0;
}

template <class SlotT>
void CopySlot(SlotT& to, const SlotT& from) {
  SetKind(to, from.kind);
  if (from.kind == DIstringT) to.string = from.string;
  to.number = from.number;
}

template <class SlotT>
bool SlotsEqual(const SlotT& a, const SlotT& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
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

DataItem::DataItem() : value_{{}, Dstring(), DInullT}, tag_{{}, Dstring(), DInullT} {}

DataItem::DataItem(long value) : DataItem() { Assign(value_, value); }
DataItem::DataItem(unsigned long value) : DataItem() { Assign(value_, value); }
DataItem::DataItem(const Dstring& value)
    : value_{{}, value, DIstringT}, tag_{{}, Dstring(), DInullT} {}
DataItem::DataItem(float value) : DataItem() { Assign(value_, value); }
DataItem::DataItem(double value) : DataItem() { Assign(value_, value); }

DataItem& DataItem::operator=(const DataItem& other) {
  if (this == &other) return *this;
  CopySlot(value_, other.value_);
  CopySlot(tag_, other.tag_);
  return *this;
}

SlotPool<DataItem>& DataItemPool() { return itemPool; }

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

int DataItem::GetValue(long& out) const { return Read(value_, out); }
int DataItem::GetValue(unsigned long& out) const { return Read(value_, out); }
int DataItem::GetValue(Dstring& out) const { return Read(value_, out); }
int DataItem::GetValue(float& out) const { return Read(value_, out); }
int DataItem::GetValue(double& out) const { return Read(value_, out); }
int DataItem::GetTag(long& out) const { return Read(tag_, out); }
int DataItem::GetTag(unsigned long& out) const { return Read(tag_, out); }
int DataItem::GetTag(Dstring& out) const { return Read(tag_, out); }
int DataItem::GetTag(float& out) const { return Read(tag_, out); }
int DataItem::GetTag(double& out) const { return Read(tag_, out); }

int DataItem::SetValue(long value) { Assign(value_, value); return 0; }
int DataItem::SetValue(unsigned long value) { Assign(value_, value); return 0; }
int DataItem::SetValue(const Dstring& value) { Assign(value_, value); return 0; }
int DataItem::SetValue(float value) { Assign(value_, value); return 0; }
int DataItem::SetValue(double value) { Assign(value_, value); return 0; }
int DataItem::SetTag(long value) { Assign(tag_, value); return 0; }
int DataItem::SetTag(unsigned long value) { Assign(tag_, value); return 0; }
int DataItem::SetTag(const Dstring& value) { Assign(tag_, value); return 0; }
int DataItem::SetTag(float value) { Assign(tag_, value); return 0; }
int DataItem::SetTag(double value) { Assign(tag_, value); return 0; }

int DataItem::ClearValue() { SetKind(value_, DInullT); return 0; }
int DataItem::ClearDataItem() { return ClearValue(); }
int DataItem::ClearTag() { SetKind(tag_, DInullT); return 0; }
void DataItem::i(long value) { Assign(value_, value); }
void DataItem::i(long value, DataItemType) { Assign(value_, value); }
void DataItem::u(unsigned long value) { Assign(value_, value); }
void DataItem::u(unsigned long value, DataItemType) { Assign(value_, value); }
void DataItem::s(const Dstring& value) { Assign(value_, value); }
void DataItem::s(const Dstring& value, DataItemType) { Assign(value_, value); }
void DataItem::f(float value) { Assign(value_, value); }
void DataItem::f(float value, DataItemType) { Assign(value_, value); }
void DataItem::d(double value) { Assign(value_, value); }
void DataItem::d(double value, DataItemType) { Assign(value_, value); }
void DataItem::null(char) { SetKind(value_, DInullT); }
void DataItem::null(char, DataItemType) { SetKind(value_, DInullT); }

int DataItem::operator==(const DataItem& other) const {
  return SlotsEqual(value_, other.value_) && SlotsEqual(tag_, other.tag_) ? 1 : 0;
}

int DataItem::operator!=(const DataItem& other) const { return *this == other ? 0 : 1; }

double DataItem::NumericValue() const {
  switch (value_.kind) {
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
