// capplysheet.h - a property sheet with an Apply button that the pages' changes enable
#pragma once

#include "mfclite/cpropertysheet.h"

namespace mfclite {

// The sheet's buttons are OK, Cancel and Apply, Apply disabled until a page reports a change
// with SetModified(true). Apply leaves the active page's fields in its members (staying when a
// field fails) and calls OnApply; Apply is disabled again unless OnApply answers false.
//   class Sheet : public CApplySheet { bool OnApply() override { ...store...; return true; } };
class CApplySheet : public CPropertySheet {
public:
  static constexpr int ID_APPLY_NOW = 0x3010;
  using CPropertySheet::CPropertySheet;
  bool OnInitDialog() override;
  void SetModified(bool modified);
  bool IsModified() const { return modified_; }

protected:
  // The changes are stored: true, or false to keep Apply enabled.
  virtual bool OnApply() { return true; }

private:
  void ApplyNow();
  bool modified_ = false;
};

}  // namespace mfclite
