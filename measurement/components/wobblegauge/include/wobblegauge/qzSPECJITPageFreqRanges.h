// qzSPECJITPageFreqRanges.h - the View page's working copy of the control's eight frequency
// ranges: loaded once, captioned on their check boxes, switched on and off, edited one at a time
// in the frequency range dialog and written back on apply
//   ranges.Load(*control, report);  ranges.UpdateLabels(page);  ranges.CheckEnabled(page);
//   if (ranges.Edit(key, nullptr)) ranges.UpdateLabels(page);
//   ranges.Apply(*control, report);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "com/comtypes.h"
#include "winlite/types.h"
#include "wobblegauge/qzSPECJITDataFormatter.h"

struct IqzMeasureSpectralJitter;

// One range as the page edits it; all values in Hz.
struct CqzPageFreqRange {
  CqzSPECJITDataFormatter mid{0.0, CqzSPECJITDataFormatter::Frequency};
  CqzSPECJITDataFormatter bandwidth{0.0, CqzSPECJITDataFormatter::Frequency};
  CqzSPECJITDataFormatter minimum{0.0, CqzSPECJITDataFormatter::Frequency};
  CqzSPECJITDataFormatter maximum{0.0, CqzSPECJITDataFormatter::Frequency};
  std::int32_t rangeType = 0;
  std::int32_t powerType = 0;
  double precision = 0;
  // The range data are to be written on apply.
  bool changed = false;
  bool enabled = false;

  // "1   10 MHz +/- 2 MHz, Total" or "2   1 MHz - 2.5 MHz, Peak".
  std::string Caption(int key) const;
};

class CqzSPECJITPageFreqRanges {
 public:
  static constexpr int kCount = 8;
  // Key k (1..8) is range k-1 of the control, check box kCheckIds[k-1] and button kEditIds[k-1].
  static constexpr std::array<int, kCount> kCheckIds = {337, 338, 339, 340, 341, 342, 343, 344};
  static constexpr std::array<int, kCount> kEditIds = {334, 336, 346, 348, 352, 354, 356, 358};
  // Takes the result of each call with its DISPID and label, and throws on a failure.
  using Reporter = std::function<void(HRESULT result, DISPID dispid, const std::string& label)>;

  CqzSPECJITPageFreqRanges();

  // The key of a check box or Edit button; 0 for another control.
  static int KeyOfCheck(int id);
  static int KeyOfEdit(int id);

  // Every range, its switch and the frequency precision from the control, in key order; the
  // changed flags stay as they are.
  void Load(IqzMeasureSpectralJitter& control, const Reporter& report);
  // Checks the boxes of the switched-on ranges; the others are left as they are.
  void CheckEnabled(winlite::HWND page) const;
  void UpdateLabels(winlite::HWND page) const;
  void SetEnabled(int key, bool enabled);
  // Runs the frequency range dialog modally over owner on a copy of the entry and takes the copy
  // back; true when the entry holds a change to write. A change made in an earlier opening stays
  // marked when this one is cancelled.
  bool Edit(int key, winlite::HWND owner);
  // Every switch, and the data of the changed ranges (their flags cleared), in key order.
  void Apply(IqzMeasureSpectralJitter& control, const Reporter& report);

  CqzPageFreqRange& Entry(int key) { return entries_.at(key); }

 private:
  std::map<int, CqzPageFreqRange> entries_;
};
