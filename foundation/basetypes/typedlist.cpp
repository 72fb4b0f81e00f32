// typedlist.cpp - TypedList members, instantiated for the two element types
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"

template <class T>
TypedList<T>::TypedList(const TypedList& other) : GenericList() {
  append(other);
}

template <class T>
TypedList<T>& TypedList<T>::operator=(const TypedList& other) {
  if (this == &other) return *this;
  remove();
  append(other);
  return *this;
}

template <class T>
TypedList<T>::~TypedList() {
  TypedList<T>::remove();
}

template <class T>
unsigned long TypedList<T>::append(const T& element) {
  return GenericList::append(new T(element));
}

template <class T>
void TypedList<T>::append(const TypedList& other) {
  // Appending a list to itself copies the elements it had at the start.
  unsigned long n = other.length();
  for (unsigned long k = 0; k < n; ++k)
    append(*static_cast<T*>(const_cast<TypedList&>(other).GenericList::operator[](k)));
}

template <class T>
void TypedList<T>::insert(const T& element, unsigned long index) {
  if (index > length()) return;
  GenericList::insert(new T(element), index);
}

template <class T>
void TypedList<T>::remove(unsigned long index) {
  T* element = static_cast<T*>(GenericList::operator[](index));
  if (element == nullptr) return;
  GenericList::remove(index);
  delete element;
}

// The elements end in order, then the cells go.
template <class T>
void TypedList<T>::remove() {
  const unsigned long n = length();
  for (unsigned long k = 0; k < n; ++k) delete static_cast<T*>(GenericList::operator[](k));
  GenericList::remove();
}

template <class T>
void TypedList<T>::removeLast() {
  if (!empty()) delete static_cast<T*>(takeLast());
}

template <class T>
void TypedList<T>::length(unsigned long n) {
  if (n == 0) {
    remove();
    return;
  }
  while (length() > n) removeLast();
  while (length() < n) append(T());
}

template <class T>
const T& TypedList<T>::operator[](unsigned long index) const {
  return *static_cast<const T*>(GenericList::operator[](index));
}

template <class T>
T& TypedList<T>::operator[](unsigned long index) {
  if (index >= length()) length(index + 1);
  return *static_cast<T*>(GenericList::operator[](index));
}

template class TypedList<Dstring>;
template class TypedList<Condition>;
