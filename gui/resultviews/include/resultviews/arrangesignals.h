// arrangesignals.h - the arrange-signals dialog of the waveform window: which signals show,
// in which order, and whether a bus shows decimal or hexadecimal values
#pragma once
#include <memory>
#include <vector>

#include "oikit/ndwin.h"
#include "resultviews/digdata.h"

class NDCBox;
class NDLBox;
class waveform_display;

// The two lists of the dialog and the format choices, changed by the dialog's buttons and
// given to the display only by Apply. Rows are signal numbers (1-based); the current rows are
// indexes into the lists, -1 for none.
//   SignalArrangement arrangement(display);
//   arrangement.SelectAvailable(0);
//   arrangement.MoveIn();
//   arrangement.Apply(conditions);
class SignalArrangement {
public:
  explicit SignalArrangement(waveform_display& display);

  const std::vector<short>& Available() const { return mAvailable; }
  const std::vector<short>& Displayed() const { return mDisplayed; }
  int CurrentAvailable() const { return mAvailCur; }
  int CurrentDisplayed() const { return mDispCur; }
  void SelectAvailable(int row) { mAvailCur = Valid(mAvailable, row) ? row : -1; }
  // focus: the displayed list holds the keyboard focus, so a signal moved in lands below it.
  void SelectDisplayed(int row, bool focus) {
    mDispCur = Valid(mDisplayed, row) ? row : -1;
    mDispFocus = focus;
  }

  void MoveIn();
  void MoveOut();
  void MoveUp();
  void MoveDown();
  // The format of the current displayed signal: "Decimal" chooses decimal, any other hex.
  void ChooseFormat(const char* label);
  // The format box: -1 disabled, 0 its first item (decimal), 1 its last (hexadecimal).
  int FormatChoice() const;
  dig_sig_fmt_e Format(short signal) const { return mFormats[std::size_t(signal - 1)]; }
  // Gives the display the formats and the displayed list and redraws it; its data_changed's result.
  int Apply(ConditionList& conditions);

private:
  static bool Valid(const std::vector<short>& list, int row) { return row >= 0 && row < int(list.size()); }

  waveform_display& mDisplay;
  std::vector<short> mAvailable;
  std::vector<short> mDisplayed;
  std::vector<dig_sig_fmt_e> mFormats;
  int mAvailCur = -1;
  int mDispCur = -1;
  bool mDispFocus = false;
};

// The dialog ("arr_sig"."ArrangeSigWin") over a SignalArrangement: two list boxes, the arrow
// buttons, the format box, OK and Cancel.
class Arr_sigArrangeSigWin : public NDWin {
public:
  Arr_sigArrangeSigWin(waveform_display& display, const char* module = "arr_sig", const char* name = "ArrangeSigWin");
  ~Arr_sigArrangeSigWin() override;
  void NfyInit() override;

  void HitRArrowIBut();
  void HitLArrowIBut();
  void HitUArrowIBut();
  void HitDArrowIBut();
  void EltSelectedFormatCBox();
  void HitOKPBut();
  void HitCancelPBut();
  // The help on the dialog, under the wait cursor.
  void HitHelpPBut();
  // A list box's selection changed to row (the displayed list: with the focus).
  void SelAvail(int row);
  void SelDisplayed(int row);
  const SignalArrangement& Arrangement() const { return *mArrangement; }
  NDLBox* AvailBox() const { return mAvail; }
  NDLBox* DisplayBox() const { return mDisplay; }
  NDCBox* FormatBox() const { return mFormat; }

private:
  void Refresh();
  void UpdateFormatCBox();

  waveform_display& mWave;
  std::unique_ptr<SignalArrangement> mArrangement;
  NDLBox* mAvail = nullptr;
  NDLBox* mDisplay = nullptr;
  NDCBox* mFormat = nullptr;
};

// Runs the dialog modally on the display; what the modal run returned (always null).
void* arrange_signals(waveform_display* display);
