// signalarrangement.cpp - the arrange-signals dialog's lists: moves between them, order and formats
#include <algorithm>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "resultviews/arrangesignals.h"
#include "resultviews/waveformdisplay.h"

// Edits working copies of the display's signal order and formats; the display itself changes only
// when Apply writes them back. Signals are numbered from 1, so a signal's format sits at its
// number minus 1, whichever list it is in. The constructor offers as available, in ascending
// order, the signals not already displayed. The moves shift one number between or within the lists
// and carry the current rows along, and the format methods act on the current displayed row.
SignalArrangement::SignalArrangement(waveform_display& display) : mDisplay(display) {
  const short n = display.get_num_sig();
  mDisplayed.assign(display.get_viz_signals(), display.get_viz_signals() + display.get_num_viz_sig());
  for (short i = 1; i <= n; ++i) {
    if (std::find(mDisplayed.begin(), mDisplayed.end(), i) == mDisplayed.end()) mAvailable.push_back(i);
    mFormats.push_back(display.get_sig_fmt(i));
  }
}

void SignalArrangement::MoveIn() {
  if (!Valid(mAvailable, mAvailCur)) return;
  const short v = mAvailable[std::size_t(mAvailCur)];
  // Below the focused displayed row, else at the end.
  const int target = mDispFocus && Valid(mDisplayed, mDispCur) ? mDispCur + 1 : int(mDisplayed.size());
  // With displayed 4, 7, 9 and the focus on row 0, signal 5 goes in at index 1, giving 4, 5, 7, 9.
  // It becomes the current row, so repeated moves keep their order.
  mDisplayed.insert(mDisplayed.begin() + target, v);
  mDispCur = target;
  mDispFocus = true;
  mAvailable.erase(mAvailable.begin() + mAvailCur);
  // The index stays put and so names the next signal; after the last row went it steps back one,
  // and an empty list gives -1.
  mAvailCur = mAvailable.empty() ? -1 : std::min(int(mAvailable.size()) - 1, mAvailCur);
}

void SignalArrangement::MoveOut() {
  if (!Valid(mDisplayed, mDispCur)) return;
  const short v = mDisplayed[std::size_t(mDispCur)];
  // The available list stays in ascending signal order.
  const auto at = std::upper_bound(mAvailable.begin(), mAvailable.end(), v);
  mAvailCur = int(at - mAvailable.begin());
  mAvailable.insert(at, v);
  mDisplayed.erase(mDisplayed.begin() + mDispCur);
  mDispCur = mDisplayed.empty() ? -1 : std::min(int(mDisplayed.size()) - 1, mDispCur);
}

void SignalArrangement::MoveUp() {
  if (mDispCur < 1) return;
  std::swap(mDisplayed[std::size_t(mDispCur)], mDisplayed[std::size_t(mDispCur - 1)]);
  --mDispCur;
}

void SignalArrangement::MoveDown() {
  if (!Valid(mDisplayed, mDispCur) || mDispCur + 1 >= int(mDisplayed.size())) return;
  std::swap(mDisplayed[std::size_t(mDispCur)], mDisplayed[std::size_t(mDispCur + 1)]);
  ++mDispCur;
}

void SignalArrangement::ChooseFormat(const char* label) {
  if (!Valid(mDisplayed, mDispCur)) return;
  const short v = mDisplayed[std::size_t(mDispCur)];
  // Any label other than "Decimal", a null one included, selects hexadecimal.
  mFormats[std::size_t(v - 1)] = label && std::strcmp(label, "Decimal") == 0 ? dig_sig_fmt_dec : dig_sig_fmt_hex;
}

int SignalArrangement::FormatChoice() const {
  if (!Valid(mDisplayed, mDispCur)) return -1;
  switch (mFormats[std::size_t(mDisplayed[std::size_t(mDispCur)] - 1)]) {
    case dig_sig_fmt_dec: return 0;
    case dig_sig_fmt_hex: return 1;
    default: return -1;
  }
}

int SignalArrangement::Apply(ConditionList& conditions) {
  for (short i = 1; i <= short(mFormats.size()); ++i) mDisplay.set_sig_fmt(i, mFormats[std::size_t(i - 1)]);
  // The formats of all signals go first, hidden ones too; then the order, the area size and the
  // redraw follow.
  mDisplay.set_viz_signals(mDisplayed.data(), short(mDisplayed.size()));
  mDisplay.set_sarea_size(false);
  return mDisplay.data_changed(conditions);
}
