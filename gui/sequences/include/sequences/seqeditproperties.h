// seqeditproperties.h - the sequence editor's loop and block properties dialogs: each edits a
// record that the caller fills and, after OK, applies to the sequence model
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class CSequence;

// A loop: its first and last block (from 1), iterations (0 infinite), trigger, level (from 1)
// and VXI trigger ("00" for a new loop); the model gives the blocks and their labels.
struct SeqeditLoopPropertiesTransferBuffer {
  CSequence* mSequence = nullptr;
  unsigned long mFirstBlock = 1;
  unsigned long mLastBlock = 1;
  unsigned long mIterations = 0;
  unsigned mTrigger = 0;
  unsigned long mLevel = 1;
  Dstring mVxi{"00"};
};

struct SeqeditBlockPropertiesTransferBuffer {
  Dstring mLabel;
  unsigned long mLength = 0;
  unsigned mSync = 0;
  unsigned mTrigger = 0;
  Dstring mVxi{"00"};
};

// Kit resource "seqedit"."LoopProperties". Invalid input is told in an information alert and
// the dialog stays open.
class SeqeditLoopProperties : public NDWin {
public:
  explicit SeqeditLoopProperties(SeqeditLoopPropertiesTransferBuffer* buffer);
  // The record after OK, null after Cancel.
  static void* LoadProcess(SeqeditLoopPropertiesTransferBuffer* buffer);
  void NfyInit() override;
  virtual void HitPButOK();
  virtual void HitPButCancel();

private:
  SeqeditLoopPropertiesTransferBuffer* mBuffer;
  unsigned long mIterations = 1;  // the count remembered while the loop shows infinite
};

// Kit resource "seqedit"."BlockPropertiesDialog": the length runs from 1 to 2^26.
class SeqeditBlockPropertiesDialog : public NDWin {
public:
  explicit SeqeditBlockPropertiesDialog(SeqeditBlockPropertiesTransferBuffer* buffer);
  static void* LoadProcess(SeqeditBlockPropertiesTransferBuffer* buffer);
  void NfyInit() override;
  virtual void HitPButOk();
  virtual void HitPButCancel();

private:
  SeqeditBlockPropertiesTransferBuffer* mBuffer;
};
