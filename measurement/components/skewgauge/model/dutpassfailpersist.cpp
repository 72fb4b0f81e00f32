// dutpassfailpersist.cpp - the output timing switches and limits in the control's stream
#include <cstddef>
#include <iterator>

#include "qzframework/qzFramedItem.h"
#include "qzframework/qzPersistItem.h"
#include "qzframework/qzStreamFields.h"
#include "skewgauge/qzDUTPassFail.h"

namespace {

constexpr const char* kLimitTag = "CqzDUTDataFormatter";

// One persisted member: a switch or a limit.
struct DUTMember {
  bool isSwitch;
  int index;
};

constexpr DUTMember Use(PassFailUseEnums which) { return {true, which}; }
constexpr DUTMember Limit(PassFailValueEnums which) { return {false, which}; }

// Member order, but the jitter mean's maximum before its minimum.
constexpr DUTMember kDUTOrder[] = {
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
  try {
    for (const DUTMember& member : kDUTOrder) {
      CqzFramedItem<CqzDUTDataFormatter> framed{limits_[member.index]};
      const HRESULT hr = member.isSwitch ? NqzPersist::WriteBool(stream, use_[member.index])
                                         : CqzPersistItem::Save(stream, FALSE, 0, framed, kLimitTag);
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzDUTDataPassFailAnalysis::PersistLoad(IStream* stream) {
  try {
    for (const DUTMember& member : kDUTOrder) {
      CqzFramedItem<CqzDUTDataFormatter> framed{limits_[member.index]};
      const HRESULT hr = member.isSwitch ? NqzPersist::ReadBool(stream, use_[member.index])
                                         : CqzPersistItem::Load(stream, 0, framed, kLimitTag);
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
