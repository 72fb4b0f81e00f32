// lisplist.cpp - LispListElement and LispList: deep copies, flattening, comparison and writing
#include "parser/lisplist.h"

#include "basetypes/dataparcel.h"
#include "parser/nr3text.h"

namespace {

// String atoms read from words (1) and blocks (3) are written as they are;
// any other string is quoted.
bool WrittenBare(const DataItem& atom) {
  long tag = 0;
  return atom.GetTag(tag) == 0 && (tag == 1 || tag == 3);
}

void AppendAtom(Dstring& text, const DataItem& atom, int bare) {
  Dstring number;
  switch (atom.ValueType()) {
    case DIintT:
      number.sprintf(bare ? "%ld" : "%ldi", atom.i());
      text += number;
      break;
    case DIuintT:
      number.sprintf("#H%lxu", atom.u());
      text += number;
      break;
    case DIfloatT:
      AppendFloatNr3(text, atom.f());
      if (!bare) text += 'f';
      break;
    case DIdoubleT:
      AppendDoubleNr3(text, atom.d());
      text += 'd';
      break;
    case DIstringT:
      if (WrittenBare(atom)) {
        text += atom.s();
      } else {
        text += '"';
        text += atom.s();
        text += '"';
      }
      break;
    default:
      break;  // an empty atom writes nothing
  }
}

}  // namespace

LispListElement::LispListElement(const DataItem& atom) : list_(nullptr), atom_(atom) {}

LispListElement::LispListElement(LispList* list) : list_(list) {}

LispListElement::LispListElement(const LispList& list) : list_(new LispList(list)) {}

LispListElement::LispListElement(const LispListElement& other)
    : RWCollectable(other),
      list_(other.list_ != nullptr ? new LispList(*other.list_) : nullptr),
      atom_(other.atom_) {}

LispListElement& LispListElement::operator=(const LispListElement& other) {
  if (this == &other) return *this;
  // Copied before the old sub-list goes: other may live inside it.
  LispList* copy = other.list_ != nullptr ? new LispList(*other.list_) : nullptr;
  atom_ = other.atom_;
  delete list_;
  list_ = copy;
  return *this;
}

LispListElement::~LispListElement() { delete list_; }

void LispListElement::appendToDataParcel(DataParcel& parcel) const {
  if (list_ != nullptr) {
    list_->appendToDataParcel(parcel);
  } else {
    parcel.append(atom_);
  }
}

bool LispListElement::operator==(const LispListElement& other) const {
  if (isList() != other.isList()) return false;
  return isList() ? *list_ == *other.list_ : atom_ == other.atom_;
}

Dstring LispListElement::asExpression(int bare) const {
  if (list_ != nullptr) return list_->asExpression(bare);
  Dstring text;
  AppendAtom(text, atom_, bare);
  return text;
}

LispList::LispList() : RWOrdered(64) {}

LispList::LispList(const LispList& other) : RWOrdered(64) { append(other); }

LispList& LispList::operator=(const LispList& other) {
  if (this == &other) return *this;
  LispList copy(other);  // other may be an element of this list
  clear();
  items_.swap(copy.items_);
  return *this;
}

LispList::~LispList() { clear(); }

void LispList::clear() {
  for (RWCollectable* element : items_) delete element;
  items_.clear();
}

void LispList::append(const DataItem& atom) { append(new LispListElement(atom)); }

void LispList::append(const DataParcel& parcel) {
  for (unsigned long i = 0; i < parcel.length(); ++i) append(parcel[i]);
}

void LispList::append(const LispListElement& element) { append(new LispListElement(element)); }

void LispList::append(const LispList& other) {
  const unsigned long count = other.length();  // other may be this list
  for (unsigned long i = 0; i < count; ++i) append(other[i]);
}

void LispList::appendlist(const LispList& other) { append(new LispListElement(other)); }

void LispList::appendlistdestructive(LispList& other) {
  auto* taken = new LispList;
  taken->items_.swap(other.items_);
  append(new LispListElement(taken));
}

LispListElement& LispList::operator[](unsigned long index) {
  return *static_cast<LispListElement*>(items_[index]);
}

const LispListElement& LispList::operator[](unsigned long index) const {
  return *static_cast<const LispListElement*>(items_[index]);
}

void LispList::appendToDataParcel(DataParcel& parcel) const {
  for (unsigned long i = 0; i < length(); ++i) (*this)[i].appendToDataParcel(parcel);
}

bool LispList::operator==(const LispList& other) const {
  if (length() != other.length()) return false;
  for (unsigned long i = 0; i < length(); ++i) {
    if (!((*this)[i] == other[i])) return false;
  }
  return true;
}

Dstring LispList::asExpression(int bare) const {
  Dstring text("(");
  for (unsigned long i = 0; i < length(); ++i) {
    if (i > 0) text += ',';
    text += (*this)[i].asExpression(bare);
  }
  text += ')';
  return text;
}

LispList list(const LispListElement& element) {
  LispList result;
  result.append(element);
  return result;
}

LispList list(const LispList& other) {
  LispList result;
  result.appendlist(other);
  return result;
}
