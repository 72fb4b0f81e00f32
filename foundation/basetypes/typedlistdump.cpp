// typedlistdump.cpp - debug trace of a typed list or a parcel, element by element
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "basetypes/lorvodebug.h"

namespace {

// Writes the length and, per element, elementFormat with its index followed by dumpElement's
// output.
template <class List, class Element>
void DumpElements(const List& list, const char* traceName, const char* elementFormat,
                  void (*dumpElement)(const Element&)) {
  LorvoDebug trace(traceName, "kk");
  if (!trace.Active()) return;
  unsigned long n = list.length();
  trace.o("List has length: %d  \n", static_cast<int>(n));
  for (unsigned long k = 0; k < n; ++k) {
    trace.o(elementFormat, static_cast<int>(k));
    dumpElement(list[k]);
  }
}

}  // namespace

template <class T>
void TypedList<T>::dumpAs(const char* traceName, const char* elementFormat,
                          void (*dumpElement)(const T&)) const {
  DumpElements(*this, traceName, elementFormat, dumpElement);
}

template void TypedList<Dstring>::dumpAs(const char*, const char*, void (*)(const Dstring&)) const;
template void TypedList<Condition>::dumpAs(const char*, const char*,
                                           void (*)(const Condition&)) const;

void DataParcel::dump() const {
  DumpElements(*this, "Class DataParcel: ", "%d. element: \n",
               +[](const DataItem& item) { item.dump(); });
}
