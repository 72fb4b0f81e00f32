// editsupport.cpp - clipboard operations of the control over its registered handlers
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/control/qzTavMeasEditBaseImpl.h"
#include "winlite/clipboard.h"

// The text is stored in the model before reporting, and the status of the report becomes the
// caller's result.
HRESULT CqzTavMeasEditBaseImpl::Fail(const char* text) {
  GetModel()->SetLastError(E_FAIL, text);
  return ReportLastError();
}

// The clipboard is opened even when it need not be emptied, so the call also tells whether it can
// be had at all. It is closed again before returning, leaving it free for handlers to open.
bool CqzTavMeasEditBaseImpl::PrepareClipboard(bool emptyFirst) {
  if (!winlite::OpenClipboard(nullptr)) return false;
  // Without emptyFirst this is true at once and the contents stay as they are.
  const bool emptied = !emptyFirst || winlite::EmptyClipboard();
  winlite::CloseClipboard();
  return emptied;
}

// The member pointer selects which question is put to the handlers. The first yes ends the search;
// with no handlers, or after an exception, the answer is no.
VARIANT_BOOL CqzTavMeasEditBaseImpl::AnyHandler(bool (IqzTavMeasEditClipboard::*query)()) {
  try {
    for (IqzTavMeasEditClipboard* handler : handlers_)
      if ((handler->*query)()) return VARIANT_TRUE;
  } catch (...) {
    // An unanswered query counts as not available.
  }
  return VARIANT_FALSE;
}

HRESULT CqzTavMeasEditBaseImpl::Answer(VARIANT_BOOL* available, bool (IqzTavMeasEditClipboard::*query)()) {
  if (available == nullptr) return E_POINTER;
  *available = AnyHandler(query);
  return S_OK;
}

HRESULT CqzTavMeasEditBaseImpl::IsCopyAvailable(VARIANT_BOOL* available) {
  return Answer(available, &IqzTavMeasEditClipboard::IsCopyAvailable);
}

HRESULT CqzTavMeasEditBaseImpl::IsPasteAvailable(VARIANT_BOOL* available) {
  return Answer(available, &IqzTavMeasEditClipboard::IsPasteAvailable);
}

HRESULT CqzTavMeasEditBaseImpl::IsEditDeleteAvailable(VARIANT_BOOL* available) {
  return Answer(available, &IqzTavMeasEditClipboard::IsDeleteAvailable);
}

HRESULT CqzTavMeasEditBaseImpl::IsCutAvailable(VARIANT_BOOL* available) {
  if (available == nullptr) return E_POINTER;
  // One handler may offer the copy and another the delete; they need not be the same one.
  const bool both = AnyHandler(&IqzTavMeasEditClipboard::IsCopyAvailable) == VARIANT_TRUE &&
                    AnyHandler(&IqzTavMeasEditClipboard::IsDeleteAvailable) == VARIANT_TRUE;
  *available = both ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Runs the action on each handler that says it can, up to the first failure. With no capable
// handler the result is S_OK; otherwise it is the status of the last one that acted.
HRESULT CqzTavMeasEditBaseImpl::EachCapable(bool (IqzTavMeasEditClipboard::*can)(),
                                            HRESULT (IqzTavMeasEditClipboard::*act)(bool)) {
  HRESULT result = S_OK;
  try {
    for (IqzTavMeasEditClipboard* handler : handlers_) {
      if ((handler->*can)()) result = (handler->*act)(false);
      if (result < 0) return result;
    }
  } catch (...) {
    // The caller sees this as a failed action and replaces it with its own error text.
    return E_FAIL;
  }
  return result;
}

HRESULT CqzTavMeasEditBaseImpl::CopyToClipboard(VARIANT_BOOL emptyFirst) {
  // Emptying comes before the handlers run, since doing it afterwards would remove what they had
  // just copied.
  if (!PrepareClipboard(emptyFirst != VARIANT_FALSE))
    return Fail("Failed to empty clipboard in CqzTavMeasEditBaseImpl::CopyToClipboard");
  const HRESULT result = EachCapable(&IqzTavMeasEditClipboard::IsCopyAvailable, &IqzTavMeasEditClipboard::Copy);
  if (result < 0) return Fail("Failed to copy to clipboard in CqzTavMeasEditBaseImpl::CopyToClipboard");
  return result;
}

HRESULT CqzTavMeasEditBaseImpl::PasteFromClipboard(VARIANT_BOOL emptyFirst) {
  // Here the handlers go first: emptying the clipboard beforehand would destroy the data to be
  // pasted. A failed paste returns before the emptying, so the contents are kept.
  const HRESULT result = EachCapable(&IqzTavMeasEditClipboard::IsPasteAvailable, &IqzTavMeasEditClipboard::Paste);
  if (result < 0) return Fail("Failed to copy to clipboard in CqzTavMeasEditBaseImpl::PasteFromClipboard");
  if (!PrepareClipboard(emptyFirst != VARIANT_FALSE))
    return Fail("Failed to empty clipboard in CqzTavMeasEditBaseImpl::PasteFromClipboard");
  return result;
}

// Unlike copy and paste, this goes on through all handlers that can delete, and only an exception
// ends it early.
HRESULT CqzTavMeasEditBaseImpl::EditDelete(VARIANT_BOOL selection) {
  try {
    for (IqzTavMeasEditClipboard* handler : handlers_)
      if (handler->IsDeleteAvailable()) handler->Delete(selection != VARIANT_FALSE);
    return S_OK;
  } catch (...) {
    return Fail("Failed to copy to clipboard in CqzTavMeasEditBaseImpl::EditDelete");
  }
}

HRESULT CqzTavMeasEditBaseImpl::CutToClipboard(VARIANT_BOOL emptyFirst) {
  const HRESULT copied = CopyToClipboard(emptyFirst);
  // The delete runs only after the copy succeeded, so a failed copy leaves the selection in place.
  if (copied < 0) return copied;
  return EditDelete(VARIANT_TRUE);
}

bool CqzTavMeasEditBaseImpl::AddClipboardHandler(IqzTavMeasEditClipboard* handler) {
  if (handler == nullptr) return false;
  try {
    // The set keeps each handler once, so a second registration returns false and changes nothing.
    // It holds bare pointers: a handler must be removed before it is destroyed.
    return handlers_.insert(handler).second;
  } catch (...) {
    return false;
  }
}

bool CqzTavMeasEditBaseImpl::RemoveClipboardHandler(IqzTavMeasEditClipboard* handler) {
  // The erase count is 0 for a handler that was not registered, which gives false.
  return handlers_.erase(handler) == 1;
}
