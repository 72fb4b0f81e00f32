// finddialog.h - the find dialog of the grids: stays open while the user searches the current
// edit widget for a pattern, first, next or previous, along a vector or along the traces, and
// keeps its history of patterns per data format
#pragma once

#include "segments/editor/dataeditdialog.h"
#include "segments/segmentedits.h"

class SegmentEdit;

// The grid's find request: the edit widget the searches act on.
struct DataeditFindRequest {
  SegmentEdit* edit = nullptr;
};

class DataeditFindDialog : public DataeditDialog {
public:
  explicit DataeditFindDialog(DataeditFindRequest* request);
  // Runs until closed; always null.
  static DataeditFindRequest* LoadProcess(DataeditFindRequest* request) { return Run<DataeditFindDialog>(request); }

  void NfyInit() override;
  void Search(FindDirection direction);
  // Stores the axis and the patterns and ends the dialog ("PButClose").
  void HitPButOK() override;
  // Whether a typed character may stand in a pattern of the widget's notation; a refused one beeps.
  bool AcceptsTyped(char32_t ch);
  // A typed text that is no element yet becomes the first, chosen.
  void NewString(const char* text);

private:
  void ChosenToTop();

  SegmentEdit* mEdit;
};
