// classstg.cpp - the class id of a storage through its directory entry
#include "cfb/classstg.h"

HRESULT WriteClassStg(IStorage* storage, REFCLSID clsid) {
  if (storage == nullptr) return E_INVALIDARG;
  return storage->SetClass(clsid);
}

HRESULT ReadClassStg(IStorage* storage, CLSID* clsid) {
  if (storage == nullptr || clsid == nullptr) return E_INVALIDARG;
  STATSTG stat{};
  const HRESULT result = storage->Stat(&stat, STATFLAG_NONAME);
  if (SUCCEEDED(result)) *clsid = stat.clsid;
  return result;
}
