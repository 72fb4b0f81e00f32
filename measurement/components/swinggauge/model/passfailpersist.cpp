// passfailpersist.cpp - the pass/fail switches and limits in the control's stream
#include "qzframework/qzSwitchLimitRecord.h"
#include "swinggauge/qzOLEVPassFail.h"

namespace {

// Saves and loads the pass/fail switches and limits through one routine, PersistSwitchesAndLimits,
// whose second argument picks the direction: true to save, false to load. Both directions hand
// over the same order table, the same members use_ and limits_ and the same tag, so loading walks
// the entries in the sequence in which saving wrote them.
constexpr const char* kFormatterTag = "CqzOLEVDataFormatter";

// Switches and limits are mixed on purpose: a switch comes first, then its own limits, and a group
// switch such as PFE_LevelPassFail has none. Moving an entry changes the layout for both
// directions at once.
constexpr CqzSwitchOrLimit kOrder[] = {
    SwitchEntry(PFE_LevelPassFail), SwitchEntry(PFE_OneLevel), LimitEntry(PFV_OneLevelMin),
    LimitEntry(PFV_OneLevelMax), SwitchEntry(PFE_ZeroLevel), LimitEntry(PFV_ZeroLevelMin),
    LimitEntry(PFV_ZeroLevelMax), SwitchEntry(PFE_MeanLevel), LimitEntry(PFV_MeanLevelMin),
    LimitEntry(PFV_MeanLevelMax), SwitchEntry(PFE_OpticalModeAmp), LimitEntry(PFV_OpticalModeAmpMin),
    LimitEntry(PFV_OpticalModeAmpMax), SwitchEntry(PFE_ThresholdMargin), LimitEntry(PFV_ThresholdMarginMin),
    SwitchEntry(PFE_ExtinctionRatio), LimitEntry(PFV_ExtinctionRatioMin), SwitchEntry(PFE_SignalNoisePassFail),
    SwitchEntry(PFE_PeakPeakNoise), LimitEntry(PFV_PeakPeakNoiseMax), SwitchEntry(PFE_SignalNoiseRatioRMS),
    LimitEntry(PFV_SignalNoiseRatioRMSMin), SwitchEntry(PFE_SignalNoiseRatioPP),
    LimitEntry(PFV_SignalNoiseRatioPPMin), SwitchEntry(PFE_QFactorPassFail), SwitchEntry(PFE_QFactor),
    LimitEntry(PFV_QFactorMin), SwitchEntry(PFE_QOptimumThreshold), LimitEntry(PFV_QOptimumThresholdMin),
    LimitEntry(PFV_QOptimumThresholdMax), SwitchEntry(PFE_QResidualBER), LimitEntry(PFV_QResidualBERMax)};

}  // namespace

HRESULT CqzOLEVDataPassFailAnalysis::PersistSave(IStream* stream) {
  return PersistSwitchesAndLimits(stream, true, kOrder, use_, limits_, kFormatterTag);
}

HRESULT CqzOLEVDataPassFailAnalysis::PersistLoad(IStream* stream) {
  return PersistSwitchesAndLimits(stream, false, kOrder, use_, limits_, kFormatterTag);
}
