// storagecontrol.h - a control offering storage persistence whose state is one stream "State",
// written and read by the test's functions
#pragma once

#include <functional>
#include <utility>

#include "cfb/storage.h"
#include "com/object.h"
#include "com/persiststorage.h"

// Turns the storage calls of a container into calls of two functions given at construction, so a
// test can persist any object without writing a COM class for it. Save creates the stream and Load
// opens it, and each passes it to its function and returns that function's result. If the stream
// cannot be had, its error is returned and the function is not called.
class StorageControl : public com::Object<IPersistStorage> {
 public:
  using Persist = std::function<HRESULT(IStream*)>;

  StorageControl(CLSID clsid, Persist save, Persist load)
      : clsid_(clsid), save_(std::move(save)), load_(std::move(load)) {}

  HRESULT GetClassID(CLSID* clsid) override {
    *clsid = clsid_;
    return S_OK;
  }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT InitNew(IStorage*) override { return S_OK; }
  HRESULT Load(IStorage* storage) override {
    // The stream is released when the method returns, so the function must not keep the plain
    // pointer.
    com::ComPtr<IStream> stream;
    const HRESULT result =
        storage->OpenStream(u"State", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
    return SUCCEEDED(result) ? load_(stream.Get()) : result;
  }
  HRESULT Save(IStorage* storage, BOOL) override {
    com::ComPtr<IStream> stream;
    // STGM_CREATE replaces an existing stream, so a repeated save leaves no remains of a longer
    // earlier state.
    const HRESULT result = storage->CreateStream(u"State", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                                 0, stream.Receive());
    return SUCCEEDED(result) ? save_(stream.Get()) : result;
  }
  HRESULT SaveCompleted(IStorage*) override { return S_OK; }
  HRESULT HandsOffStorage() override { return S_OK; }

 private:
  CLSID clsid_;
  Persist save_;
  Persist load_;
};
