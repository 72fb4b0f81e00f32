// qzFEMPropPages.h - the fast eye-mask control's own pages: Parameters (the run limits and the
// mask in its point table), View (the errors analysed, the grid's timing unit and decimals and,
// for optical measurements, the power unit); the class ids of the six pages of the control
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzMeasBasePropPageThreshold.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "stencilgauge/qzFEMPageSet.h"
#include "stencilgauge/qzFEMParamDataGrid.h"

// The BER threshold's use (10) and value (11).
class CqzFastEyeMaskPropPagePassFail
    : public CqzComponentPage<CqzFastEyeMaskPropPagePassFail, CqzMeasBasePropPageThreshold_t, fempage::kPages,
                              QzPage::PassFail> {
 public:
  CqzFastEyeMaskPropPagePassFail();
};

class CqzFastEyeMaskPropPageView
    : public CqzComponentPage<CqzFastEyeMaskPropPageView, CqzTavMeasurePropPageBase, fempage::kPages, QzPage::View> {
 public:
  static constexpr int kAllErrorsId = 211, kErrorsIf0sId = 224, kErrorsIf1sId = 225, kPowerLabelId = 213,
                       kWattsId = 218, kDbmId = 219, kUnitIntervalId = 226, kSecondsId = 227, kGridGroupId = 1001,
                       kPrecisionId = 235;
  // How far the grid group's controls move when the power-unit row shows or hides.
  static constexpr int kPowerRowHeight = 18;

  CqzFastEyeMaskPropPageView();
  // UpdateControls shows the power-unit row only for optical measurements, then every control
  // from the first object.
  QZ_PAGE_OWN_MEMBERS;
};

class CqzFastEyeMaskPropPageParameters
    : public CqzComponentPage<CqzFastEyeMaskPropPageParameters, CqzTavMeasurePropPageBase, fempage::kPages,
                              QzPage::Parameters> {
 public:
  static constexpr int kComparedBitsId = 208, kMaxErrorId = 209, kPointsId = 210, kUseMaxErrorId = 217,
                       kUnitIntervalId = 226, kSecondsId = 227, kAbsoluteId = 1002, kOffsetId = 1000,
                       kPercentageId = 1001, kPowerLabelId = 213, kWattsId = 218, kDbmId = 219, kGroupId = 1003,
                       kTableId = 245;
  static constexpr int kPowerRowHeight = 18;

  CqzFastEyeMaskPropPageParameters();
  // UpdateControls shows the power-unit row only for optical measurements, then the controls and
  // the table from the first object; nothing while the page writes.
  QZ_PAGE_OWN_MEMBERS;
  QZ_PAGE_COMMAND_MEMBERS;
  // More than 32 valid points is refused with its box; an accepted count greys the table again.
  bool RefuseEngEditValue(int controlId, const SEngEditChange& change) override;
  // The bound properties, then the table's points to every object.
  HRESULT ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) override;
  // The property kept for the page's activation; the focus goes into the mask-point table.
  HRESULT EditProperty(DISPID dispid) override;
  // The dialog's keys; a Tab out of a table editor first commits its entry (an entry the editor
  // refuses keeps the focus there).
  HRESULT TranslateAccelerator(winlite::MSG* msg) override;

  CqzFEMParamDataGrid& Table() { return table_; }

 private:
  void ChangeThresholdType(ThresholdInputEnums type);
  // Watts for absolute and offset thresholds, dBm for absolute ones, neither for percentages.
  void EnablePowerUnits();
  bool PowerUnitsShown() const;
  // The count edit raised to the column the user edits.
  void OnColumnEdit(int column);
  int ValidPoints() const;

  CqzFEMParamDataGrid table_;
  CqzEngEdit comparedBits_;
  CqzEngEdit maxError_;
  CqzEngEdit points_;
  bool busy_ = false;
};
