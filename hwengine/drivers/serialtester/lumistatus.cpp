// lumistatus.cpp - the serial tester's status blocks, measured bit rate, value sets and ready flag
#include "drivers/serialtester/lumistatus.h"

#include <algorithm>
#include <bit>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kGeneratorStatusCode = 0x9001;
constexpr unsigned long kAnalyzerStatusCode = 0x9002;
constexpr std::size_t kBitRateOffset = 24;  // the analyzer's bit rate in its status block
constexpr unsigned long kLevelCode = 0x910F;
constexpr unsigned long kStateWordCode = 0x910D;
constexpr unsigned long kNoStateWord = 3;
constexpr float kWindowHeight = 2.0f;  // V between the input window's edges

using Item = LumiStatusItem;

std::uint32_t StatusWordAt(const std::vector<unsigned char>& block, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t k = 0; k < 4; ++k) word = word << 8 | block[at + k];
  return word;
}

void PutStatusWord(std::vector<unsigned char>& block, std::size_t at, std::uint32_t word) {
  for (std::size_t k = 0; k < 4; ++k) block[at + k] = static_cast<unsigned char>(word >> (24 - 8 * k));
}

std::size_t ItemEnd(const Item& item) {
  const std::size_t first = item.offset + (item.kind == Item::kDouble ? 8 : 4);
  return item.kind == Item::kCounter ? std::max(first, item.lowOffset + 4) : first;
}

std::size_t BlockSize(const std::vector<Item>& layout) {
  std::size_t size = 0;
  for (const Item& item : layout) size = std::max(size, ItemEnd(item));
  return size;
}

std::vector<unsigned char> EncodeStatus(const std::vector<Item>& layout,
                                  const std::vector<std::uint64_t>& values) {
  std::vector<unsigned char> block(BlockSize(layout), 0);
  for (std::size_t k = 0; k < layout.size() && k < values.size(); ++k) {
    const Item& item = layout[k];
    const std::uint64_t bits = values[k];
    if (item.kind == Item::kDouble || item.kind == Item::kCounter) {
      PutStatusWord(block, item.offset, static_cast<std::uint32_t>(bits >> 32));
      PutStatusWord(block, item.kind == Item::kDouble ? item.offset + 4 : item.lowOffset,
              static_cast<std::uint32_t>(bits));
    } else {
      PutStatusWord(block, item.offset, static_cast<std::uint32_t>(bits));
    }
  }
  return block;
}

void DecodeStatus(const std::vector<Item>& layout, const std::vector<unsigned char>& block,
            DataParcel& value) {
  for (const Item& item : layout) {
    const std::uint32_t word = StatusWordAt(block, item.offset);
    switch (item.kind) {
      case Item::kUnsigned: value.append(DataItem(static_cast<unsigned long>(word))); break;
      case Item::kSigned: value.append(DataItem(static_cast<long>(static_cast<std::int32_t>(word)))); break;
      case Item::kFloat: value.append(DataItem(std::bit_cast<float>(word))); break;
      case Item::kDouble: {
        const std::uint64_t bits = std::uint64_t{word} << 32 | StatusWordAt(block, item.offset + 4);
        value.append(DataItem(std::bit_cast<double>(bits)));
        break;
      }
      case Item::kCounter:
        value.append(DataItem(static_cast<double>(word) * 4294967296.0 +
                              static_cast<double>(StatusWordAt(block, item.lowOffset))));
        break;
    }
  }
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint64_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

LumiSimulationStep SimulationStep(const AnchoredItem& item) {
  RdPropLumiExtBer* simulation = FindLumiSimulation(item);
  return simulation != nullptr ? simulation->Simulate() : LumiSimulationStep{};
}

std::vector<std::uint64_t> GeneratorOfflineItems(const AnchoredItem& query) {
  const double rate = 1 / NewNumber(query.FindPropertyAtPin("PERIOD"));
  return {1, 3, 0, 1, 1, 0, 1, 3, Bits(rate), 0, 1};
}

std::vector<std::uint64_t> AnalyzerOfflineItems(const AnchoredItem& query) {
  const LumiSimulationStep step = SimulationStep(query);
  return {3,
          3,
          Bits(step.clockRecoveryStatus),
          Bits(step.inputRangeStatus),
          Bits(step.clockModeStatus),
          3,
          Bits(step.bitRate),
          Bits(static_cast<double>(step.levelMiddle)),
          Bits(0.0),
          Bits(0.0),
          Bits(0.0),
          Bits(0.0f),
          step.erroredSeconds,
          step.errored100Ms,
          step.errored10Ms,
          step.erroredMilliseconds,
          step.elapsedSeconds,
          step.elapsedTenths,
          step.elapsedHundredths,
          step.elapsedMilliseconds,
          step.ones,
          step.zeros,
          step.erroredOnes,
          step.erroredZeros,
          0, 0, 0, 0, 0, 0, 0};
}

}  // namespace

RdPropLumiExtBer* FindLumiSimulation(const AnchoredItem& item) {
  return dynamic_cast<RdPropLumiExtBer*>(item.FindPropertyAtPin("EXTENDED_ERROR_RATE"));
}

ExState LumiPinParcel::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  return std::max<ExState>(GetPin(pin, conditions), 0);
}

ExState LumiStatusQuery::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  const std::vector<Item>& layout = block_.layout;
  std::vector<unsigned char> block;
  ExState state = 0;
  if (!module.IsOffline()) {
    state = module.SelectPin(conditions);
    if (state < 2)
      state = std::max(state, module.ReadReply(modulereg::kReadBlock, block_.code, block,
                                               modulereg::kTimeOut, conditions));
    if (state < 2 && block.size() < BlockSize(layout))
      state = Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", block_.code,
                     static_cast<unsigned long>(BlockSize(layout)),
                     static_cast<unsigned long>(block.size()));
  }
  if (module.IsOffline() || state >= 2) block = EncodeStatus(layout, block_.offlineItems(*this));
  DecodeStatus(layout, block, value);
  return state;
}

const LumiStatusBlock kLumiGeneratorStatus = {
    kGeneratorStatusCode,
    {{Item::kUnsigned, 0}, {Item::kSigned, 4},  {Item::kSigned, 8},  {Item::kSigned, 12},
      {Item::kSigned, 16},  {Item::kSigned, 20}, {Item::kSigned, 24}, {Item::kUnsigned, 28},
      {Item::kDouble, 32},  {Item::kSigned, 40}, {Item::kSigned, 44}},
    &GeneratorOfflineItems};

const LumiStatusBlock kLumiAnalyzerStatus = {
    kAnalyzerStatusCode,
    {{Item::kUnsigned, 0},       {Item::kSigned, 4},         {Item::kSigned, 8},
      {Item::kSigned, 12},        {Item::kSigned, 16},        {Item::kUnsigned, 20},
      {Item::kDouble, 24},        {Item::kDouble, 32},        {Item::kDouble, 40},
      {Item::kDouble, 48},        {Item::kDouble, 56},        {Item::kFloat, 64},
      {Item::kUnsigned, 68},      {Item::kUnsigned, 72},      {Item::kUnsigned, 76},
      {Item::kUnsigned, 80},      {Item::kUnsigned, 84},      {Item::kUnsigned, 88},
      {Item::kUnsigned, 92},      {Item::kUnsigned, 96},      {Item::kCounter, 100, 104},
      {Item::kCounter, 108, 112}, {Item::kCounter, 116, 120}, {Item::kCounter, 124, 128},
      {Item::kCounter, 144, 132}, {Item::kCounter, 148, 136}, {Item::kSigned, 152},
      {Item::kCounter, 164, 160}, {Item::kCounter, 172, 168}, {Item::kUnsigned, 176},
      {Item::kSigned, 140}},
    &AnalyzerOfflineItems};

ExState RdPropLumiAnalyzerFrequency::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  const ExState bound = std::max<ExState>(GetPin(pin, conditions), 0);
  Property* period = nullptr;
  return std::max(bound, GetPropertyAtPin("PERIOD", period, conditions));
}

ExState RdPropLumiAnalyzerFrequency::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(DataItem(SimulationStep(*this).bitRate));
    return 0;
  }
  std::vector<unsigned char> block;
  const ExState read = std::max<ExState>(
      module.ReadReply(modulereg::kReadBlock, kAnalyzerStatusCode, block, modulereg::kTimeOut,
                       conditions),
      0);
  if (read >= 2) return read;
  const Item rate{Item::kDouble, kBitRateOffset};
  if (block.size() < ItemEnd(rate))
    return Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", kAnalyzerStatusCode,
                  static_cast<unsigned long>(ItemEnd(rate)),
                  static_cast<unsigned long>(block.size()));
  DecodeStatus({rate}, block, value);
  return read;
}

ExState RdPropLumiAnalyzerThrValueSet::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"KESS_INP_TYPE", &inputType_},
                                                {"KESS_INP_RANGE", &inputRange_},
                                                {"KESS_INP_MODE", &inputMode_},
                                                {"LUMI_VOLT_ZOTHRESHOLD_AUTO", &autoThreshold_},
                                                {"KESS_THRESHOLD", &threshold_},
                                                {"PERIOD", &period_},
                                                {"POLARITY", &polarity_}},
                                               conditions);
      found >= 2)
    return found;
  Pin* pin = nullptr;
  return GetPin(pin, conditions);
}

ExState RdPropLumiAnalyzerThrValueSet::ReadLevel(float& level, unsigned long& word,
                                                 ConditionList& conditions) {
  level = 0.0f;
  word = kNoStateWord;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    level = SimulationStep(*this).levelMiddle;
    return 0;
  }
  ExState worst = module.SelectPin(conditions);
  DataItem measured(0.0f);
  worst = std::max(worst, module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                                          kLevelCode, measured, 0, conditions,
                                                          modulereg::kTimeOut));
  DataItem state(kNoStateWord);
  worst = std::max(worst, module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                                          kStateWordCode, state, 0, conditions,
                                                          modulereg::kTimeOut));
  level = measured.f();
  word = state.u();
  return worst;
}

ExState RdPropLumiAnalyzerThrValueSet::GetCurrentValue(DataParcel& value,
                                                       ConditionList& conditions) {
  float level = 0.0f;
  unsigned long word = kNoStateWord;
  const ExState state = ReadLevel(level, word, conditions);
  const unsigned long type = WholeNumber(inputType_->CurrentValue());
  const unsigned long mode = WholeNumber(inputMode_->CurrentValue());
  const auto range = static_cast<float>(ClockNumber(inputRange_->CurrentValue()));
  if (mode == 0 && type == 0) {
    for (const float edge : {kWindowHeight, -kWindowHeight, 0.0f}) value.append(DataItem(edge));
  } else {
    const float low = range - kWindowHeight;
    value.append(DataItem(range));
    value.append(DataItem(low));
    value.append(DataItem(level >= low && level <= range ? level : (range + low) / 2));
  }
  value.append(threshold_->CurrentValue());
  value.append(autoThreshold_->CurrentValue());
  value.append(DataItem(word));
  value.append(DataItem(type));
  value.append(DataItem(mode));
  value.append(DataItem(range));
  value.append(period_->CurrentValue());
  value.append(polarity_->CurrentValue());
  return state;
}

ExState RdPropLumiAnalyzerDelValueSet::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertiesAtPin(
          *this, {{"REC_DEL_SWEEP_DER", &sweepDelay_}, {"PERIOD", &period_}}, conditions);
      found >= 2)
    return found;
  Pin* pin = nullptr;
  return GetPin(pin, conditions);
}

ExState RdPropLumiAnalyzerDelValueSet::GetCurrentValue(DataParcel& value, ConditionList&) {
  const double period = ClockNumber(period_->CurrentValue());
  const double limit = period <= kLongestSerialSweep ? period : kLongestSerialSweep;
  value.append(DataItem(period));
  value.append(DataItem(ClockNumber(sweepDelay_->CurrentValue())));
  value.append(DataItem(-limit));
  value.append(DataItem(limit));
  return 0;
}

ExState RdCheckReadyState::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(DataItem(1ul));
    return 0;
  }
  unsigned long status = 0;
  const ExState state = module.io->RdModStat(*module.instrument, status, conditions);
  if (state < 2) value.append(DataItem(status == 0 ? 1ul : 0ul));
  return state;
}
