// listelement.h - cell of a GenericList and the pool the cells come from
#pragma once

#include "slotpool.h"

struct ListElement {
  void* element;
  ListElement* next;
};

SlotPool<ListElement>& ListCellPool();
