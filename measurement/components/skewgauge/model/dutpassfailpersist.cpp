// dutpassfailpersist.cpp - the output timing switches and limits in the control's stream
#include <cstddef>
#include <iterator>

#include "qzframework/qzSwitchLimitRecord.h"
#include "skewgauge/qzDUTPassFail.h"

namespace {

constexpr const char* kLimitTag = "CqzDUTDataFormatter";

constexpr CqzSwitchOrLimit Use(PassFailUseEnums which) { return {true, which}; }
constexpr CqzSwitchOrLimit Limit(PassFailValueEnums which) { return {false, which}; }

// Member order, but the jitter mean's maximum before its minimum.
constexpr CqzSwitchOrLimit kDUTOrder[] = {
    Use(PFE_DUTOutputPassFail),        Use(PFE_ClockToDataOut),          Limit(PFV_ClockToDataOutMin),
    Limit(PFV_ClockToDataOutMax),      Use(PFE_PhaseMargin),             Limit(PFV_PhaseMarginMin),
    Use(PFE_Skew),                     Limit(PFV_SkewMax),               Use(PFE_SampleDelay),
    Limit(PFV_SampleDelayMin),         Limit(PFV_SampleDelayMax),        Use(PFE_JitterPassFail),
    Use(PFE_TotalJitterRMS),           Limit(PFV_TotalJitterRMSMax),     Use(PFE_TotalJitterPtoP),
    Limit(PFV_TotalJitterPtoPMax),     Use(PFE_JitterMean),              Limit(PFV_JitterMeanMax),
    Limit(PFV_JitterMeanMin),          Use(PFE_RandomJitterRMS),         Limit(PFV_RandomJitterRMSMax),
    Use(PFE_DeterministicJitter),      Limit(PFV_DeterministicJitterMax), Use(PFE_EstTotalJitter),
    Limit(PFV_EstTotalJitterMax)};
static_assert(std::size(kDUTOrder) == std::size_t{PFE_Count} + std::size_t{PFV_Count});

}  // namespace

HRESULT CqzDUTDataPassFailAnalysis::PersistSave(IStream* stream) {
  return PersistSwitchesAndLimits(stream, true, kDUTOrder, use_, limits_, kLimitTag);
}

HRESULT CqzDUTDataPassFailAnalysis::PersistLoad(IStream* stream) {
  return PersistSwitchesAndLimits(stream, false, kDUTOrder, use_, limits_, kLimitTag);
}
