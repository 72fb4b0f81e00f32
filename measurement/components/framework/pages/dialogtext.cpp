// dialogtext.cpp - the dialog part's text fields: a property shown as text and a typed text taken
// back as the property's value
#include <cstdlib>

#include "com/bstr.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzProperty.h"
#include "winlite/window.h"

// Shows a property as text and turns typed text back into a value. LoadText writes the record's
// display text to the control and binds the two; ApplyEdit finds that record again, so it fails
// for a control that was never bound. ValueOfText picks the conversion by the record's type, and
// StoreBound takes the result.
bool CqzDialogImpl::LoadText(int controlId, DISPID dispid) {
  CQZProperty* record = PageProperties().Find(dispid);
  if (m_hWnd == nullptr || record == nullptr) return false;
  MapControl(controlId, record);
  winlite::SetWindowText(winlite::GetDlgItem(m_hWnd, controlId), com::Utf8FromBstr(record->DisplayText()));
  return true;
}

bool CqzDialogImpl::ApplyEdit(int controlId) {
  CQZProperty* record = BoundRecord(controlId);
  if (record == nullptr) return false;
  const std::string text = winlite::GetWindowText(winlite::GetDlgItem(m_hWnd, controlId));
  VARIANT value;
  VariantInit(&value);
  if (!ValueOfText(record->ValueType(), text, value)) return false;
  const bool stored = StoreBound(record, value);
  VariantClear(&value);
  return stored;
}

// The text is parsed from its start: "12 mm" gives 12 and text without a leading number gives 0.
// For VT_BSTR the caller owns the new string and must clear value.
bool CqzDialogImpl::ValueOfText(VARTYPE type, const std::string& text, VARIANT& value) {
  switch (type) {
    case VT_I2:
      value.vt = VT_I2;
      value.iVal = SHORT(std::atoi(text.c_str()));
      break;
    case VT_I4:
      value.vt = VT_I4;
      value.lVal = LONG(std::atol(text.c_str()));
      break;
    case VT_R4:
    case VT_R8:
      value.vt = type;
      if (value.vt == VT_R4)
        value.fltVal = float(std::atof(text.c_str()));
      else
        value.dblVal = std::atof(text.c_str());
      break;
    case VT_BSTR:
      value.vt = VT_BSTR;
      value.bstrVal = com::BstrFromUtf8(text);
      break;
    default:
      return false;
  }
  return true;
}
