// editcommanddialogs.h - the small dialogs of the grids' edit commands: the state to fill with,
// the direction of a serialization, the traces and phase of a deserialization
#pragma once

#include "basetypes/dstring.h"
#include "segments/editor/dataeditdialog.h"
#include "segments/segmentedits.h"

// The segment's coding (one character a state) and the index of the chosen state.
struct DataeditCodedValues {
  Dstring coding;
  long state = 0;
};

struct DataeditDeserializeParameters {
  long traces = 0;
  long phase = 0;
};

// "CBoxSetTo" offers every state of the coding that is not a blank.
class DataeditWinSetTo : public DataeditDialog {
public:
  explicit DataeditWinSetTo(DataeditCodedValues* record);
  static DataeditCodedValues* LoadProcess(DataeditCodedValues* record) { return Run<DataeditWinSetTo>(record); }
  void NfyInit() override;
  void HitPButOK() override;

private:
  DataeditCodedValues* mRecord;
};

// Starts on the normal direction whatever the record holds.
class DataeditWinSerialize : public DataeditDialog {
public:
  explicit DataeditWinSerialize(Direction* record);
  static Direction* LoadProcess(Direction* record) { return Run<DataeditWinSerialize>(record); }
  void NfyInit() override;
  void HitPButOK() override;

private:
  Direction* mRecord;
};

class DataeditWinDeserialize : public DataeditDialog {
public:
  explicit DataeditWinDeserialize(DataeditDeserializeParameters* record);
  static DataeditDeserializeParameters* LoadProcess(DataeditDeserializeParameters* record) {
    return Run<DataeditWinDeserialize>(record);
  }
  void NfyInit() override;
  void HitPButOK() override;

private:
  DataeditDeserializeParameters* mRecord;
};
