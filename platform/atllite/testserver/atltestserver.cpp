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

CComModule module{ObjectEntry<CAtlTestCounter>(kAtlTestCounterProgId, "Atl Test Counter")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
