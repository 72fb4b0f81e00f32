// dutpassfailpersist.cpp - the output timing switches and limits in the control's stream
#include "qzframework/qzSwitchLimitRecord.h"
#include "skewgauge/qzDUTPassFail.h"

namespace {

// Saving and loading are given the same tag, so a changed text takes effect in both directions at
// once, while streams already stored were saved with the former one.
constexpr const char* kLimitTag = "CqzDUTDataFormatter";

// Member order, but the jitter mean's maximum before its minimum.
constexpr CqzSwitchOrLimit kDUTOrder[] = {
    SwitchEntry(PFE_DUTOutputPassFail), SwitchEntry(PFE_ClockToDataOut), LimitEntry(PFV_ClockToDataOutMin),
    LimitEntry(PFV_ClockToDataOutMax), SwitchEntry(PFE_PhaseMargin), LimitEntry(PFV_PhaseMarginMin),
    SwitchEntry(PFE_Skew), LimitEntry(PFV_SkewMax), SwitchEntry(PFE_SampleDelay), LimitEntry(PFV_SampleDelayMin),
    LimitEntry(PFV_SampleDelayMax), SwitchEntry(PFE_JitterPassFail), SwitchEntry(PFE_TotalJitterRMS),
    LimitEntry(PFV_TotalJitterRMSMax), SwitchEntry(PFE_TotalJitterPtoP), LimitEntry(PFV_TotalJitterPtoPMax),
    SwitchEntry(PFE_JitterMean), LimitEntry(PFV_JitterMeanMax), LimitEntry(PFV_JitterMeanMin),
    SwitchEntry(PFE_RandomJitterRMS), LimitEntry(PFV_RandomJitterRMSMax), SwitchEntry(PFE_DeterministicJitter),
    LimitEntry(PFV_DeterministicJitterMax), SwitchEntry(PFE_EstTotalJitter), LimitEntry(PFV_EstTotalJitterMax)};

}  // namespace

// Save and load run through one function and one order table and differ only in the flag, so the
// two sequences cannot drift apart. A new switch or limit needs its own entry in kDUTOrder to be
// stored, and moving an entry changes the stream's layout.
HRESULT CqzDUTDataPassFailAnalysis::PersistSave(IStream* stream) {
  return PersistSwitchesAndLimits(stream, true, kDUTOrder, use_, limits_, kLimitTag);
}

HRESULT CqzDUTDataPassFailAnalysis::PersistLoad(IStream* stream) {
  return PersistSwitchesAndLimits(stream, false, kDUTOrder, use_, limits_, kLimitTag);
}
