// typedlistdump.cpp - debug trace of a typed list, element by element
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "basetypes/lorvodebug.h"

template <class T>
void TypedList<T>::dumpAs(const char* traceName, const char* elementFormat,
                          void (*dumpElement)(const T&)) const {
  LorvoDebug trace(traceName, "kk");
  if (!trace.Active()) return;
  unsigned long n = length();
  trace.o("List has length: %d  \n", static_cast<int>(n));
  for (unsigned long k = 0; k < n; ++k) {
    trace.o(elementFormat, static_cast<int>(k));
    dumpElement((*this)[k]);
  }
}

template void TypedList<DataItem>::dumpAs(const char*, const char*,
                                          void (*)(const DataItem&)) const;
template void TypedList<Dstring>::dumpAs(const char*, const char*, void (*)(const Dstring&)) const;
template void TypedList<Condition>::dumpAs(const char*, const char*,
                                           void (*)(const Condition&)) const;
