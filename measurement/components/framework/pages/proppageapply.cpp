// proppageapply.cpp - the write-back of a property page: the changed properties put to the edited
// controls with their drawing switched off, and a control's refusal shown to the user
#include <string>

#include "com/bstr.h"
#include "mfclite/cwaitcursor.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace winlite;

HRESULT CqzTavMeasurePropPage::Apply() {
  // The focused edit's entry is checked first: a refused one stops Apply before anything is put.
  const auto focused = editMap_.find(GetFocus());
  if (focused != editMap_.end() && !focused->second->Validate(CqzEngEdit::kReasonFocusLoss)) return E_FAIL;
  if (objects_.empty() || !m_bDirty) return S_OK;
  try {
    HRESULT applied = S_OK;
    {
      com::ComPtr<IDispatch> first;
      objects_.front()->QueryInterface(IDispatch::Iid(), first.ReceiveVoid());
      // The drawing comes back on however ApplyChanges ends.
      CqzRedrawingOff redrawing(first.Get());
      applied = ApplyChanges(Objects(), ObjectCount(), -1);
    }
    if (FAILED(applied)) return applied;
    SetDirty(false);
    return S_OK;
  } catch (HRESULT failure) {
    return failure;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzTavMeasurePropPage::ApplyChanges(IUnknown** objects, ULONG count, DISPID) {
  const mfclite::CWaitCursor wait;
  try {
    for (ULONG i = 0; i < count; ++i) {
      com::ComPtr<IDispatch> object;
      if (!objects[i] || FAILED(objects[i]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid()))) continue;
      for (int p = 0; p < PageProperties().GetCount(); ++p) {
        CQZProperty* record = PageProperties().GetAt(p);
        if (!record->Modified()) continue;
        const HRESULT put = PutDispatchProperty(object.Get(), record->Dispid(), record->Value());
        if (SUCCEEDED(put)) {
          record->SetModified(false);
          continue;
        }
        const DISPID dispid = record->Dispid();
        com::ComPtr<ITavMeasureBase> control;
        objects[i]->QueryInterface(ITavMeasureBase::Iid(), control.ReceiveVoid());
        try {
          ReportSettingsError(control.Get(), put, dispid, com::Utf8FromBstr(record->Name()), true);
        } catch (...) {
        }
        VARIANT current;
        VariantInit(&current);
        if (SUCCEEDED(GetDispatchProperty(object.Get(), dispid, &current))) record->SetNewValue(current);
        VariantClear(&current);
        UpdateControls(dispid);
        return put;
      }
    }
    return S_OK;
  } catch (HRESULT failure) {
    return failure;
  } catch (...) {
    return E_FAIL;
  }
}

void CqzTavMeasurePropPage::ReportSettingsError(ITavMeasureBase* object, HRESULT failure, DISPID dispid,
                                                const std::string& name, bool refresh) {
  if (failure >= 0) return;
  LONG code = 0;
  BSTR description = nullptr;
  if (object) object->GetLastMeasError(&code, &description);
  const std::string text = WrapText(com::Utf8FromBstr(description), 60);
  SysFreeString(description);
  MessageBox(m_hWnd, text, "Settings Error - " + name, MB_OK);
  if (refresh) UpdateControls(dispid);
  throw failure;
}

std::string CqzTavMeasurePropPage::WrapText(const std::string& text, unsigned short width) {
  if (width == 0 || text.size() <= width) return text;
  std::string wrapped;
  std::size_t i = 0;
  while (i < text.size()) {
    if (i > 0 && i % width == 0) {
      const std::size_t space = text.find(' ', i);
      if (space == std::string::npos) return wrapped + text.substr(i);
      wrapped += text.substr(i, space - i + 1) + "\n";
      i = space + 1;
      continue;
    }
    wrapped += text[i++];
  }
  return wrapped;
}

HRESULT CqzTavMeasurePropPage::ApplyProperty(IUnknown** objects, ULONG count, DISPID dispid) {
  const mfclite::CWaitCursor wait;
  try {
    CQZProperty* record = ImmediateProperties().Find(dispid);
    if (record == nullptr) return E_FAIL;
    for (ULONG i = 0; i < count; ++i) {
      com::ComPtr<IDispatch> object;
      if (!objects[i] || FAILED(objects[i]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid()))) continue;
      {
        CqzRedrawingOff redrawing(object.Get());
        PutDispatchProperty(object.Get(), dispid, record->Value());
        record->SetModified(false);
      }
      UpdateControls(dispid);
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
