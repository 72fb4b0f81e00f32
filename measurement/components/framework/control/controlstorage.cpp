// controlstorage.cpp - the control in a storage: "Contents" holds the control stream, "Server"
// and "Server Port" are the model's during the call
#include "cfb/storage.h"
#include "com/stream.h"
#include "qzframework/persist/qzControlPersist.h"
#include "qzframework/qzMeasModelBase.h"

namespace {

constexpr DWORD kCreateStreamMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;  // 0x1012
constexpr DWORD kOpenStreamMode = STGM_READ | STGM_SHARE_EXCLUSIVE;                      // 0x10
const OLECHAR kContentsStreamName[] = u"Contents";
const OLECHAR kServerStreamName[] = u"Server";
const OLECHAR kServerPortStreamName[] = u"Server Port";

// The model holds the storage and its two streams for the call, and lets go of them after.
class HeldStorage {
 public:
  HeldStorage(CqzMeasModelBase& model, IStorage* storage, IStream* server, IStream* port) : model_(model) {
    model_.SetPersistStorage(storage, server, port);
  }
  ~HeldStorage() { model_.SetPersistStorage(nullptr, nullptr, nullptr); }
  HeldStorage(const HeldStorage&) = delete;
  HeldStorage& operator=(const HeldStorage&) = delete;

 private:
  CqzMeasModelBase& model_;
};

}  // namespace

namespace NqzControlPersist {

HRESULT SaveStorage(IqzPersistedControl& control, IStorage* storage, BOOL sameAsLoad) {
  if (!storage) return E_POINTER;
  com::ComPtr<IStream> server, port, contents;
  storage->CreateStream(kServerStreamName, kCreateStreamMode, 0, 0, server.Receive());
  storage->CreateStream(kServerPortStreamName, kCreateStreamMode, 0, 0, port.Receive());
  HeldStorage held(control.GetPersistModel(), storage, server.Get(), port.Get());
  const HRESULT hr = storage->CreateStream(kContentsStreamName, kCreateStreamMode, 0, 0, contents.Receive());
  if (FAILED(hr)) return hr;
  return Save(control, contents.Get(), sameAsLoad);
}

HRESULT LoadStorage(IqzPersistedControl& control, IStorage* storage) {
  if (!storage) return E_POINTER;
  com::ComPtr<IStream> server, port, contents;
  storage->OpenStream(kServerStreamName, nullptr, kOpenStreamMode, 0, server.Receive());
  storage->OpenStream(kServerPortStreamName, nullptr, kOpenStreamMode, 0, port.Receive());
  HeldStorage held(control.GetPersistModel(), storage, server.Get(), port.Get());
  const HRESULT hr = storage->OpenStream(kContentsStreamName, nullptr, kOpenStreamMode, 0, contents.Receive());
  if (FAILED(hr)) return hr;
  return Load(control, contents.Get());
}

}  // namespace NqzControlPersist
