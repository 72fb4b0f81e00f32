// passfailpersist.cpp - the pass/fail switches and limits in the control's stream
#include <cstddef>
#include <iterator>

#include "qzframework/qzSwitchLimitRecord.h"
#include "swinggauge/qzOLEVPassFail.h"

namespace {

constexpr const char* kFormatterTag = "CqzOLEVDataFormatter";

constexpr CqzSwitchOrLimit U(PassFailUseEnums which) { return {true, which}; }
constexpr CqzSwitchOrLimit V(PassFailValueEnums which) { return {false, which}; }

constexpr CqzSwitchOrLimit kOrder[] = {
    U(PFE_LevelPassFail),       U(PFE_OneLevel),           V(PFV_OneLevelMin),
    V(PFV_OneLevelMax),         U(PFE_ZeroLevel),          V(PFV_ZeroLevelMin),
    V(PFV_ZeroLevelMax),        U(PFE_MeanLevel),          V(PFV_MeanLevelMin),
    V(PFV_MeanLevelMax),        U(PFE_OpticalModeAmp),     V(PFV_OpticalModeAmpMin),
    V(PFV_OpticalModeAmpMax),   U(PFE_ThresholdMargin),    V(PFV_ThresholdMarginMin),
    U(PFE_ExtinctionRatio),     V(PFV_ExtinctionRatioMin), U(PFE_SignalNoisePassFail),
    U(PFE_PeakPeakNoise),       V(PFV_PeakPeakNoiseMax),   U(PFE_SignalNoiseRatioRMS),
    V(PFV_SignalNoiseRatioRMSMin), U(PFE_SignalNoiseRatioPP), V(PFV_SignalNoiseRatioPPMin),
    U(PFE_QFactorPassFail),     U(PFE_QFactor),            V(PFV_QFactorMin),
    U(PFE_QOptimumThreshold),   V(PFV_QOptimumThresholdMin), V(PFV_QOptimumThresholdMax),
    U(PFE_QResidualBER),        V(PFV_QResidualBERMax)};
static_assert(std::size(kOrder) == std::size_t{PFE_Count} + std::size_t{PFV_Count});

}  // namespace

HRESULT CqzOLEVDataPassFailAnalysis::PersistSave(IStream* stream) {
  return PersistSwitchesAndLimits(stream, true, kOrder, use_, limits_, kFormatterTag);
}

HRESULT CqzOLEVDataPassFailAnalysis::PersistLoad(IStream* stream) {
  return PersistSwitchesAndLimits(stream, false, kOrder, use_, limits_, kFormatterTag);
}
