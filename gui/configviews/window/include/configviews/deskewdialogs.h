// deskewdialogs.h - the deskew window's modal measurement dialogs: they lead connector by
// connector through the marked connectors, measure each one's zero delay (DeskewZeroDlg) or
// cable delay (DeskewCableDlg, with a cable or a probe), re-read it and move on; an analyzer
// connector is measured against a chosen generator connector or the trigger.
//   DeskewZeroDlg::LoadProcess(listed, generators, centralClock, generatorCount);
#pragma once

#include <cstdint>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "segments/cconndata.h"

class ConditionList;
class NDCBox;
class NDRBut;
class NDTArea;
class VyrParEd;

// What both dialogs share: the copied lists (the entries stay alive while the window rebuilds
// its own), the walk over the marked connectors, the reference choice and the measurement.
class DeskewMeasureDlg : public NDWin {
public:
  // The modal result after the last marked connector.
  static void* const kDone;

  // The lists the window hands over, its central-clock flag and its generator count.
  void SetData(const CConnList& listed, const CConnList& generators, int centralClock, std::uint16_t generatorCount);
  // Fills "CBoxGenSelect" with the generators and selects the instrument's reference channel.
  int FillCBoxGenSelect(ConditionList& conditions);
  virtual void ShowInstructions() = 0;
  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButSkip();
  // True when the opening found no marked connector: nothing to lead through.
  bool NothingMarked() const { return mCurrent >= mNumConns; }

  std::uint16_t GetCurrent() const { return mCurrent; }
  int GetStatus() const { return mStatus; }
  const Dstring& GetRefLabel() const { return mRefLabel; }
  const CConnData* Current() const { return mCurrent < mConns.size() ? mConns[mCurrent].get() : nullptr; }

protected:
  DeskewMeasureDlg(const char* resource, const char* delay);
  // Runs a dialog of class Dialog on the lists; the modal result.
  template <class Dialog>
  static void* Run(const CConnList& listed, const CConnList& generators, int centralClock, std::uint16_t generatorCount);
  // From position 0 to the first marked connector.
  void SeekFirst();
  // To the next marked connector; ends the run with kDone when none is left.
  void Advance();
  // The reference choice of an analyzer connector: the generators offered, else none.
  int OfferReference(ConditionList& conditions);
  // "%s in Frame %d Slot %d" of the current connector; its status becomes current.
  Dstring Location();
  // The reference hint and, with a central clock, the probe hint.
  Dstring ReferenceHint() const;
  Dstring ProbeHint() const;
  static Dstring Text(const char* name);
  void SetInstructions(const Dstring& text);
  void ShowFailure(ConditionList& conditions, int result);
  // The scope of an operation of the dialog class ("DeskewZeroDlg::HitPButOk").
  Dstring Scope(const char* operation) const;

  CConnList mConns;
  CConnList mGenerators;
  std::uint16_t mNumConns = 0;
  std::uint16_t mCurrent = 0;
  int mStatus = 0;
  std::uint16_t mNumGenerators = 0;
  int mCentralClock = 0;
  Dstring mRefLabel;
  NDCBox* mGenSelect = nullptr;
  NDTArea* mInstructions = nullptr;

private:
  int SetReferenceChannel(ConditionList& conditions);
  const char* mResource;
  const char* mDelay;  // "ZDEL" or "CDEL"
};

class DeskewZeroDlg : public DeskewMeasureDlg {
public:
  DeskewZeroDlg();
  static void* LoadProcess(const CConnList& listed, const CConnList& generators, int centralClock,
                           std::uint16_t generatorCount);
  void NfyInit() override;
  void ShowInstructions() override;
};

class DeskewCableDlg : public DeskewMeasureDlg {
public:
  DeskewCableDlg();
  static void* LoadProcess(const CConnList& listed, const CConnList& generators, int centralClock,
                           std::uint16_t generatorCount);
  void NfyInit() override;
  void ShowInstructions() override;
  virtual void HitRButCable();
  virtual void HitRButProbe();
  virtual void HitRButProbePassive();

private:
  // The probe usage buttons: their fields, the reference choice and the instructions, then the
  // usage word sent to the instrument.
  void HitProbeUsage(const char* scope, bool probe, const char* usage);
  void EnableProbeFields(bool attenuation, bool delay);
  bool ProbeSelected() const;
  NDRBut* mCable = nullptr;
  NDRBut* mProbe = nullptr;
  NDRBut* mProbePassive = nullptr;
};
