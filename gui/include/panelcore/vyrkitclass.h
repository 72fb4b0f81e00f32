// vyrkitclass.h - what every own kit class of the GUI has: its class record, the factory the
// kit calls for a window layout, memory counted by the record and the field table accessor
#pragma once
#include <cstddef>
#include <new>

#include "oikit/ndres.h"

// Self derives from VyrKitClass<Self, Base>, declares OiFields and CppRegister (which fills
// the table's offsets and calls RegisterAs), and befriends VyrKitClass<Self, Base> so that the
// factory reaches its protected constructor (class record, construction record).
//   class VyrArrow : public VyrKitClass<VyrArrow, NDWgt> { ... };
template <class Self, class Base>
class VyrKitClass : public Base {
public:
  static NDRClas* OiClass;
  // The record, registering the class first when that has not happened yet.
  static NDRClas* Class() {
    if (!OiClass) Self::CppRegister();
    return OiClass;
  }
  static NDRes* OiNew(const NDResConstruct* construct) { return new Self(Class(), construct); }
  NDPFld* GetOiFields() const { return Self::OiFields; }
  static void* operator new(std::size_t size) {
    void* memory = Class()->OperatorNew(size);
    if (!memory) throw std::bad_alloc();
    return memory;
  }
  static void operator delete(void* memory) { Class()->OperatorDelete(memory); }

protected:
  using Base::Base;
  static void RegisterAs(const char* name, NDRClas* base, NDNfyProc defaultNfy = nullptr) {
    OiClass = NDRClas::CPlusRegister(name, OiNew, NDResDelete, defaultNfy, base, Self::OiFields);
  }
};

template <class Self, class Base>
NDRClas* VyrKitClass<Self, Base>::OiClass = nullptr;
