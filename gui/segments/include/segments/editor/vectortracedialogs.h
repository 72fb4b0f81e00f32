// vectortracedialogs.h - the delete and insert dialogs of the grids: how many vectors or
// traces, and for insert whether before or after the cursor
#pragma once

#include "segments/editor/dataeditdialog.h"
#include "segments/segmentedits.h"

struct DataeditDeleteDialogTransferBuffer {
  long traces = 0;
  long vectors = 0;
  VectorTrace kind = VT_VECTORS;
  long restricted = 0;  // non-zero: only the given kind is offered
};

struct DataeditInsertDialogTransferBuffer {
  long traces = 0;
  long vectors = 0;
  VectorTrace kind = VT_VECTORS;
  InsertMode position = INSERT_BEFORE;
  long restricted = 0;
};

// The size field "STEdSize…" shows the count of the kind chosen in "CBoxVectorTrace".
class VectorTraceDialog : public DataeditDialog {
public:
  // The record's fields; OK ends the dialog with the record's address.
  VectorTraceDialog(const char* window, const char* sizeField, void* record, long& traces, long& vectors,
                    VectorTrace& kind, long restricted);
  void NfyInit() override;
  void EltSelectedCBoxVectorTrace();
  // Takes the kind and its count from the dialog.
  void HitPButOK() override;

private:
  VectorTrace ChosenKind() const;

  const char* mSizeField;
  void* mRecordAddress;
  long& mTraces;
  long& mVectors;
  VectorTrace& mKind;
  long mRestricted;
};

class DataeditDeleteDialog : public VectorTraceDialog {
public:
  explicit DataeditDeleteDialog(DataeditDeleteDialogTransferBuffer* record);
  static DataeditDeleteDialogTransferBuffer* LoadProcess(DataeditDeleteDialogTransferBuffer* record) {
    return Run<DataeditDeleteDialog>(record);
  }
};

class DataeditInsertDialog : public VectorTraceDialog {
public:
  explicit DataeditInsertDialog(DataeditInsertDialogTransferBuffer* record);
  static DataeditInsertDialogTransferBuffer* LoadProcess(DataeditInsertDialogTransferBuffer* record) {
    return Run<DataeditInsertDialog>(record);
  }
  void NfyInit() override;
  void HitPButOK() override;

private:
  DataeditInsertDialogTransferBuffer* mRecord;
};
