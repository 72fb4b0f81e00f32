// pagefreqranges.cpp - the View page's eight frequency ranges: read from the control, captioned,
// edited in the frequency range dialog and written back
#include <algorithm>

#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzFreqRangeDlg.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzSPECJITPageFreqRanges.h"

using namespace winlite;

namespace {

// Used for the captions only; the precision kept in each entry goes to the dialog.
constexpr int kCaptionPrecision = 1;

// Turns a control id into its one-based key, the id in third place giving 3. Zero means the id is
// not in the array, so callers can test the result directly.
int KeyOf(const std::array<int, CqzSPECJITPageFreqRanges::kCount>& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? 0 : int(found - ids.begin()) + 1;
}

// Sets the kind together with the value, so the formatter treats the number as a frequency when a
// caption is made.
void SetFrequency(CqzSPECJITDataFormatter& target, double hertz) {
  target.SetValueOfKind(hertz, CqzSPECJITDataFormatter::Frequency);
}

}  // namespace

// A range of any type other than FRT_MinMax is shown by mid and bandwidth, and any power type
// other than FRP_PeakPower reads as Total.
std::string CqzPageFreqRange::Caption(int key) const {
  const auto text = [](const CqzSPECJITDataFormatter& value) {
    return value.FormatSignificant(kCaptionPrecision, true);
  };
  std::string caption = std::to_string(key) + "   ";
  caption += rangeType == FRT_MinMax ? text(minimum) + " - " + text(maximum) : text(mid) + " +/- " + text(bandwidth);
  return caption + (powerType == FRP_PeakPower ? ", Peak" : ", Total");
}

// Every key from 1 to kCount exists from the start, which the at() calls in SetEnabled and Edit
// depend on.
CqzSPECJITPageFreqRanges::CqzSPECJITPageFreqRanges() {
  for (int key = 1; key <= kCount; ++key) entries_.emplace(key, CqzPageFreqRange{});
}

int CqzSPECJITPageFreqRanges::KeyOfCheck(int id) { return KeyOf(kCheckIds, id); }
int CqzSPECJITPageFreqRanges::KeyOfEdit(int id) { return KeyOf(kEditIds, id); }

// Fills each entry from the control and reports each call's result. The locals start with
// defaults, so a range whose reads fail without setting them ends up disabled, as a mid and
// bandwidth pair of zeros.
void CqzSPECJITPageFreqRanges::Load(IqzMeasureSpectralJitter& control, const Reporter& report) {
  for (auto& [key, entry] : entries_) {
    // Keys count from 1 for the user, the control's indices from 0: key 8 is index 7.
    const SHORT index = SHORT(key - 1);
    VARIANT_BOOL enabled = VARIANT_FALSE;
    report(control.GetFreqRangeEnable(index, &enabled), sjdispid::kGetFreqRangeEnable, "GetFreqRangeEnable");
    FreqRangeTypeEnums type = FRT_MidBandwidth;
    FreqRangePowerEnums power = FRP_TotalPower;
    double first = 0, second = 0;
    report(control.GetFreqRange(index, &type, &power, &first, &second), sjdispid::kGetFreqRange, "GetFreqRange");
    // This call takes no range index; the value is kept in each entry because the dialog is opened
    // with one entry's data.
    double precision = 0;
    report(control.GetMeasFreqPrecision(&precision), sjdispid::kGetMeasFreqPrecision, "GetMeasFreqPrecision");
    // The control gives one pair of numbers whose meaning depends on the type. The other pair is
    // derived, so the dialog has both: 100 to 300 becomes mid 200 with bandwidth 200.
    if (type == FRT_MinMax) {
      SetFrequency(entry.minimum, first);
      SetFrequency(entry.maximum, second);
      SetFrequency(entry.mid, first + (second - first) / 2);
      SetFrequency(entry.bandwidth, second - first);
    } else {
      // The reverse derivation takes half the bandwidth to each side: mid 200 with bandwidth 200
      // gives 100 to 300.
      SetFrequency(entry.mid, first);
      SetFrequency(entry.bandwidth, second);
      SetFrequency(entry.minimum, first - second / 2);
      SetFrequency(entry.maximum, first + second / 2);
    }
    entry.rangeType = type;
    entry.powerType = power;
    entry.precision = precision;
    entry.enabled = enabled != VARIANT_FALSE;
  }
}

// Sets checks but does not clear any, so it relies on boxes that start unchecked, as they do in a
// newly created dialog.
void CqzSPECJITPageFreqRanges::CheckEnabled(HWND page) const {
  for (const auto& [key, entry] : entries_)
    if (entry.enabled) SendMessage(GetDlgItem(page, kCheckIds[std::size_t(key - 1)]), BM_SETCHECK, BST_CHECKED, 0);
}

void CqzSPECJITPageFreqRanges::UpdateLabels(HWND page) const {
  for (const auto& [key, entry] : entries_)
    SetWindowText(GetDlgItem(page, kCheckIds[std::size_t(key - 1)]), entry.Caption(key));
}

// Leaves the changed flag alone, because Apply writes the enable state of every range anyway. A
// key outside 1 to kCount makes at() throw.
void CqzSPECJITPageFreqRanges::SetEnabled(int key, bool enabled) { entries_.at(key).enabled = enabled; }

// Opens the dialog on a range and copies its values back whichever way it was closed. The result
// tells whether the range has anything unwritten, so it can be true after a Cancel when an earlier
// opening made a change.
bool CqzSPECJITPageFreqRanges::Edit(int key, HWND owner) {
  CqzPageFreqRange& entry = entries_.at(key);
  CqzFreqRangeDlg dialog(owner, entry.mid, entry.bandwidth, entry.minimum, entry.maximum, entry.rangeType,
                         entry.powerType, entry.precision);
  dialog.DoModal();
  entry.mid = dialog.Mid();
  entry.bandwidth = dialog.Bandwidth();
  entry.minimum = dialog.Minimum();
  entry.maximum = dialog.Maximum();
  entry.rangeType = dialog.RangeType();
  entry.powerType = dialog.PowerType();
  entry.precision = dialog.FrequencyPrecision();
  // The dialog clears its own flag on Cancel; a change of an earlier opening is still unwritten.
  entry.changed = entry.changed || dialog.Changed();
  return entry.changed;
}

// Sends the enable state of every range, but the range itself only where the dialog changed it.
void CqzSPECJITPageFreqRanges::Apply(IqzMeasureSpectralJitter& control, const Reporter& report) {
  for (auto& [key, entry] : entries_) {
    const SHORT index = SHORT(key - 1);
    report(control.SetFreqRangeEnable(index, entry.enabled ? VARIANT_TRUE : VARIANT_FALSE),
           sjdispid::kSetFreqRangeEnable, "SetFreqRangeEnable");
    if (!entry.changed) continue;
    const auto power = FreqRangePowerEnums(entry.powerType);
    // Only the pair belonging to the type is sent; the derived pair stays on the page.
    if (entry.rangeType == FRT_MinMax)
      report(control.SetFreqRange(index, FRT_MinMax, power, entry.minimum.GetValue(), entry.maximum.GetValue()),
             sjdispid::kSetFreqRange, "SetFreqRange");
    else if (entry.rangeType == FRT_MidBandwidth)
      report(control.SetFreqRange(index, FRT_MidBandwidth, power, entry.mid.GetValue(), entry.bandwidth.GetValue()),
             sjdispid::kSetFreqRange, "SetFreqRange");
    // The entry now counts as written: later calls send only its enable state until the dialog
    // changes it again.
    entry.changed = false;
  }
}
