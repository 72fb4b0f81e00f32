// recordingsite.h - a property page site on the test's stack that records the page's status
// changes
#pragma once

#include <vector>

#include "com/propertyframe.h"

class RecordingSite : public IPropertyPageSite {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != IPropertyPageSite::Iid()) return *object = nullptr, E_NOINTERFACE;
    *object = this;
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT OnStatusChange(DWORD flags) override { return statuses.push_back(flags), S_OK; }
  HRESULT GetLocaleID(LCID* locale) override { return *locale = 0x409, S_OK; }
  HRESULT GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
  std::vector<DWORD> statuses;
};
