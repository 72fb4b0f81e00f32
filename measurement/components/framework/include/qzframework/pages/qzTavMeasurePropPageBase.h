// qzTavMeasurePropPageBase.h - the COM object of a measurement control's property page: the page
// class completed with its reference count and the interfaces a frame asks of it
//   class CqzLimitsPage : public CqzTavMeasurePropPageBase<CqzLimitsPage>,
//                         public CComCoClass<CqzLimitsPage, &kLimitsPageClsid> { ... };
#pragma once

#include "atllite/ccomobject.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

// Answers IUnknown, IPropertyPage and IPropertyNotifySink, nothing else (not IPropertyPage2,
// although the page's table ends with EditProperty). Page is the page part it completes: the
// template's own or one of the framework's pages derived from it.
template <class T, class Page = CqzTavMeasurePropPage>
class CqzTavMeasurePropPageBase : public CComObjectRootEx<CComSingleThreadModel>, public Page {
 public:
  using Page::Page;
  using ComMap = ComInterfaceMap<ComMapEntry<IPropertyPage>, ComMapEntry<IPropertyNotifySink>>;
  // The page's end in the trace under its class's name, or under T::TracedAs where it names one.
  ~CqzTavMeasurePropPageBase() override {
    if constexpr (requires { typename T::TracedAs; }) this->TraceDestroyed(typeid(typename T::TracedAs));
    else this->TraceDestroyed(typeid(T));
  }
};
