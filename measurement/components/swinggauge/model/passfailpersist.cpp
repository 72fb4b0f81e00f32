// passfailpersist.cpp - the pass/fail switches and limits in the control's stream
#include <cstddef>
#include <iterator>

#include "qzframework/qzPersistItem.h"
#include "qzframework/qzStreamFields.h"
#include "swinggauge/qzOLEVFramed.h"
#include "swinggauge/qzOLEVPassFail.h"

namespace {

constexpr const char* kFormatterTag = "CqzOLEVDataFormatter";

// One persisted member: a switch or a limit.
struct Member {
  bool isSwitch;
  int index;
};

constexpr Member U(PassFailUseEnums which) { return {true, which}; }
constexpr Member V(PassFailValueEnums which) { return {false, which}; }

constexpr Member kOrder[] = {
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
  try {
    for (const Member& member : kOrder) {
      CqzOLEVFramed<CqzOLEVDataFormatter> framed{limits_[member.index]};
      const HRESULT hr = member.isSwitch ? NqzPersist::WriteBool(stream, use_[member.index])
                                         : CqzPersistItem::Save(stream, FALSE, 0, framed, kFormatterTag);
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzOLEVDataPassFailAnalysis::PersistLoad(IStream* stream) {
  try {
    for (const Member& member : kOrder) {
      CqzOLEVFramed<CqzOLEVDataFormatter> framed{limits_[member.index]};
      const HRESULT hr = member.isSwitch ? NqzPersist::ReadBool(stream, use_[member.index])
                                         : CqzPersistItem::Load(stream, 0, framed, kFormatterTag);
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
