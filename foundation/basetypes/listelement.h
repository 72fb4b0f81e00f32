// listelement.h - cell of a GenericList and the pool the cells come from
#pragma once

#include "slotpool.h"

// A cell holds a run of up to Capacity consecutive elements of its list, so that
// long lists take one pointer per element and walk a cell at a time.
struct ListElement {
  static constexpr unsigned Capacity = 64;

  ListElement* next;
  unsigned count;  // elements[0] ... elements[count - 1] are in use; never 0 in a list
  void* elements[Capacity];
};

// The cell pool's spare blocks: room for the cells of as many elements as the item pool's.
constexpr unsigned long ListCellSpareBlocks =
    (ItemPoolSpareBlocks + ListElement::Capacity - 1) / ListElement::Capacity;

SlotPool<ListElement>& ListCellPool();
