// dialogimpl.cpp - the dialog part of the property pages: its window, its bound controls and the
// write-back of the changed properties
#include "qzframework/pages/qzDialogImpl.h"

#include <string>

#include "com/bstr.h"
#include "mfclite/cwaitcursor.h"
#include "qzframework/pages/qzProperty.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

// Binds a dialog's controls to property records and carries edits back to the objects shown.
// Create or DoModal opens the window, and DialogProc routes its messages to the instance.
// LoadProperties must run before the Load methods, since they look up records in pageProperties_
// and bind them to control ids in controlMap_. The Apply methods for a control read its state into
// a VARIANT and pass it to StoreBound, which marks the record modified. ApplyChanges then puts the
// marked records to the objects, while ApplyImmediateChanges does so for a second list, with
// redrawing held off.
CqzDialogImpl::CqzDialogImpl() = default;

CqzDialogImpl::~CqzDialogImpl() {
  if (m_hWnd && IsWindow(m_hWnd)) {
    // The link from window to instance is cut first: DestroyWindow sends messages while it runs,
    // and DialogProc would otherwise pass them to an object already being destroyed.
    SetWindowData(m_hWnd, nullptr);
    DestroyWindow(m_hWnd);
  }
  ClearControls();
}

bool CqzDialogImpl::Create(HWND parent) {
  DialogTemplate dialog = DialogResource();
  // The assignment replaces the template's whole style in a local copy, so caption or popup bits
  // do not reach a page. WS_VISIBLE is not among the bits left, so the page has to be shown
  // separately.
  dialog.style = WS_CHILD;
  m_hWnd = CreateDialogIndirect(dialog, parent, &DialogProc, reinterpret_cast<LPARAM>(this));
  return m_hWnd != nullptr;
}

std::intptr_t CqzDialogImpl::DoModal(HWND owner) {
  return DialogBoxIndirect(DialogResource(), owner, &DialogProc, reinterpret_cast<LPARAM>(this));
}

void CqzDialogImpl::EndDialog(std::intptr_t result) {
  if (m_hWnd != nullptr) winlite::EndDialog(m_hWnd, result);
}

std::intptr_t CqzDialogImpl::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // lParam carries the this pointer handed over at creation. Both links are set before the
    // message is dispatched, so the handler of WM_INITDIALOG can already use m_hWnd.
    auto* dialog = reinterpret_cast<CqzDialogImpl*>(lParam);
    dialog->m_hWnd = hwnd;
    SetWindowData(hwnd, dialog);
  }
  auto* dialog = static_cast<CqzDialogImpl*>(GetWindowData(hwnd));
  if (dialog == nullptr) return 0;
  LRESULT result = 0;
  const bool handled = dialog->ProcessWindowMessage(message, wParam, lParam, result);
  // WM_NCDESTROY is the last message a window gets. The links are dropped only after the handler
  // has run, which means the handler must not delete the instance.
  if (message == WM_NCDESTROY) {
    SetWindowData(hwnd, nullptr);
    dialog->m_hWnd = nullptr;
  }
  return handled ? result : 0;
}

bool CqzDialogImpl::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != WM_STYLECHANGED) return false;
  // A page inside the frame's dialog: the tab keys must reach into it.
  if (int(wParam) == GWL_EXSTYLE) {
    reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_EX_CONTROLPARENT;
    result = 0;
  } else {
    result = 1;
  }
  return true;
}

// Hides or shows a run of controls and closes or opens the gap it leaves. With delta 20, hiding
// shortens the anchor by 20 at its bottom and moves the controls after the group, down to lastId,
// up by 20; showing reverses both. An anchorId of 0 skips the resize.
bool CqzDialogImpl::ShowControlGroup(const std::vector<int>& ids, int anchorId, int lastId, bool show, int delta) {
  if (ids.empty() || m_hWnd == nullptr || GetDlgItem(m_hWnd, ids.front()) == nullptr) return false;
  bool wasAsAsked = false;
  HWND last = nullptr;
  for (int id : ids) {
    HWND control = GetDlgItem(m_hWnd, id);
    if (control == nullptr) break;
    wasAsAsked = ((GetStyle(control) & WS_VISIBLE) != 0) == show;
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    last = control;
  }
  // The last control found decides: if it was already in the asked state the layout is left alone,
  // so a repeated call does not shift the controls twice.
  if (wasAsAsked) return true;
  const int move = show ? delta : -delta;
  if (anchorId != 0) {
    HWND anchor = GetDlgItem(m_hWnd, anchorId);
    if (anchor == nullptr) return false;
    RECT box = GetWindowRect(anchor);
    box.bottom += move;
    MoveWindow(anchor, box);
  }
  HWND end = GetDlgItem(m_hWnd, lastId);
  if (end == nullptr) return false;
  // The controls after the group in window order, down to the last one.
  const std::vector<HWND> children = GetChildren(m_hWnd);
  bool after = false;
  for (HWND child : children) {
    // The test comes before the flag is set, so last itself stays put, while the control lastId
    // names is moved before the loop stops.
    if (after) {
      RECT box = GetWindowRect(child);
      box.top += move;
      box.bottom += move;
      MoveWindow(child, box);
      if (child == end) break;
    }
    if (child == last) after = true;
  }
  return true;
}

HRESULT CqzDialogImpl::ApplyChanges(IUnknown** objects, ULONG count, DISPID) {
  const mfclite::CWaitCursor wait;
  try {
    for (ULONG i = 0; i < count; ++i) {
      com::ComPtr<IDispatch> object;
      if (!objects[i] || FAILED(objects[i]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid()))) continue;
      for (int p = 0; p < pageProperties_.GetCount(); ++p) {
        CQZProperty* record = pageProperties_.GetAt(p);
        if (!record->Modified()) continue;
        PutDispatchProperty(object.Get(), record->Dispid(), record->Value());
        // Cleared only after the put, so a record whose put throws keeps its mark for another
        // attempt.
        record->SetModified(false);
        if (!useImmediate_) continue;
        CQZProperty* immediate = immediateProperties_.Find(record->Dispid());
        if (immediate == nullptr) return E_FAIL;
        // Marks the twin record in the second list, so that a later ApplyImmediateChanges puts the
        // value held there, which is separate from the value just written.
        immediate->SetModified(true);
      }
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzDialogImpl::LoadProperties(IDispatch* object, const std::vector<DISPID>& dispids) {
  pageProperties_.LoadFromDispatch(object, &dispids);
  if (useImmediate_) immediateProperties_.LoadFromDispatch(object, &dispids);
  return S_OK;
}

HRESULT CqzDialogImpl::ApplyImmediateChanges(IUnknown** objects, ULONG count, DISPID) {
  if (!useImmediate_) return E_FAIL;
  const mfclite::CWaitCursor wait;
  try {
    for (ULONG i = 0; i < count; ++i) {
      com::ComPtr<IDispatch> object;
      if (!objects[i] || FAILED(objects[i]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid()))) continue;
      // Declared after object, so at the end of each pass it is destroyed first and can restore
      // redrawing while the interface is still held. An exception unwinds it the same way.
      CqzRedrawingOff redrawing(object.Get());
      for (int p = 0; p < immediateProperties_.GetCount(); ++p) {
        CQZProperty* record = immediateProperties_.GetAt(p);
        if (!record->Modified()) continue;
        PutDispatchProperty(object.Get(), record->Dispid(), record->Value());
        record->SetModified(false);
      }
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

void CqzDialogImpl::MapControl(int controlId, CQZProperty* record) { controlMap_.emplace(controlId, record); }

CQZProperty* CqzDialogImpl::BoundRecord(int controlId) const {
  const auto found = controlMap_.find(controlId);
  return found == controlMap_.end() ? nullptr : found->second;
}

int CqzDialogImpl::ControlOf(const CQZProperty* record) const {
  for (const auto& [id, bound] : controlMap_)
    if (bound == record) return id;
  return 0;
}

// The mark is what ApplyChanges looks for when it picks the records to write. Only an answer of 1
// from SetNewValue is reported as stored.
bool CqzDialogImpl::StoreBound(CQZProperty* record, const VARIANT& value) {
  record->SetModified(true);
  return record->SetNewValue(value) == 1;
}

bool CqzDialogImpl::LoadCheckBox(int controlId, DISPID dispid) {
  CQZProperty* record = pageProperties_.Find(dispid);
  if (m_hWnd == nullptr || record == nullptr) return false;
  MapControl(controlId, record);
  const bool checked = !(record->Value().vt == VT_BOOL && record->Value().boolVal == VARIANT_FALSE);
  SendMessage(GetDlgItem(m_hWnd, controlId), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  return true;
}

bool CqzDialogImpl::ApplyCheckBox(int controlId) {
  CQZProperty* record = BoundRecord(controlId);
  if (record == nullptr || record->ValueType() != VT_BOOL) return false;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BOOL;
  value.boolVal = SendMessage(GetDlgItem(m_hWnd, controlId), BM_GETCHECK, 0, 0) == BST_CHECKED ? VARIANT_TRUE
                                                                                                 : VARIANT_FALSE;
  return StoreBound(record, value);
}

std::string CqzDialogImpl::DisplayStringOf(IUnknown* object, DISPID dispid) const {
  com::ComPtr<IPerPropertyBrowsing> browsing;
  BSTR text = nullptr;
  // Without IPerPropertyBrowsing text stays null. When the call fills it in, the string belongs to
  // the caller, which is why it is freed below; SysFreeString accepts null.
  if (SUCCEEDED(object->QueryInterface(IPerPropertyBrowsing::Iid(), browsing.ReceiveVoid())))
    browsing->GetDisplayString(dispid, &text);
  std::string shown = com::Utf8FromBstr(text);
  SysFreeString(text);
  return shown;
}

bool CqzDialogImpl::LoadRadioGroup(int firstId, DISPID dispid, IUnknown* object) {
  if (m_hWnd == nullptr) return true;
  if (object == nullptr) return false;
  CQZProperty* record = pageProperties_.Find(dispid);
  if (record == nullptr) return true;
  MapControl(firstId, record);
  BSTR text = com::BstrFromUtf8(DisplayStringOf(object, dispid));
  int index = record->IndexOfPredefinedString(text);
  SysFreeString(text);
  // The first button of a boolean's group means true.
  if (record->Kind() == PropertyKindBool) index = index == 0 ? 1 : 0;
  HWND first = GetDlgItem(m_hWnd, firstId);
  HWND button = first;
  int position = 0;
  // GetNextDlgGroupItem wraps round at the group's end, so meeting first again ends the walk after
  // each button was set once. The WS_GROUP styles in the template decide where the group ends.
  do {
    SendMessage(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED, 0);
    button = GetNextDlgGroupItem(m_hWnd, button, false);
    ++position;
  } while (button && button != first);
  return true;
}

bool CqzDialogImpl::ApplyRadioGroup(int firstId) {
  CQZProperty* record = BoundRecord(firstId);
  if (record == nullptr) return false;
  VARIANT value;
  VariantInit(&value);
  VariantCopy(&value, &record->Value());
  HWND first = GetDlgItem(m_hWnd, firstId);
  const auto checked = [](HWND button) { return SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED; };
  if (record->ValueType() == VT_BOOL) {
    value.vt = VT_BOOL;
    value.boolVal = checked(first) ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (record->ValueType() == VT_I4) {
    HWND button = first;
    LONG position = 0;
    while (!checked(button)) {
      button = GetNextDlgGroupItem(m_hWnd, button, false);
      ++position;
      // Back at the first button with none checked, there is no position to store. With the third
      // button checked the loop stops at position 2.
      if (button == nullptr || button == first) return VariantClear(&value), false;
    }
    VariantClear(&value);
    value.vt = VT_I4;
    value.lVal = position;
  } else {
    VariantClear(&value);
    return false;
  }
  const bool stored = StoreBound(record, value);
  VariantClear(&value);
  return stored;
}

bool CqzDialogImpl::LoadRadioText(int firstId, DISPID dispid, IUnknown* object) {
  if (m_hWnd == nullptr) return true;
  if (object == nullptr) return false;
  CQZProperty* record = pageProperties_.Find(dispid);
  if (record == nullptr) return true;
  MapControl(firstId, record);
  const std::string shown = DisplayStringOf(object, dispid);
  if (record->Kind() == PropertyKindBool) return false;
  HWND first = GetDlgItem(m_hWnd, firstId);
  HWND button = first;
  do {
    SendMessage(button, BM_SETCHECK, GetWindowText(button).substr(0, 255) == shown ? BST_CHECKED : BST_UNCHECKED, 0);
    button = GetNextDlgGroupItem(m_hWnd, button, false);
  } while (button && button != first);
  return true;
}

bool CqzDialogImpl::ApplyRadioText(int firstId) {
  CQZProperty* record = BoundRecord(firstId);
  if (record == nullptr || record->ValueType() != VT_I4) return false;
  HWND first = GetDlgItem(m_hWnd, firstId);
  HWND button = first;
  while (SendMessage(button, BM_GETCHECK, 0, 0) != BST_CHECKED) {
    button = GetNextDlgGroupItem(m_hWnd, button, false);
    if (button == nullptr || button == first) return false;
  }
  BSTR caption = com::BstrFromUtf8(GetWindowText(button).substr(0, 255));
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  // The value is the caption's index among the predefined strings, not the button's position, so
  // the buttons may stand in another order.
  value.lVal = record->IndexOfPredefinedString(caption);
  SysFreeString(caption);
  return StoreBound(record, value);
}

bool CqzDialogImpl::FillComboFromProperty(int controlId, DISPID dispid, IUnknown* object, bool* found) {
  CQZProperty* record = pageProperties_.Find(dispid);
  if (m_hWnd == nullptr || object == nullptr || record == nullptr) return false;
  if (found) *found = false;
  MapControl(controlId, record);
  const std::string shown = DisplayStringOf(object, dispid);
  HWND combo = GetDlgItem(m_hWnd, controlId);
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  const CALPOLESTR& strings = record->PredefinedStrings();
  for (ULONG i = 0; i < strings.cElems; ++i) {
    const std::string text = com::Utf8FromUtf16(strings.pElems[i]);
    const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (text == shown) {
      SendMessage(combo, CB_SETCURSEL, WPARAM(at), 0);
      if (found) *found = true;
    }
  }
  return true;
}

bool CqzDialogImpl::ApplyComboBox(int controlId) {
  CQZProperty* record = BoundRecord(controlId);
  if (record == nullptr) return false;
  HWND combo = GetDlgItem(m_hWnd, controlId);
  const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return false;
  std::string text;
  SendMessage(combo, CB_GETLBTEXT, WPARAM(selected), reinterpret_cast<LPARAM>(&text));
  const VARTYPE type = record->ValueType();
  VARIANT value;
  VariantInit(&value);
  if (type == VT_I4) {
    // A long is the entry's index.
    value.vt = VT_I4;
    // This matches the predefined strings only if the box keeps the order in which
    // FillComboFromProperty added them.
    value.lVal = LONG(selected);
  } else if (type == VT_I2 || type == VT_BSTR) {
    // An entry may carry the text it stands for (a name shown in place of a character).
    const LRESULT data = type == VT_BSTR ? SendMessage(combo, CB_GETITEMDATA, WPARAM(selected), 0) : 0;
    // Item data of 0 means that the entry's own text is the value. Otherwise it is the address of
    // a zero-terminated string that must still be alive here.
    if (data != 0) text = reinterpret_cast<const char*>(data);
    ValueOfText(type, text, value);
  } else {
    return false;
  }
  StoreBound(record, value);
  VariantClear(&value);
  return true;
}

void CqzDialogImpl::SetDependents(int checkId, std::vector<int> dependents) {
  dependents_[checkId] = std::move(dependents);
}

void CqzDialogImpl::EnableDependents(int checkId) {
  const auto found = dependents_.find(checkId);
  if (found == dependents_.end() || m_hWnd == nullptr) return;
  HWND check = GetDlgItem(m_hWnd, checkId);
  // A checked box that is itself disabled counts as off, so its dependents are greyed too.
  const bool on = SendMessage(check, BM_GETCHECK, 0, 0) == BST_CHECKED && IsWindowEnabled(check);
  for (int id : found->second) {
    HWND dependent = GetDlgItem(m_hWnd, id);
    if (dependent == nullptr) continue;
    EnableWindow(dependent, on);
    // One level further: a dependent check box's own dependents.
    const auto nested = dependents_.find(id);
    if (nested == dependents_.end()) continue;
    // With the outer box off, the inner controls go off even if the nested box is still checked.
    // Dependents of those inner controls are not followed.
    const bool nestedOn = on && SendMessage(dependent, BM_GETCHECK, 0, 0) != 0;
    for (int inner : nested->second)
      if (HWND control = GetDlgItem(m_hWnd, inner)) EnableWindow(control, nestedOn);
  }
}

// The lists and the map are emptied together because controlMap_ holds pointers to records found
// in pageProperties_.
void CqzDialogImpl::ClearControls() {
  pageProperties_.Clear();
  immediateProperties_.Clear();
  dependents_.clear();
  controlMap_.clear();
}

namespace {

void PutRedrawing(IDispatch* object, bool enabled) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BOOL;
  value.boolVal = enabled ? VARIANT_TRUE : VARIANT_FALSE;
  PutDispatchProperty(object, kDispidRedrawingEnabled, value);
}

// A control that cannot say is taken as drawing.
bool IsRedrawing(IDispatch* object) {
  VARIANT value;
  VariantInit(&value);
  const bool off = SUCCEEDED(GetDispatchProperty(object, kDispidRedrawingEnabled, &value)) && value.vt == VT_BOOL &&
                   value.boolVal == VARIANT_FALSE;
  VariantClear(&value);
  return !off;
}

}  // namespace

// The old state is read before redrawing is switched off, and the destructor switches it on again
// only if it was on. Nested guards on one object thus leave it off until the outermost ends.
CqzRedrawingOff::CqzRedrawingOff(IDispatch* object) : object_(object), wasOn_(IsRedrawing(object)) {
  PutRedrawing(object_, false);
}

CqzRedrawingOff::~CqzRedrawingOff() {
  if (wasOn_) PutRedrawing(object_, true);
}
