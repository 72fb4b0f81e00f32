// genericlist.h - singly linked list of untyped pointers and its typed layer
#pragma once

struct ListElement;

// Base of the typed lists. A cached cursor makes loops over ascending indices
// cost one step per element; cells come from a pool of 50-slot blocks.
class GenericList {
protected:
  GenericList();
  virtual ~GenericList();
  GenericList(const GenericList&) = delete;
  GenericList& operator=(const GenericList&) = delete;

  // Inline: loops over parcels ask for every item.
  int empty() const { return head_ == nullptr ? 1 : 0; }
  unsigned long length() const { return count_; }
  void* lastElement() const;  // the list must not be empty
  void* operator[](unsigned long index) const;  // null at or past the end
  void* operator[](unsigned long index);        // moves the cursor
  unsigned long append(void* element);          // index of the new element
  void insert(void* element, unsigned long index);
  // Frees cells only; the elements belong to the typed list.
  virtual void remove();
  virtual void remove(unsigned long index);
  // Unlink the first or the last cell and return its element; the list must not be empty.
  void* takeFirst();
  void* takeLast();

private:
  unsigned long link(ListElement* first, ListElement* last, unsigned long n);
  ListElement* find(unsigned long index);  // moves the cursor

  ListElement* head_;
  ListElement* tail_;
  // The cursor is a lookup cache; it moves even when a const list is copied.
  mutable unsigned int cursorIndex_;
  mutable ListElement* cursor_;
  unsigned int count_;
};

// A list that owns copies of its elements of type T; the members are
// instantiated in the library for Dstring and Condition.
template <class T>
class TypedList : public GenericList {
public:
  TypedList() = default;
  TypedList(const TypedList& other);
  TypedList& operator=(const TypedList& other);
  ~TypedList() override;

  unsigned long append(const T& element);  // index of the new element
  void append(const TypedList& other);
  void insert(const T& element, unsigned long index);  // nothing past the end
  void remove(unsigned long index) override;
  void remove() override;
  void removeLast();
  unsigned long length() const { return GenericList::length(); }
  void length(unsigned long n);  // drops from the end or appends defaults
  const T& operator[](unsigned long index) const;  // index below length()
  T& operator[](unsigned long index);  // grows the list to index + 1

protected:
  // Writes the length and, per element, elementFormat with its index
  // followed by dumpElement's output.
  void dumpAs(const char* traceName, const char* elementFormat,
              void (*dumpElement)(const T&)) const;
};
