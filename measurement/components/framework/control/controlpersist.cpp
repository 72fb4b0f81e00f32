// controlpersist.cpp - a control's model state in a stream and in a storage's "Contents"
#include "qzframework/qzControlPersist.h"

#include <cstdint>

#include "cfb/storage.h"
#include "com/stream.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzStreamFields.h"

namespace {

constexpr const char16_t* kContentsStream = u"Contents";

}  // namespace

HRESULT NqzControlPersist::SaveModel(IStream* stream, CqzMeasModelBase& model, BOOL clearDirty) {
  if (stream == nullptr) return E_POINTER;
  const std::int32_t version = model.GetCurrentVersion();
  HRESULT result = NqzPersist::Write(stream, version);
  if (SUCCEEDED(result)) result = model.PersistSave(stream, clearDirty, version);
  return result;
}

HRESULT NqzControlPersist::LoadModel(IStream* stream, CqzMeasModelBase& model) {
  if (stream == nullptr) return E_POINTER;
  std::int32_t version = 0;
  HRESULT result = NqzPersist::Read(stream, version);
  if (SUCCEEDED(result) && (version < 0 || version > model.GetCurrentVersion())) result = STG_E_DOCFILECORRUPT;
  if (SUCCEEDED(result)) result = model.PersistLoad(stream, version);
  return result;
}

HRESULT NqzControlPersist::SaveContents(IStorage* storage, const std::function<HRESULT(IStream*)>& save) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  const HRESULT result = storage->CreateStream(kContentsStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                               0, 0, stream.Receive());
  return FAILED(result) ? result : save(stream.Get());
}

HRESULT NqzControlPersist::LoadContents(IStorage* storage, const std::function<HRESULT(IStream*)>& load) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  const HRESULT result =
      storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  return FAILED(result) ? result : load(stream.Get());
}
