// qzTavMeasEditBaseImpl.h - the clipboard support object: cut, copy, paste and delete through
// every registered clipboard handler of the control
#pragma once

#include <set>

#include "com/variant.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

// A view or object of the control that takes part in clipboard operations.
class IqzTavMeasEditClipboard {
 public:
  virtual ~IqzTavMeasEditClipboard() = default;
  virtual bool IsCopyAvailable() = 0;
  // Adds the handler's formats to the open-able clipboard; empty first when told.
  virtual HRESULT Copy(bool emptyFirst) = 0;
  virtual bool IsPasteAvailable() = 0;
  virtual HRESULT Paste(bool emptyFirst) = 0;
  virtual bool IsDeleteAvailable() = 0;
  virtual HRESULT Delete(bool selectionOnly) = 0;
};

// Handlers are visited in the order of their addresses; they are not owned.
class CqzTavMeasEditBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  HRESULT CutToClipboard(VARIANT_BOOL emptyFirst);
  HRESULT IsCutAvailable(VARIANT_BOOL* available);
  HRESULT CopyToClipboard(VARIANT_BOOL emptyFirst);
  HRESULT IsCopyAvailable(VARIANT_BOOL* available);
  HRESULT PasteFromClipboard(VARIANT_BOOL emptyFirst);
  HRESULT IsPasteAvailable(VARIANT_BOOL* available);
  HRESULT EditDelete(VARIANT_BOOL selection);
  HRESULT IsEditDeleteAvailable(VARIANT_BOOL* available);

  // True when inserted (false when already there or on any failure).
  bool AddClipboardHandler(IqzTavMeasEditClipboard* handler);
  // True when found and removed.
  bool RemoveClipboardHandler(IqzTavMeasEditClipboard* handler);

 private:
  HRESULT Fail(const char* text);
  // Opens the clipboard without an owner, empties it when told, closes it.
  bool PrepareClipboard(bool emptyFirst);
  VARIANT_BOOL AnyHandler(bool (IqzTavMeasEditClipboard::*query)());
  // Asks every handler that can to act (with false); stops at a failure, E_FAIL when one throws;
  // else the last answer (S_OK when none acted).
  HRESULT EachCapable(bool (IqzTavMeasEditClipboard::*can)(), HRESULT (IqzTavMeasEditClipboard::*act)(bool));
  // S_OK with whether any handler answers the query; E_POINTER for a null output.
  HRESULT Answer(VARIANT_BOOL* available, bool (IqzTavMeasEditClipboard::*query)());

  std::set<IqzTavMeasEditClipboard*> handlers_;
};
