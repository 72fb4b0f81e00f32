// genericlist.cpp - list of untyped pointers in cells of 64 with a cached cursor
#include "basetypes/genericlist.h"

#include <cstring>

#include "listelement.h"

namespace {

SlotPool<ListElement> cellPool __attribute__((init_priority(101))){ListCellSpareBlocks,
                                                                 ThreadCaching::kOn};

constexpr unsigned long kCapacity = ListElement::Capacity;

ListElement* NewCell() {
  ListElement* cell = static_cast<ListElement*>(cellPool.allocate());
  cell->next = nullptr;
  cell->count = 0;
  return cell;
}

void FreeCell(ListElement* cell) { cellPool.release(cell); }

// The cell holding `index`, walking on from `cell`, whose first element has index `first`
// (at most `index`); `first` becomes that of the cell found.
ListElement* WalkTo(ListElement* cell, unsigned long& first, unsigned long index) {
  while (index - first >= cell->count) {
    first += cell->count;
    cell = cell->next;
  }
  return cell;
}

// Where the walk to an index below the length starts: the tail holds its elements
// directly, the cursor serves every index from its own on, the head the rest.
ListElement* Locate(ListElement* head, ListElement* tail, ListElement* cursor, unsigned long cursorIndex,
                    unsigned long count, unsigned long index, unsigned long& first) {
  first = count - tail->count;
  if (index >= first) return tail;
  first = 0;
  if (cursor != nullptr && cursorIndex <= index) {
    first = cursorIndex;
    return WalkTo(cursor, first, index);
  }
  return WalkTo(head, first, index);
}

}  // namespace

SlotPool<ListElement>& ListCellPool() { return cellPool; }

GenericList::GenericList()
    : head_(nullptr), tail_(nullptr), cursorIndex_(0), cursor_(nullptr), count_(0) {}

GenericList::~GenericList() { GenericList::remove(); }

void* GenericList::lastElement() const { return tail_->elements[tail_->count - 1]; }

// The cell holding an index below the length; it becomes the cursor, so that ascending loops
// walk each cell once and its elements are reached directly.
ListElement* GenericList::find(unsigned long index) {
  unsigned long first = 0;
  ListElement* cell = Locate(head_, tail_, cursor_, cursorIndex_, count_, index, first);
  cursor_ = cell;
  cursorIndex_ = static_cast<unsigned int>(first);
  return cell;
}

void* GenericList::operator[](unsigned long index) const {
  if (index >= count_) return nullptr;
  unsigned long first = 0;
  const ListElement* cell = Locate(head_, tail_, cursor_, cursorIndex_, count_, index, first);
  return cell->elements[index - first];
}

void* GenericList::operator[](unsigned long index) {
  if (index >= count_) return nullptr;
  const ListElement* cell = find(index);
  return cell->elements[index - cursorIndex_];
}

// Links the chain first ... last, holding n elements, on at the end; the index of its first.
inline unsigned long GenericList::link(ListElement* first, ListElement* last, unsigned long n) {
  if (head_ == nullptr) {
    head_ = cursor_ = first;
    cursorIndex_ = 0;
  } else {
    tail_->next = first;
  }
  tail_ = last;
  const unsigned long index = count_;
  count_ += static_cast<unsigned int>(n);
  return index;
}

unsigned long GenericList::append(void* element) {
  if (tail_ != nullptr && tail_->count < kCapacity) {
    tail_->elements[tail_->count++] = element;
    return count_++;
  }
  ListElement* cell = NewCell();
  cell->elements[0] = element;
  cell->count = 1;
  return link(cell, cell, 1);
}

// A full cell splits in halves before it takes the element.
void GenericList::insert(void* element, unsigned long index) {
  if (index > count_) return;
  if (index == count_) {
    append(element);
    return;
  }
  ListElement* cell = find(index);
  unsigned long at = index - cursorIndex_;
  if (cell->count == kCapacity) {
    constexpr unsigned long half = kCapacity / 2;
    ListElement* upper = NewCell();
    std::memcpy(upper->elements, cell->elements + half, (kCapacity - half) * sizeof(void*));
    upper->count = static_cast<unsigned>(kCapacity - half);
    cell->count = static_cast<unsigned>(half);
    upper->next = cell->next;
    cell->next = upper;
    if (tail_ == cell) tail_ = upper;
    if (at > half) {
      cell = cursor_ = upper;
      at -= half;
      cursorIndex_ += static_cast<unsigned int>(half);
    }
  }
  std::memmove(cell->elements + at + 1, cell->elements + at, (cell->count - at) * sizeof(void*));
  cell->elements[at] = element;
  ++cell->count;
  ++count_;
}

// The cells go back to the pool a run at a time.
void GenericList::remove() {
  constexpr unsigned long kCellsAtOnce = 64;
  void* run[kCellsAtOnce];
  ListElement* cell = head_;
  if (cell != nullptr && cell == tail_) {
    // Most lists fit one cell.
    cellPool.release(cell);
    cell = nullptr;
  }
  while (cell != nullptr) {
    unsigned long n = 0;
    for (; n < kCellsAtOnce && cell != nullptr; ++n, cell = cell->next) run[n] = cell;
    cellPool.release(run, n);
  }
  head_ = tail_ = cursor_ = nullptr;
  cursorIndex_ = 0;
  count_ = 0;
}

// A cell left empty is unlinked; the cursor, the cell of the index, stays valid otherwise.
void GenericList::remove(unsigned long index) {
  if (index >= count_) return;
  ListElement* cell = find(index);
  const unsigned long at = index - cursorIndex_;
  std::memmove(cell->elements + at, cell->elements + at + 1, (cell->count - at - 1) * sizeof(void*));
  --cell->count;
  --count_;
  if (cell->count > 0) return;
  if (cell == head_) {
    head_ = cell->next;
    if (head_ == nullptr) tail_ = nullptr;
  } else {
    cursor_ = nullptr;
    ListElement* before = find(index - 1);
    before->next = cell->next;
    if (tail_ == cell) tail_ = before;
  }
  FreeCell(cell);
  cursor_ = nullptr;
  cursorIndex_ = 0;
}

void* GenericList::takeFirst() {
  ListElement* cell = head_;
  void* element = cell->elements[0];
  --cell->count;
  --count_;
  std::memmove(cell->elements, cell->elements + 1, cell->count * sizeof(void*));
  if (cell->count == 0) {
    head_ = cell->next;
    if (head_ == nullptr) tail_ = nullptr;
    FreeCell(cell);
  }
  cursor_ = nullptr;
  cursorIndex_ = 0;
  return element;
}

void* GenericList::takeLast() {
  ListElement* cell = tail_;
  void* element = cell->elements[--cell->count];
  --count_;
  if (cell->count > 0) return element;
  if (cursor_ == cell) {
    cursor_ = nullptr;
    cursorIndex_ = 0;
  }
  if (cell == head_) {
    head_ = tail_ = nullptr;
  } else {
    tail_ = find(count_ - 1UL);
    tail_->next = nullptr;
  }
  FreeCell(cell);
  return element;
}
