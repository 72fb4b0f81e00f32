// testserver.cpp - an in-process server for the COM tests: a runnable counter
#include "testserver.h"

#include "com/activation.h"
#include "com/errorinfo.h"
#include "com/server.h"

namespace {

com::ServerModule serverModule;

const com::ServerClass kEntry = {CLSID_TestCounter, kTestCounterProgId, kTestCounterUserType,
                                 "Apartment"};

class CTestCounter : public com::ServerObject<ITestCounter, IRunnableObject, ISupportErrorInfo> {
 public:
  using ServerObject::ServerObject;

  HRESULT Increment(LONG* value) override {
    if (!value) return E_POINTER;
    if (!running_) {
      ICreateErrorInfo* info = nullptr;
      if (SUCCEEDED(CreateErrorInfo(&info))) {
        info->SetDescription(u"The counter is not running.");
        IErrorInfo* error = nullptr;
        info->QueryInterface(IErrorInfo::Iid(), reinterpret_cast<void**>(&error));
        SetErrorInfo(0, error);
        error->Release();
        info->Release();
      }
      return E_UNEXPECTED;
    }
    *value = ++count_;
    return S_OK;
  }
  HRESULT GetRunning(BOOL* running) override {
    if (!running) return E_POINTER;
    *running = running_;
    return S_OK;
  }

  HRESULT GetRunningClass(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_TestCounter;
    return S_OK;
  }
  HRESULT Run(void*) override {
    running_ = TRUE;
    return S_OK;
  }
  BOOL IsRunning() override { return running_; }
  HRESULT LockRunning(BOOL, BOOL) override { return S_OK; }
  HRESULT SetContainedObject(BOOL) override { return S_OK; }

  HRESULT InterfaceSupportsErrorInfo(REFIID iid) override {
    return iid == ITestCounter::Iid() ? S_OK : S_FALSE;
  }

 private:
  LONG count_ = 0;
  BOOL running_ = FALSE;
};

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return com::GetClassObject<CTestCounter>(serverModule, CLSID_TestCounter, clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return serverModule.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() {
  return com::RegisterServerClass(kEntry, com::ModulePathOf(reinterpret_cast<void*>(&DllGetClassObject)));
}

extern "C" HRESULT DllUnregisterServer() { return com::UnregisterServerClass(kEntry); }
