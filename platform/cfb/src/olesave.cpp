// olesave.cpp - an object's state saved into a storage with its class id
#include "cfb/olesave.h"

#include "cfb/classstg.h"

HRESULT OleSave(IPersistStorage* persist, IStorage* storage, BOOL sameAsLoad) {
  if (persist == nullptr || storage == nullptr) return E_INVALIDARG;
  CLSID clsid{};
  HRESULT result = persist->GetClassID(&clsid);
  if (SUCCEEDED(result)) result = WriteClassStg(storage, clsid);
  if (SUCCEEDED(result)) result = persist->Save(storage, sameAsLoad);
  if (SUCCEEDED(result)) result = storage->Commit(STGC_DEFAULT);
  return result;
}
