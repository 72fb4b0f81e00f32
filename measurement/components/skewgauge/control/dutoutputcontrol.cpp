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

std::span<const CqzMeasureDUTOutput::NumberProperty> CqzMeasureDUTOutput::NumberProperties() {
  using Control = CqzMeasureDUTOutput;
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_AnalyzeErrors, &Control::put_AnalyzeErrors>(dutdispid::kAnalyzeErrors),
      Number<&Control::get_CalcMeasParams, &Control::put_CalcMeasParams>(dutdispid::kCalcMeasParams),
      Number<&Control::get_ViewType, &Control::put_ViewType>(dutdispid::kViewType),
      Number<&Control::get_SamplingDelay, &Control::put_SamplingDelay>(dutdispid::kSamplingDelay),
      Number<&Control::get_Scale, &Control::put_Scale>(dutdispid::kScale),
      Number<&Control::get_TimingUnits, &Control::put_TimingUnits>(dutdispid::kTimingUnits),
      Number<&Control::get_ResBERForTJ, &Control::put_ResBERForTJ>(dutdispid::kResBERForTJ)};
  return kProperties;
}
