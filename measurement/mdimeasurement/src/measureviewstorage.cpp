// measureviewstorage.cpp - the hosted control saved into and loaded from a storage, its offline
// flag and its web-page export
#include "cfb/classstg.h"
#include "cfb/olesave.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "framework/qzShellMessages.h"
#include "mdimeasurement/qzControlSave.h"
#include "mdimeasurement/qzMeasureItem.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzcommon/qzException.h"
#include "qzframework/qzTavMeasureBase.h"

namespace {

constexpr char kStorageSource[] = "MDIMeasurement/qzMeasView";

[[noreturn]] void ThrowText(const char* text, int line) { throw new CqzException(line, kStorageSource, text); }

// A failed platform step leaves as its code, which the document turns into its own text.
void ThrowCode(HRESULT result) {
  if (FAILED(result)) throw result;
}

IPersistStorage* ControlPersistence(IUnknown* control) {
  IPersistStorage* persist = nullptr;
  if (control) control->QueryInterface(IPersistStorage::Iid(), reinterpret_cast<void**>(&persist));
  return persist;
}

}  // namespace

void CqzMeasureView::SaveControl(IStorage* storage) {
  SaveControlToStorage(m_controlWnd ? m_controlWnd->GetControlUnknown() : nullptr, storage);
}

void SaveControlToStorage(IUnknown* control, IStorage* storage) {
  IPersistStorage* persist = ControlPersistence(control);
  if (!persist) ThrowText("Save control failure - unable to obtain IPersist interface on control", __LINE__);
  HRESULT result = OleSave(persist, storage, FALSE);
  if (SUCCEEDED(result)) result = persist->SaveCompleted(nullptr);
  persist->Release();
  ThrowCode(result);
  ThrowCode(storage->Commit(STGC_OVERWRITE));
}

void CqzMeasureView::ThrowIfFailed(HRESULT result, int line) {
  CqzException::ThrowIfFailed(line, kStorageSource, result);
}

void CqzMeasureView::LoadControl(IStorage* storage, CqzMeasureItem* item, int silent) {
  CLSID clsid{};
  ThrowIfFailed(ReadClassStg(storage, &clsid), __LINE__);
  OLECHAR text[40] = {};
  if (StringFromGUID2(clsid, text, 40) == 0)
    ThrowText("Load control failure - unable to convert class ID to string", __LINE__);
  const std::string classId = com::Utf8FromUtf16(text);
  if (!CreateControl(classId)) ThrowText("Load control failure - unable to create measurement", __LINE__);
  LoadCreatedControl(storage, silent == 1);
  if (!item) return;
  item->control.clsid = clsid;
  item->control.clsidText = classId;
  LPOLESTR userType = nullptr;
  item->control.name = SUCCEEDED(OleRegGetUserType(clsid, USERCLASSTYPE_FULL, &userType)) && userType
                           ? com::Utf8FromUtf16(userType)
                           : std::string();
  CoTaskMemFree(userType);
  item->name = GetTitle();
}

void CqzMeasureView::LoadCreatedControl(IStorage* storage, std::optional<bool> silent) {
  IUnknown* unknown = m_controlWnd->GetControlUnknown();
  if (m_control) m_control->Release();
  m_control = nullptr;
  if (FAILED(unknown->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&m_control))))
    throw shell::NewException(shell::kInvalidControl, kStorageSource, __LINE__);
  if (m_controlCustom) m_controlCustom->Release();
  m_controlCustom = nullptr;
  unknown->QueryInterface(ITavMeasureBaseCustom::Iid(), reinterpret_cast<void**>(&m_controlCustom));
  // Set before the load: a control that may ask offers to open a measurement it cannot load
  // connected in offline mode.
  if (silent) m_control->put_SilentMode(*silent ? VARIANT_TRUE : VARIANT_FALSE);
  IPersistStorage* persist = ControlPersistence(unknown);
  if (!persist) ThrowText("Load control failure - unable to obtain IPersist interface on control", __LINE__);
  m_controlWnd->BuildEventMap();
  const HRESULT loaded = persist->Load(storage);
  persist->Release();
  ThrowCode(loaded);
}

HRESULT CqzMeasureView::IsOfflineMode(BOOL* offline) const {
  if (!m_controlCustom) return E_FAIL;
  VARIANT_BOOL answer = VARIANT_FALSE;
  const HRESULT result = m_controlCustom->get_Offline(&answer);
  *offline = answer == VARIANT_TRUE;
  return result;
}

bool CqzMeasureView::SaveControlAsHTML(const std::string& path) {
  if (!m_control) return false;
  try {
    BSTR file = com::BstrFromUtf8(path);
    const HRESULT result = m_control->SaveMeasurement(file);
    SysFreeString(file);
    if (FAILED(result)) {
      std::unique_ptr<CqzException> failure(shell::NewException(result, kStorageSource, __LINE__));
      failure->ReportError();
      return false;
    }
    return true;
  } catch (...) {
    CqzException(__LINE__, kStorageSource, "SaveControlAsHTML failed - unknown exception caught").ReportError();
    return false;
  }
}

