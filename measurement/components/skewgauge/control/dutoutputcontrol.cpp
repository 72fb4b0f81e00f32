// dutoutputcontrol.cpp - the output timing control's event interface, the texts of its failure
// codes and its enumerated properties by DISPID
#include <cstdint>
#include <iterator>

#include "com/variant.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

constexpr const char* kMessages[] = {
    "General failure occurred in DUT Output measurement control ",
    "Invalid use pass fail enumeration value",
    "Invalid pass fail value enumeration value",
    "Invalid analysis term value",
};
constexpr std::uint32_t kFirstCode = 0xE0120001u;

}  // namespace

const char* dutcode::Message(HRESULT code) {
  const std::uint32_t index = static_cast<std::uint32_t>(code) - kFirstCode;
  return index < std::size(kMessages) ? kMessages[index] : nullptr;
}

const IID& DUTOutputEventsIid() { return kMeasureDUTOutputEventsIid; }


HRESULT CqzMeasureDUTOutput::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case dutdispid::kAnalyzeErrors:
      return GetNumber(value, &CqzMeasureDUTOutput::get_AnalyzeErrors);
    case dutdispid::kCalcMeasParams:
      return GetNumber(value, &CqzMeasureDUTOutput::get_CalcMeasParams);
    case dutdispid::kViewType:
      return GetNumber(value, &CqzMeasureDUTOutput::get_ViewType);
    case dutdispid::kSamplingDelay:
      return GetNumber(value, &CqzMeasureDUTOutput::get_SamplingDelay);
    case dutdispid::kScale:
      return GetNumber(value, &CqzMeasureDUTOutput::get_Scale);
    case dutdispid::kTimingUnits:
      return GetNumber(value, &CqzMeasureDUTOutput::get_TimingUnits);
    case dutdispid::kResBERForTJ:
      return GetNumber(value, &CqzMeasureDUTOutput::get_ResBERForTJ);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureDUTOutput::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case dutdispid::kAnalyzeErrors:
      return PutNumber(value, &CqzMeasureDUTOutput::put_AnalyzeErrors);
    case dutdispid::kCalcMeasParams:
      return PutNumber(value, &CqzMeasureDUTOutput::put_CalcMeasParams);
    case dutdispid::kViewType:
      return PutNumber(value, &CqzMeasureDUTOutput::put_ViewType);
    case dutdispid::kSamplingDelay:
      return PutNumber(value, &CqzMeasureDUTOutput::put_SamplingDelay);
    case dutdispid::kScale:
      return PutNumber(value, &CqzMeasureDUTOutput::put_Scale);
    case dutdispid::kTimingUnits:
      return PutNumber(value, &CqzMeasureDUTOutput::put_TimingUnits);
    case dutdispid::kResBERForTJ:
      return PutNumber(value, &CqzMeasureDUTOutput::put_ResBERForTJ);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}
