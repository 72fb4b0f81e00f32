// controlcontents.cpp - a measurement control's model state in its storage's stream "Contents"
#include <cstdint>

#include "cfb/storage.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzStreamFields.h"

namespace {

constexpr const char16_t* kContentsStream = u"Contents";

}  // namespace

// The stream holds the model's version as a 32-bit number, then the model's data. Each step runs
// only while the ones before it succeeded, so the first failure code is the one returned.
HRESULT SaveControlContents(IStorage* storage, CqzMeasModelBase& model) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  // STGM_CREATE replaces a stream of this name left by an earlier save.
  HRESULT result = storage->CreateStream(kContentsStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                         stream.Receive());
  const std::int32_t version = model.GetCurrentVersion();
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream.Get(), version);
  if (SUCCEEDED(result)) result = model.PersistSave(stream.Get(), TRUE, version);
  return result;
}

HRESULT LoadControlContents(IStorage* storage, CqzMeasModelBase& model) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  HRESULT result = storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  std::int32_t version = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream.Get(), version);
  // Versions from 0 up to the model's current one are accepted. With a current version of 7, a
  // stored 8 or -1 ends here, before PersistLoad reads data laid out in a way it does not know.
  if (SUCCEEDED(result) && (version < 0 || version > model.GetCurrentVersion())) result = STG_E_DOCFILECORRUPT;
  if (SUCCEEDED(result)) result = model.PersistLoad(stream.Get(), version);
  return result;
}
