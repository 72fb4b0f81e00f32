// dataitem.h - typed value with a typed tag
#pragma once

#include <cstddef>
#include <cstdint>

#include "basetypes/dstring.h"

enum DataItemType : int {
  DInullT = 0,
  DIintT = 1,
  DIuintT = 2,
  DIstringT = 3,
  DIfloatT = 4,
  DIdoubleT = 5
};

// One argument or result of a command, one property value, one atom of a
// parsed list: a value and a tag, each empty or an integer, unsigned integer,
// string, float or double.
//   DataItem item(2.5);
//   double d; if (item.GetValue(d) == 0) ...
// Items made with new come from a pool of 50-slot blocks. An item takes three
// words: tags are rare, so a tag lives apart and the item holds its address.
class DataItem {
public:
  // Inline, as parcels make, copy and end items in long runs.
  DataItem() : value_{}, kindAndTag_(DInullT) {}
  DataItem(long value) : DataItem() { value_.number.i = value; kindAndTag_ = DIintT; }
  DataItem(unsigned long value) : DataItem() { value_.number.u = value; kindAndTag_ = DIuintT; }
  DataItem(const Dstring& value);
  DataItem(float value) : DataItem() { value_.number.f = value; kindAndTag_ = DIfloatT; }
  DataItem(double value) : DataItem() { value_.number.d = value; kindAndTag_ = DIdoubleT; }
  DataItem(const DataItem& other)
      : value_{other.value_.number,
               other.ValueType() == DIstringT ? other.value_.string : Dstring()},
        kindAndTag_(other.ValueType()) {
    if (other.tag() != nullptr) CopyTag(*other.tag());
  }
  DataItem& operator=(const DataItem& other);
  ~DataItem() {
    if (tag() != nullptr) DropTag();
  }

  static void* operator new(std::size_t size);
  static void operator delete(void* object, std::size_t size);

  // Checked access: 0, or 1 (output untouched) when the slot holds another kind.
  int GetValue(long& out) const;
  int GetValue(unsigned long& out) const;
  int GetValue(Dstring& out) const;
  int GetValue(float& out) const;
  int GetValue(double& out) const;
  int GetTag(long& out) const;
  int GetTag(unsigned long& out) const;
  int GetTag(Dstring& out) const;
  int GetTag(float& out) const;
  int GetTag(double& out) const;

  int SetValue(long value);
  int SetValue(unsigned long value);
  int SetValue(const Dstring& value);
  int SetValue(float value);
  int SetValue(double value);
  int SetTag(long value);
  int SetTag(unsigned long value);
  int SetTag(const Dstring& value);
  int SetTag(float value);
  int SetTag(double value);

  int ClearValue();
  int ClearDataItem();  // the same as ClearValue
  int ClearTag();
  // The kinds and the plain accessors are inline: encoding and decoding
  // touch every item of long parcels.
  DataItemType ValueType() const { return static_cast<DataItemType>(kindAndTag_ & kKindBits); }
  DataItemType _discriminator() const { return ValueType(); }  // the same as ValueType
  DataItemType TagType() const { return tag() != nullptr ? tag()->kind : DInullT; }

  // Plain access to the value; the kind is not checked.
  long i() const { return value_.number.i; }
  unsigned long u() const { return value_.number.u; }
  float f() const { return value_.number.f; }
  double d() const { return value_.number.d; }
  const Dstring& s() const { return value_.string; }
  char null() const { return 0; }
  long& i() { return value_.number.i; }
  unsigned long& u() { return value_.number.u; }
  float& f() { return value_.number.f; }
  double& d() { return value_.number.d; }
  Dstring& s() { return value_.string; }

  // Set the value and its kind; the DataItemType argument is ignored.
  void i(long value);
  void i(long value, DataItemType);
  void u(unsigned long value);
  void u(unsigned long value, DataItemType);
  void s(const Dstring& value);
  void s(const Dstring& value, DataItemType);
  void f(float value);
  void f(float value, DataItemType);
  void d(double value);
  void d(double value, DataItemType);
  void null(char);
  void null(char, DataItemType);

  // 1 when both kinds and both slots are equal (NaN is never equal), else 0.
  int operator==(const DataItem& other) const;
  int operator!=(const DataItem& other) const;

  void dump() const;

private:
  friend bool mostly_equal(const DataItem& a, const DataItem& b);

  // One slot: the number or the string, as its kind says.
  struct Slot {
    union {
      long i;
      unsigned long u;
      float f;
      double d;
    } number;
    Dstring string;
  };
  // A tag and its kind; an item without a tag has none.
  struct Tag {
    Slot slot;
    DataItemType kind;
  };
  // The value's kind sits in the low bits of the tag's address, which its alignment leaves free.
  static constexpr std::uintptr_t kKindBits = 7;
  static_assert(alignof(Tag) > kKindBits && DIdoubleT <= kKindBits);

  Tag* tag() const { return reinterpret_cast<Tag*>(kindAndTag_ & ~kKindBits); }
  void SetValueKind(DataItemType kind);
  Tag& OwnTag();  // the item's tag, made (of no kind) when it has none
  void CopyTag(const Tag& from);
  void DropTag();
  double NumericValue() const;

  Slot value_;
  std::uintptr_t kindAndTag_;
};

// Tolerant comparison of the values (tags ignored); the tolerance follows the
// first operand's kind: float epsilon for a float, double epsilon when either
// is a double, else exact.
bool mostly_equal(const DataItem& a, const DataItem& b);

const char* dit2str(const DataItemType& type);      // "DIintT", ...
const char* dit2userStr(const DataItemType& type);  // "int32", ...
