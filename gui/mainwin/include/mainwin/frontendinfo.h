// frontendinfo.h - what the hardware behind one parameter-editor resource can do
#pragma once

#include "basetypes/dstring.h"
#include "panelcore/portinfo.h"

class ConditionList;

// The kinds of resource the parameter editor shows, with their command paths.
enum ParameditResType : int {
  PARAMEDIT_CONNECTOR = 0,    // ":%s:CGR%lu:MOD%lu:CONN%lu"
  PARAMEDIT_CLOCK = 1,        // ":%s:CGR%lu"
  PARAMEDIT_MUX = 2,          // ":%s:CGR%lu:MOD%lu:CONN1"
  PARAMEDIT_DEMUX = 3,        // ":%s:CGR%lu:MOD%lu:CONN1"
  PARAMEDIT_DATA_TERM = 4,    // ":%s:SGEN:PDAT%u:TERM%u"
  PARAMEDIT_PULSE_TERM = 5,   // ":%s:SGEN:PPUL%u:TERM%u"
  PARAMEDIT_DATA_PORT = 6,    // ":%s:SGEN:PDAT%u"
  PARAMEDIT_PULSE_PORT = 7,   // ":%s:SGEN:PPUL%lu"
  PARAMEDIT_NONE = 8
};

// Neither electrical nor optical (an answer the species query does not know).
constexpr CONNSPECIES kSpeciesNeither = static_cast<CONNSPECIES>(2);

// Bit k enables entry k of the generator or analyzer predefined-level table (low 16 bits).
using LevelType = unsigned;

// One analyzer input range: the label in value-list form ("#<value>=<text>"), the upper and lower
// limit in volts and the range value. A list ends with an entry whose label is null.
struct AnalyzerInputRange {
  const char* label;
  const char* upper;
  const char* lower;
  const char* value;
};

// The capability record of one resource, filled from the instrument by Init through the fixed
// front-end table (SetBasedOnFrontendType). Read-only between two Init calls.
class CFrontendInfo {
public:
  CFrontendInfo() = default;
  CFrontendInfo(const CFrontendInfo&) = default;
  CFrontendInfo& operator=(const CFrontendInfo&) = default;
  virtual ~CFrontendInfo() = default;

  // Rebuilds the record for the resource at path; relaxPeriod is nonzero when the global OPR
  // setting is on. 0 or the first failing result.
  int Init(ParameditResType type, const Dstring& path, unsigned relaxPeriod, ConditionList& list);
  // Applies one row of the front-end table on top of the current values.
  void SetBasedOnFrontendType(unsigned long clockGroup, unsigned long module, const Dstring& feType,
                              unsigned onChannel2or4);
  // Sets IsBigMem from the module's type.
  int SetBasedOnModule(unsigned long& clockGroup, unsigned long& module, ConditionList& list);
  // What the terminal is connected to; an unconnected terminal ("(@)") leaves the outputs alone.
  int GetTerminalInfo(Dstring terminal, Dstring& feType, unsigned& onChannel2or4, unsigned long& clockGroup,
                      unsigned long& module, ConditionList& list);
  unsigned IsModuleType(Dstring text) const { return mModuleType == text ? 1 : 0; }

  const Dstring& GetPageLabel() const { return mPageLabel; }
  CONNSPECIES GetSpecies() const { return mSpecies; }
  double GetMinPeriod() const { return mMinPeriod; }
  double GetMaxFrequency() const { return 1.0 / mMinPeriod; }
  double GetMinRealMux() const { return mMinRealMux; }
  double GetMaxRealMux() const { return mMaxRealMux; }
  const AnalyzerInputRange* GetInputRange() const { return mInputRange; }
  LevelType GetPredefinedLevels() const { return mLevels; }

  unsigned IsEmpty() const { return mIsEmpty; }
  unsigned IsGen() const { return mIsGen; }
  unsigned IsAna() const { return mIsAna; }
  unsigned IsDiff() const { return mIsDiff; }
  unsigned IsNotDiff() const { return mIsNotDiff; }
  unsigned IsClkDiff() const { return mIsClkDiff; }
  unsigned IsNotClkDiff() const { return mIsNotClkDiff; }
  unsigned IsDual() const { return mIsDual; }
  unsigned IsNotDual() const { return mIsNotDual; }
  unsigned HasAnal() const { return mHasAnal; }
  unsigned HasNoAnal() const { return mHasNoAnal; }
  unsigned HasDClk() const { return mHasDClk; }
  unsigned HasNoDClk() const { return mHasNoDClk; }
  unsigned HasRiseFall() const { return mHasRiseFall; }
  unsigned HasNoRiseFall() const { return mHasNoRiseFall; }
  unsigned Has5MuxMults() const { return mHas5MuxMults; }
  unsigned HasComp() const { return mHasComp; }
  unsigned HasNoComp() const { return mHasNoComp; }
  unsigned HasAmplitude() const { return mHasAmplitude; }
  unsigned HasExternalClockInput() const { return mHasExternalClockInput; }
  unsigned HasClockOutputSubrate() const { return mHasClockOutputSubrate; }
  unsigned HasPolarity() const { return mHasPolarity; }
  unsigned HasWidth() const { return mHasWidth; }
  unsigned CanCAC() const { return mCanCAC; }
  unsigned SupportsHiZ() const { return mSupportsHiZ; }
  unsigned SupportsDelaySweep() const { return mSupportsDelaySweep; }
  unsigned IsBigMem() const { return mIsBigMem; }
  unsigned IsGiga() const { return mIsGiga; }
  unsigned SupportsDifferentialMode() const { return mSupportsDifferentialMode; }
  unsigned SupportsSingleEndedNormalMode() const { return mSupportsSingleEndedNormalMode; }
  unsigned SupportsSingleEndedComplementMode() const { return mSupportsSingleEndedComplementMode; }
  unsigned SupportsAmplOffsCorrFactor() const { return mSupportsAmplOffsCorrFactor; }
  unsigned IsProductionFE() const { return mIsProductionFE; }
  unsigned SupportsDiffTermWithSingleEnded() const { return mSupportsDiffTermWithSingleEnded; }
  unsigned SupportsThresholdWithDiffInput() const { return mSupportsThresholdWithDiffInput; }
  unsigned HasDelayCtrl() const { return mHasDelayCtrl; }
  unsigned IsDelayChangeAllowedWhileHalted() const { return mIsDelayChangeAllowedWhileHalted; }
  unsigned HasVariableCrossing() const { return mHasVariableCrossing; }
  unsigned IsConv() const { return mIsConv; }

private:
  void Reset();
  int InitResource(ParameditResType type, const Dstring& path, ConditionList& list);
  int InitTerminal(const Dstring& path, ConditionList& list);
  void InitPort(const Dstring& path, ConditionList& list);
  int ReadSpecies(ParameditResType type, const Dstring& path, ConditionList& list);
  // The 6.9 GHz limit of a connector whose details report a number below 10000.
  void LimitByConnectorDetails(unsigned long clockGroup, unsigned long module);

  Dstring mModuleType;
  unsigned mIsEmpty = 1;
  unsigned mIsGen = 0, mIsAna = 0, mIsDiff = 0, mIsNotDiff = 0, mIsClkDiff = 0, mIsNotClkDiff = 0;
  unsigned mIsDual = 0, mIsNotDual = 0;
  unsigned mHasAnal = 0, mHasNoAnal = 0, mHasDClk = 0, mHasNoDClk = 0, mHasRiseFall = 0, mHasNoRiseFall = 0;
  unsigned mHas5MuxMults = 0, mHasComp = 0, mHasNoComp = 0;
  unsigned mHasAmplitude = 0, mHasExternalClockInput = 0, mHasClockOutputSubrate = 0, mHasPolarity = 0;
  unsigned mHasWidth = 0;
  unsigned mCanCAC = 1;
  unsigned mSupportsHiZ = 0, mSupportsDelaySweep = 0, mIsBigMem = 0, mIsGiga = 0;
  unsigned mSupportsDifferentialMode = 0, mSupportsSingleEndedNormalMode = 0;
  unsigned mSupportsSingleEndedComplementMode = 0;
  unsigned mSupportsAmplOffsCorrFactor = 0;
  unsigned mIsProductionFE = 0;
  unsigned mSupportsDiffTermWithSingleEnded = 1;
  unsigned mSupportsThresholdWithDiffInput = 0;
  unsigned mHasDelayCtrl = 0, mIsDelayChangeAllowedWhileHalted = 0, mHasVariableCrossing = 0, mIsConv = 0;
  CONNSPECIES mSpecies = CONN_ELECTRICAL;
  double mMinPeriod = 1.5e-9;
  Dstring mPageLabel;
  double mMinRealMux = 1.0;
  double mMaxRealMux = 16.0;
  const AnalyzerInputRange* mInputRange = nullptr;
  LevelType mLevels = 0;
};
