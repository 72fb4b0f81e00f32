// measureviewclipboard.cpp - the Edit menu's commands on the hosted control
#include "com/comtypes.h"
#include "com/variant.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzframework/qzTavMeasureBase.h"

namespace {

// Whether the control answers that the edit it is asked about is available.
template <typename Query>
bool ControlAllows(ITavMeasureBase* control, Query query) {
  VARIANT_BOOL available = VARIANT_FALSE;
  // A missing control, a failed query and a plain no all count as not available.
  return control && SUCCEEDED((control->*query)(&available)) && available != VARIANT_FALSE;
}

}  // namespace

// Only a run blocks the command here; Copy itself asks the control.
bool CqzMeasureView::CanCopy() { return !m_busy.Value(); }

bool CqzMeasureView::Copy() {
  if (ControlAllows(m_control, &ITavMeasureBase::IsCopyAvailable)) m_control->CopyToClipboard(VARIANT_FALSE);
  return true;
}

bool CqzMeasureView::CanPaste() { return !m_busy.Value() && ControlAllows(m_control, &ITavMeasureBase::IsPasteAvailable); }

bool CqzMeasureView::Paste() {
  // Nothing to paste counts as handled; only a paste that was tried and failed returns false.
  if (!ControlAllows(m_control, &ITavMeasureBase::IsPasteAvailable)) return true;
  return SUCCEEDED(m_control->PasteFromClipboard(VARIANT_FALSE));
}

bool CqzMeasureView::CanDelete() {
  return !m_busy.Value() && ControlAllows(m_control, &ITavMeasureBase::IsEditDeleteAvailable);
}

bool CqzMeasureView::Delete() {
  if (!ControlAllows(m_control, &ITavMeasureBase::IsEditDeleteAvailable)) return true;
  // Stricter than Paste: any code but S_OK, even a success code such as S_FALSE, returns false.
  return m_control->EditDelete(VARIANT_TRUE) == S_OK;
}
