// qzFreqRangeDlg.h - the "Frequency Range Definition" dialog: one frequency range entered by mid
// frequency and bandwidth or by its edges, with the other pair kept in step, and whether its
// power is the peak or the total
#pragma once

#include <array>
#include <cstdint>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "wobblegauge/qzSPECJITDataFormatter.h"

// Made with a copy of a range's data, run modally, then read back: OK leaves what the user
// entered, Cancel the data as it was at opening.
//   CqzFreqRangeDlg dialog(nullptr, mid, bandwidth, minimum, maximum, FRT_MinMax, FRP_PeakPower, precision);
//   dialog.DoModal();
//   if (dialog.Changed()) Store(dialog.Minimum().GetValue(), dialog.Maximum().GetValue());
class CqzFreqRangeDlg : public CqzDialogImpl {
 public:
  static constexpr int kDialogId = 220;
  static constexpr int kMidBandwidthRadio = 324;
  static constexpr int kMinMaxRadio = 325;
  static constexpr int kMidEdit = 326;
  static constexpr int kBandwidthEdit = 327;
  static constexpr int kMinEdit = 328;
  static constexpr int kMaxEdit = 329;
  static constexpr int kPeakPowerRadio = 330;
  static constexpr int kTotalPowerRadio = 331;

  CqzFreqRangeDlg(winlite::HWND parent, const CqzSPECJITDataFormatter& mid, const CqzSPECJITDataFormatter& bandwidth,
                  const CqzSPECJITDataFormatter& minimum, const CqzSPECJITDataFormatter& maximum,
                  std::int32_t rangeType, std::int32_t powerType, double frequencyPrecision);

  // Runs the dialog over the parent given at construction: IDOK or IDCANCEL.
  std::intptr_t DoModal();
  bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                            winlite::LRESULT& result) override;

  const CqzSPECJITDataFormatter& Mid() const { return data_.values[kMid]; }
  const CqzSPECJITDataFormatter& Bandwidth() const { return data_.values[kBandwidth]; }
  const CqzSPECJITDataFormatter& Minimum() const { return data_.values[kMinimum]; }
  const CqzSPECJITDataFormatter& Maximum() const { return data_.values[kMaximum]; }
  std::int32_t RangeType() const { return data_.rangeType; }
  std::int32_t PowerType() const { return data_.powerType; }
  // Kept and handed back, never used here.
  double FrequencyPrecision() const { return data_.precision; }
  // Set by any radio click or value change, cleared again by Cancel.
  bool Changed() const { return data_.changed; }

 protected:
  const winlite::DialogTemplate& DialogResource() const override;

 private:
  enum Value { kMid, kBandwidth, kMinimum, kMaximum, kValueCount };
  struct RangeData {
    std::array<CqzSPECJITDataFormatter, kValueCount> values;
    std::int32_t rangeType;
    std::int32_t powerType;
    double precision;
    bool changed;
  };

  void OnInitDialog();
  void OnCommand(int id);
  void OnOk();
  void ShowRangeType();
  // The pair the active range type does not edit, computed from the active one.
  void RecomputeDependentPair();
  void ShowValue(Value which, double value);
  winlite::LRESULT OnEditMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  bool IsCancelling() const;

  winlite::HWND parent_;
  RangeData data_;
  RangeData atOpening_;
  std::array<CqzEngEdit, kValueCount> edits_;
  bool validationEnabled_ = true;
};
