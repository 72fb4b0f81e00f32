// proppage.cpp - the property-page protocol of the measurement controls' pages: the edited
// objects, activation, the change notifications and reloading
#include <cstdint>
#include <string>

#include "atllite/atladvise.h"
#include "com/bstr.h"
#include "com/errorinfo.h"
#include "com/unknown.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/persist/qzPersistPart.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/dialog.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace winlite;

CqzTavMeasurePropPage::CqzTavMeasurePropPage() = default;

CqzTavMeasurePropPage::~CqzTavMeasurePropPage() { ReleaseObjects(); }

void CqzTavMeasurePropPage::TraceDestroyed(const std::type_info& page) {
  if (logger_.IsLoggingEnabled()) logger_.LogFormat(3, "%s Destroyed", QzClassNameOf(page).c_str());
}

void CqzTavMeasurePropPage::SetPageInfo(std::u16string title, std::u16string docString, std::u16string helpFile,
                                        DWORD helpContext, int width, int height) {
  m_title = std::move(title);
  m_docString = std::move(docString);
  m_helpFile = std::move(helpFile);
  m_dwHelpContext = helpContext;
  m_width = width;
  m_height = height;
}

void CqzTavMeasurePropPage::SetPageInfo(std::u16string title, std::u16string docString, std::u16string helpFile,
                                        DWORD helpContext) {
  SetPageInfo(std::move(title), std::move(docString), std::move(helpFile), helpContext, 0, 0);
  sizedByDialog_ = true;
}

HRESULT CqzTavMeasurePropPage::GetPageInfo(PROPPAGEINFO* info) {
  const HRESULT answered = IPropertyPageImpl::GetPageInfo(info);
  if (FAILED(answered) || !sizedByDialog_) return answered;
  const RECT size = DialogClientRect(DialogResource());
  info->cx = size.Width();
  info->cy = size.Height();
  return answered;
}

HRESULT CqzTavMeasurePropPage::OnChanged(DISPID dispid) {
  try {
    UpdateControls(dispid);
  } catch (...) {
  }
  return S_OK;
}

HRESULT CqzTavMeasurePropPage::OnRequestEdit(DISPID) { return S_OK; }

HRESULT CqzTavMeasurePropPage::Activate(HWND parent, const RECT* rect, BOOL modal) {
  const HRESULT activated = IPropertyPageImpl::Activate(parent, rect, modal);
  if (SUCCEEDED(activated) && pendingEdit_ != -1) {
    EditProperty(pendingEdit_);
    pendingEdit_ = -1;
  }
  return activated;
}

void CqzTavMeasurePropPage::ReleaseObjects() {
  for (std::size_t i = 0; i < objects_.size() && objects_[i]; ++i) {
    if (cookies_[i] != 0) AtlUnadvise(objects_[i], IPropertyNotifySink::Iid(), cookies_[i]);
    objects_[i]->Release();
  }
  objects_.clear();
  cookies_.clear();
}

HRESULT CqzTavMeasurePropPage::SetObjects(ULONG count, IUnknown** objects) {
  if (objects == nullptr) return E_POINTER;
  ReleaseObjects();
  std::vector<ITavMeasureBase*> held;
  for (ULONG i = 0; i < count; ++i) {
    ITavMeasureBase* object = nullptr;
    const HRESULT answered =
        objects[i] ? objects[i]->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&object)) : E_POINTER;
    if (FAILED(answered)) {
      for (ITavMeasureBase* taken : held) taken->Release();
      return answered;
    }
    held.push_back(object);
  }
  objects_ = std::move(held);
  cookies_.assign(objects_.size(), 0);
  return S_OK;
}

void CqzTavMeasurePropPage::AdviseObjects() {
  // An object advised already keeps its one connection: a second would never be cut, and the
  // object would keep the page alive.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (cookies_[i] == 0)
      AtlAdvise(objects_[i], static_cast<IPropertyNotifySink*>(this), IPropertyNotifySink::Iid(), &cookies_[i]);
}

HRESULT CqzTavMeasurePropPage::EditProperty(DISPID dispid) {
  pendingEdit_ = dispid;
  if (CQZProperty* record = PageProperties().Find(dispid)) {
    const int control = ControlOf(record);
    if (m_hWnd && control != 0)
      if (HWND window = GetDlgItem(m_hWnd, control)) SetFocus(window);
  }
  return S_OK;
}

namespace {

// The control's MeasureWinHelp(window, no help file, context request, context) through its base
// interface; its result, or E_NOINTERFACE for an object without it. The control's error
// information stays with the thread.
HRESULT CallMeasureWinHelp(IDispatch* control, HWND window, DWORD context) {
  com::ComPtr<ITavMeasureBase> measure;
  const HRESULT found = control->QueryInterface(ITavMeasureBase::Iid(), measure.ReceiveVoid());
  if (FAILED(found)) return found;
  BSTR none = SysAllocString(u"");
  const HRESULT called = measure->MeasureWinHelp(LONG(reinterpret_cast<std::intptr_t>(window)), none,
                                                 LONG(HH_HELP_CONTEXT), LONG(context));
  SysFreeString(none);
  return called;
}

}  // namespace

HRESULT CqzTavMeasurePropPage::Help(LPCOLESTR) {
  const HRESULT result =
      objects_.empty() ? E_NOINTERFACE : CallMeasureWinHelp(objects_.front(), m_hWnd, m_dwHelpContext);
  if (SUCCEEDED(result)) return result;
  const CComError error(result);
  MessageBox(m_hWnd, error.Description(), "Property Page Help: " + error.ErrorMessage(), MB_OK);
  return S_OK;
}

bool CqzTavMeasurePropPage::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (CqzDialogImpl::ProcessWindowMessage(message, wParam, lParam, result)) return true;
  if (OnEditMessage(message, wParam, lParam, result)) return true;
  if (message == WM_DESTROY) {
    // The window goes: so do the edited objects and their connections, and its edits.
    editMap_.clear();
    IUnknown* none = nullptr;
    SetObjects(0, &none);
    result = 0;
    return true;
  }
  if (message == WM_INITDIALOG) {
    try {
      result = OnInitDialog();
    } catch (...) {
      result = 0;
    }
    return true;
  }
  if (ProcessPageMessage(message, wParam, lParam, result)) return true;
  if (message != WM_COMMAND || !OnBoundCommand(wParam)) return false;
  result = 0;
  return true;
}

void CqzTavMeasurePropPage::CallOnMinusOne(DISPID dispid) {
  if (dispid == -1) ReloadPage();
}

void CqzTavMeasurePropPage::RefreshPage(bool reload) {
  if (!reload) {
    AdviseObjects();
    const HRESULT steps = LoadUnitSteps();
    if (FAILED(steps)) throw steps;
    return;
  }
  PageProperties().Clear();
  ImmediateProperties().Clear();
  ClearBindings();
  std::vector<DISPID> dispids;
  GetPageDispIds(dispids);
  if (objects_.empty()) return;
  com::ComPtr<IDispatch> object;
  const HRESULT answered = objects_.front()->QueryInterface(IDispatch::Iid(), object.ReceiveVoid());
  if (FAILED(answered)) throw answered;
  const HRESULT loaded = LoadProperties(object.Get(), dispids);
  if (FAILED(loaded)) throw loaded;
}

HRESULT CqzTavMeasurePropPage::LoadProperties(IDispatch* object, const std::vector<DISPID>& dispids) {
  const HRESULT loaded = CqzDialogImpl::LoadProperties(object, dispids);
  AdviseObjects();
  return loaded;
}

HRESULT CqzTavMeasurePropPage::LoadUnitSteps() {
  com::ComPtr<ITavMeasureBaseCustom> custom;
  if (objects_.empty() || FAILED(objects_.front()->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid())))
    return E_FAIL;
  using Getter = HRESULT (ITavMeasureBaseCustom::*)(LONG, double*);
  const struct {
    Getter get;
    int count;
    std::map<int, double>& steps;
  } lists[] = {{&ITavMeasureBaseCustom::GetMeasThresholdPrecision, 3, thresholdSteps_},
               {&ITavMeasureBaseCustom::GetMeasTimingPrecision, 2, timingSteps_},
               {&ITavMeasureBaseCustom::GetMeasRatioPrecision, 2, ratioSteps_},
               {&ITavMeasureBaseCustom::GetMeasPowerPrecision, 2, powerSteps_}};
  for (const auto& list : lists) {
    for (int units = 0; units < list.count; ++units) {
      double step = 0;
      const HRESULT got = (custom.Get()->*list.get)(LONG(units), &step);
      if (FAILED(got)) return got;
      list.steps[units] = step;
    }
  }
  double step = 0;
  const HRESULT got = custom->GetMeasFreqPrecision(&step);
  if (FAILED(got)) return got;
  frequencyStep_ = step;
  return S_OK;
}

namespace {

// The cached step of the unit; 0.0 for one never loaded.
double CachedStep(const std::map<int, double>& steps, int units) {
  const auto found = steps.find(units);
  return found == steps.end() ? 0.0 : found->second;
}

}  // namespace

double CqzTavMeasurePropPage::ThresholdStep(int units) const { return CachedStep(thresholdSteps_, units); }
double CqzTavMeasurePropPage::TimingStep(int units) const { return CachedStep(timingSteps_, units); }
double CqzTavMeasurePropPage::PowerStep(int units) const { return CachedStep(powerSteps_, units); }
