// listelement.h - cell of a GenericList
#pragma once

struct ListElement {
  void* element;
  ListElement* next;
};
