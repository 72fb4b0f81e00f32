// deskewpan.h - the scrolling panel of the deskew window: one row per visible connector entry
// (label, delay entry field, measurement check button), built for one page of the panel's
// height, re-bound on scrolling and marked from the window's marks
#pragma once

#include <cstdint>
#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class NDCBut;
class NDSb;
class NDTArea;
class VyrParEd;

// What the panel asks of the window that holds it: the listed connectors, the marks of the
// listed kind and the window's buttons.
class DeskewPanHost {
public:
  virtual ~DeskewPanHost() = default;
  virtual std::uint16_t GetNumConns() const = 0;
  virtual Dstring GetDsBaseName(std::uint16_t i) const = 0;
  virtual Dstring GetConnLabel(std::uint16_t i) const = 0;
  virtual int FrontendFitted(std::uint16_t i) const = 0;
  virtual int IsConnected(std::uint16_t i) const = 0;
  // 1 after a generator connector was listed, 2 after an analyzer connector.
  virtual int GetMode() const = 0;
  virtual std::uint16_t GetNumGenerators() const = 0;
  virtual std::uint16_t GetNumAnalysers() const = 0;
  virtual unsigned GetGeneratorMaskValue(std::uint16_t index) const = 0;
  virtual void SetGeneratorMaskValue(std::uint16_t index, unsigned value) = 0;
  virtual unsigned GetAnalyserMaskValue(std::uint16_t index) const = 0;
  virtual void SetAnalyserMaskValue(std::uint16_t index, unsigned value) = 0;
  // Sets whether measuring is allowed, then applies the rule of the Measure button.
  virtual void EnablePButMeasure(unsigned allowed) = 0;
  // Measure is enabled while measuring is allowed and the system is programmable.
  virtual void EnablePButMeasure() = 0;
  virtual void EnablePButAllConn(unsigned enable) = 0;
  // All, None and All Connected.
  virtual void EnableSelectButtons(unsigned enable) = 0;
};

// Created by the kit from a window layout that names the class "DeskewPan". Row i shows the
// entry mFirstEntryShown + i of the window's listed connectors; the first mRowsBuilt slots of
// the three row arrays hold that row's widgets, which the panel owns.
class DeskewPan : public VyrKitClass<DeskewPan, VyrPanel> {
  friend class VyrKitClass<DeskewPan, VyrPanel>;

public:
  DeskewPan();
  ~DeskewPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // Binds the rows' fields to the connectors' zero delays or cable delays.
  int SetZeroAdjust(ConditionList& conditions);
  int SetCableAdjust(ConditionList& conditions);
  // Builds as many rows as the panel's height holds for the window's listed connectors.
  int BuildCompWidgets(ConditionList& conditions);
  // Shows the connectors from mFirstEntryShown on in the rows, with their marks.
  int Refresh(ConditionList& conditions);
  // Marks exactly the connected connectors of the listed kind.
  int CheckConnected(ConditionList& conditions);
  // Removes and deletes every row widget and empties the arrays (not in the kit's editor).
  void DestroyCompWidgets();
  // The rows' check buttons become the marks of their connectors.
  void HitCButMeasure();
  void SelectAll();
  void SelectNone();
  // The scroll bar proposes a new first entry.
  virtual void ProposeScroll();

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;

  NDSb* mScrollBar = nullptr;  // null when the layout has no "SbScroll": no scrolling
  std::vector<NDTArea*> mLabelAreas;
  std::vector<VyrParEd*> mDelayFields;
  std::vector<NDCBut*> mMeasureButtons;
  NDRect16 mLastBox{};
  std::uint16_t mEntryCount = 0;
  std::uint16_t mVisibleRows = 0;
  std::uint16_t mRowsBuilt = 0;
  std::uint16_t mFirstEntryShown = 0;
  int mAdjustMode = 1;  // 0 zero-delay adjustment, 1 cable-delay adjustment

protected:
  DeskewPan(NDRClas* klass, const NDResConstruct* construct);

private:
  void Construct();
  DeskewPanHost* Window() const;
  const char* DelayCommand() const { return mAdjustMode != 0 ? ":CAL:CDEL" : ":CAL:ZDEL"; }
  int SetAdjust(int mode, const char* label, ConditionList& conditions);
  // The mark of a listed position in the array of the listed kind.
  unsigned Mark(DeskewPanHost& window, std::uint16_t position) const;
  void SetMark(DeskewPanHost& window, std::uint16_t position, unsigned value) const;
  // The number of connectors of the listed kind.
  std::uint16_t KindCount(const DeskewPanHost& window) const;
  void ShowFailure(ConditionList& conditions, int result) const;
  static int _ProposeScroll(NDRes* source, int nfy, void* data);
  static int _HitCButMeasure(NDRes* source, int nfy, void* data);
};
