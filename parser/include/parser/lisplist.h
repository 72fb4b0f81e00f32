// lisplist.h - nested lists of typed values, as written "(1,(2.5d,ON),'text')"
#pragma once

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"

class DataParcel;
class LispList;

// One element of a LispList: an atom (a DataItem) or an owned sub-list.
// Copies are deep.
class LispListElement : public RWCollectable {
public:
  explicit LispListElement(const DataItem& atom);
  explicit LispListElement(LispList* list);        // adopts list
  explicit LispListElement(const LispList& list);  // a deep copy of list
  LispListElement(const LispListElement& other);
  LispListElement& operator=(const LispListElement& other);
  ~LispListElement() override;

  bool isAtom() const { return list_ == nullptr; }
  bool isList() const { return list_ != nullptr; }
  const DataItem& getDI() const { return atom_; }
  DataItem& getDI() { return atom_; }
  LispList* getList() const { return list_; }  // null for an atom

  // The atom, or every atom below the sub-list, depth first.
  void appendToDataParcel(DataParcel& parcel) const;
  // Atoms compare as DataItems, sub-lists as lists; an atom never equals a list.
  bool operator==(const LispListElement& other) const;
  Dstring asExpression(int bare) const;

private:
  LispList* list_;
  DataItem atom_;
};

// A structured value: an ordered sequence of owned elements, each an atom
// or a nested list. Written by asExpression in the form that
// ParserExpression reads back to the same tree and value kinds:
//   LispList value;
//   value.append(DataItem(5L));
//   value.appendlist(inner);
//   value.asExpression(0);   // "(5i,(...))"
// Numbers carry kind marks ("i", "f", "d", "u"); with bare non-zero only
// doubles and unsigned values do, the others rely on the reader's defaults.
// Elements added through the inherited RWOrdered operations must be
// LispListElement objects; the list deletes them.
class LispList : public RWOrdered {
public:
  LispList();
  LispList(const LispList& other);
  LispList& operator=(const LispList& other);
  ~LispList() override;

  using RWOrdered::append;
  void append(const DataItem& atom);
  void append(const DataParcel& parcel);  // every item as an atom
  void append(const LispListElement& element);
  void append(const LispList& other);  // copies of the other's elements
  // One element holding a copy of other as a sub-list.
  void appendlist(const LispList& other);
  // One element whose sub-list takes over other's elements; other ends empty.
  void appendlistdestructive(LispList& other);

  LispListElement& operator[](unsigned long index);  // index below length()
  const LispListElement& operator[](unsigned long index) const;
  unsigned long length() const { return entries(); }
  void clear() override;  // deletes the elements

  void appendToDataParcel(DataParcel& parcel) const;
  bool operator==(const LispList& other) const;
  Dstring asExpression(int bare) const;
};

// A list holding a copy of element.
LispList list(const LispListElement& element);
// A list whose one element is a copy of other.
LispList list(const LispList& other);
