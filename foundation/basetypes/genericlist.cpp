// genericlist.cpp - singly linked list of untyped pointers with a cached cursor
#include "basetypes/genericlist.h"

#include <new>
#include <utility>

#include "listelement.h"

namespace {

SlotPool<ListElement> cellPool __attribute__((init_priority(101))){ParcelPoolSpareBlocks,
                                                                 ThreadCaching::kOn};

ListElement* NewCell(void* element, ListElement* next) {
  return new (cellPool.allocate()) ListElement{element, next};
}

void FreeCell(ListElement* cell) { cellPool.release(cell); }

}  // namespace

SlotPool<ListElement>& ListCellPool() { return cellPool; }

GenericList::GenericList()
    : head_(nullptr), tail_(nullptr), cursorIndex_(0), cursor_(nullptr), count_(0) {}

GenericList::~GenericList() { GenericList::remove(); }

void* GenericList::lastElement() const { return tail_->element; }

// Head, cursor and tail are reached directly; other cells by walking forward
// from the cursor when it lies before them, else from the head.
ListElement* GenericList::find(unsigned long index) const {
  if (head_ == nullptr || index >= count_) return nullptr;
  if (index == 0) return head_;
  if (cursor_ != nullptr && index == cursorIndex_) return cursor_;
  if (index == count_ - 1UL) return tail_;
  unsigned long at = 0;
  ListElement* cell = head_;
  if (cursor_ != nullptr && cursorIndex_ < index) {
    at = cursorIndex_;
    cell = cursor_;
  }
  for (; at < index; ++at) cell = cell->next;
  return cell;
}

// The same; a cell that had to be walked to becomes the cursor, so ascending
// loops take one step per element.
ListElement* GenericList::find(unsigned long index) {
  ListElement* cell = std::as_const(*this).find(index);
  if (cell != nullptr && cell != head_ && cell != tail_) {
    cursor_ = cell;
    cursorIndex_ = static_cast<unsigned int>(index);
  }
  return cell;
}

void* GenericList::operator[](unsigned long index) const {
  ListElement* cell = find(index);
  return cell != nullptr ? cell->element : nullptr;
}

void* GenericList::operator[](unsigned long index) {
  ListElement* cell = find(index);
  return cell != nullptr ? cell->element : nullptr;
}

// Links the chain first ... last of n cells on at the end; the index of first.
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
  ListElement* cell = NewCell(element, nullptr);
  return link(cell, cell, 1);
}

// Each run is chained on its own, then linked on as a whole.
void GenericList::append(void* const* elements, unsigned long count) {
  void* cells[RunLength];
  while (count > 0) {
    const unsigned long n = count < RunLength ? count : RunLength;
    cellPool.allocate(cells, n);
    ListElement* first = new (cells[0]) ListElement{elements[0], nullptr};
    ListElement* last = first;
    for (unsigned long k = 1; k < n; ++k) {
      SlotPool<ListElement>::writeAhead(cells, k, n);
      last->next = new (cells[k]) ListElement{elements[k], nullptr};
      last = last->next;
    }
    link(first, last, n);
    elements += n;
    count -= n;
  }
}

void GenericList::insert(void* element, unsigned long index) {
  if (index > count_) return;
  if (index == count_) {
    append(element);
    return;
  }
  ListElement* cell;
  if (index == 0) {
    cell = NewCell(element, head_);
    head_ = cell;
  } else {
    ListElement* before = find(index - 1);
    cell = NewCell(element, before->next);
    before->next = cell;
  }
  ++count_;
  cursor_ = cell;
  cursorIndex_ = static_cast<unsigned int>(index);
}

// The cells go back to the pool a run at a time, so that whole blocks skip its free list.
void GenericList::remove() {
  void* run[RunLength];
  ListElement* cell = head_;
  while (cell != nullptr) {
    unsigned long n = 0;
    for (; n < RunLength && cell != nullptr; ++n, cell = cell->next) run[n] = cell;
    cellPool.release(run, n);
  }
  head_ = tail_ = cursor_ = nullptr;
  cursorIndex_ = 0;
  count_ = 0;
}

void GenericList::remove(unsigned long index) {
  if (index >= count_) return;
  if (index == 0) {
    takeFirst();
    return;
  }
  ListElement* before = find(index - 1);
  ListElement* gone = before->next;
  before->next = gone->next;
  if (gone == tail_) tail_ = before;
  FreeCell(gone);
  --count_;
  cursor_ = nullptr;
  cursorIndex_ = 0;
}

void* GenericList::takeFirst() {
  ListElement* gone = head_;
  void* element = gone->element;
  head_ = gone->next;
  if (head_ == nullptr) tail_ = nullptr;
  FreeCell(gone);
  --count_;
  cursor_ = nullptr;
  cursorIndex_ = 0;
  return element;
}

void* GenericList::takeLast() {
  ListElement* gone = tail_;
  void* element = gone->element;
  if (gone == head_) {
    head_ = tail_ = nullptr;
  } else {
    tail_ = find(count_ - 2UL);
    tail_->next = nullptr;
  }
  FreeCell(gone);
  --count_;
  cursor_ = nullptr;
  cursorIndex_ = 0;
  return element;
}
