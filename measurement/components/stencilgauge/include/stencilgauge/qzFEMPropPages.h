// qzFEMPropPages.h - the fast eye-mask control's own pages: Parameters (the run limits and the
// mask in its point table), View (the errors analysed, the grid's timing unit and decimals and,
// for optical measurements, the power unit); the class ids of the six pages of the control
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzComponentPage.h"
#include "qzframework/pages/qzComponentStockPages.h"
#include "qzframework/pages/qzMeasBasePropPageThreshold.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"
#include "stencilgauge/qzFEMParamDataGrid.h"

namespace fempage {
inline constexpr CLSID kSystemClsid = {0xF64AC1E6, 0x0019, 0x4BA1, {0xB1, 0xAB, 0xA5, 0x50, 0x99, 0x3D, 0x88, 0x03}};
inline constexpr CLSID kOutputsClsid = {0x98BD0116, 0x317C, 0x425E, {0x9B, 0x7E, 0x7D, 0xDC, 0xE6, 0x26, 0x9D, 0x4A}};
inline constexpr CLSID kParametersClsid = {0x0D10C799, 0xB198, 0x4AA3, {0xAA, 0x71, 0xC0, 0x24, 0x15, 0xC3, 0x2C, 0x8F}};
inline constexpr CLSID kPassFailClsid = {0xAEEB56DF, 0xE185, 0x429F, {0xB1, 0x83, 0xC5, 0x1D, 0xDF, 0x63, 0xC1, 0x3F}};
inline constexpr CLSID kViewClsid = {0x89C7A6B1, 0xB927, 0x4C2E, {0xAB, 0x10, 0xD5, 0x1C, 0xF1, 0xE0, 0xDE, 0xEE}};
inline constexpr CLSID kConnectClsid = {0x8F03F162, 0x6615, 0x4E3B, {0x9E, 0x7A, 0x10, 0x9D, 0xF6, 0xE1, 0xDB, 0xF7}};
constexpr const char* kSystemProgId = "Rodizer.FastEyeMaskPropPageSystem.1";
constexpr const char* kOutputsProgId = "qzMeasure.FastEyeMaskPropPageOutputs.1";
constexpr const char* kParametersProgId = "qzMeasure.FastEyeMaskPropPageParameters.1";
constexpr const char* kPassFailProgId = "qzMeasure.FastEyeMaskPropPagePassFail.1";
constexpr const char* kViewProgId = "qzMeasure.FastEyeMaskPropPageView.1";
constexpr const char* kConnectProgId = "qzMeasure.FastEyeMaskPropPageConnect.1";
// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u"Fast Eye Mask", u"stencilgauge.hlp", 460753,
    {&kSystemClsid, &kOutputsClsid, &kParametersClsid, &kPassFailClsid, &kViewClsid, &kConnectClsid},
    {{{420, 330}, {420, 330}, {420, 330}, {420, 330}, {420, 330}, {420, 330}}}};
}  // namespace fempage

// The framework's pages under the component's identities.
using CqzFastEyeMaskPropPageSystem = QzStockPages<fempage::kPages>::System;
using CqzFastEyeMaskPropPagePorts = QzStockPages<fempage::kPages>::Ports;
using CqzFastEyeMaskPropPageConnect = QzStockPages<fempage::kPages>::Connect;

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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  // The power-unit row only for optical measurements, then every control from the first object.
  void UpdateControls(DISPID dispid) override;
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
  const winlite::DialogTemplate& DialogResource() const override;
  winlite::LRESULT OnInitDialog() override;
  bool ProcessPageMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                          winlite::LRESULT& result) override;
  void GetPageDispIds(std::vector<DISPID>& dispids) override;
  // The power-unit row only for optical measurements, then the controls and the table from the
  // first object; nothing while the page writes.
  void UpdateControls(DISPID dispid) override;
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
