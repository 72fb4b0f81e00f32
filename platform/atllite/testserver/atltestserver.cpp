// atltestserver.cpp - a server library made with CComModule for the atllite tests: one counter
#include "atltestserver.h"

#include "atllite/serverexports.h"
#include "atllite/ccomobject.h"

namespace {

class CAtlTestCounter : public CComObjectRootEx<CComSingleThreadModel>,
                        public CComCoClass<CAtlTestCounter, &CLSID_AtlTestCounter>,
                        public IAtlTestCounter {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IAtlTestCounter>>;

  HRESULT Increment(LONG* value) override {
    if (!value) return E_POINTER;
    *value = ++count_;
    return S_OK;
  }

 private:
  LONG count_ = 0;
};

// The class is marked as one of the test category.
CComModule module{ObjectEntry<CAtlTestCounter>(kAtlTestCounterProgId, "Atl Test Counter", "Apartment", R"(
HKCR { NoRemove CLSID { %CLSID% { 'Implemented Categories' { {41C7D2EB-6B0F-4A93-8E15-2D70C49B065A} } } } }
)")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
