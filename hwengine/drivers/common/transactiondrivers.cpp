// transactiondrivers.cpp - the framed multi-register drivers of the groups and stimulus front ends
#include "drivers/common/transactiondrivers.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "drivers/common/instrumentpins.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"

const EnumValueRow kOnOffStates[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};
const EnumValueRow kSignalFormats[] = {{"NRZ", 0}, {"RZ", 1}, {"R1", 2}, {nullptr, 0}};

namespace {

constexpr int kPerPin = kRowPerPin;
constexpr int kOptionalPerPin = kRowPerPin | kRowOptional;
constexpr int kModuleWide = kRowNoPinSelection | kRowLink;

const TransactionParameterRow kMuxRows[] = {
    {260, "MUX1", kPerPin},
    {261, "MUX2", kOptionalPerPin},
    {271, "SAMPLES", kOptionalPerPin},
    {272, "THRESHOLDS", kOptionalPerPin},
    {257, "SEQ_DIV_FAC", kModuleWide},
    {225, "DEL1", kPerPin},
    {226, "DEL2", kOptionalPerPin},
    {239, "WIDTH2", kOptionalPerPin},
    {3, "S234x_LUMI_CLOCK_SOURCE", kRowOptional | kModuleWide},
    {147, "S2346_LUMI_10MHZ_REF_IN", kRowOptional | kModuleWide},
    {0, nullptr, 0}};

const TransactionParameterRow kSlopeRows[] = {
    {281, "CAC_MODE", kPerPin},          {128, "HIL", kPerPin},
    {129, "LOL", kPerPin},               {134, "TERM_VOLT", kPerPin},
    {192, "TERM_RESIST", kPerPin},       {193, "DIFF_RESIST", kOptionalPerPin},
    {194, "TERM_CONFIG", kOptionalPerPin}, {231, "TT_RISEA", kOptionalPerPin},
    {232, "TT_FALLA", kOptionalPerPin},  {130, "LOLB", kOptionalPerPin},
    {233, "TT_RISEB", kOptionalPerPin},  {234, "TT_FALLB", kOptionalPerPin},
    {0, nullptr, 0}};

const TransactionParameterRow kLevelRows[] = {
    {128, "HIL", 0},         {129, "LOL", 0},         {134, "TERM_VOLT", 0},
    {192, "TERM_RESIST", 0}, {193, "DIFF_RESIST", 0}, {194, "TERM_CONFIG", 0},
    {0, nullptr, 0}};

const TransactionParameterRow kAttenuatedLevelRows[] = {
    {128, "HIL", 0},         {129, "LOL", 0},         {134, "TERM_VOLT", 0},
    {192, "TERM_RESIST", 0}, {193, "DIFF_RESIST", 0}, {194, "TERM_CONFIG", 0},
    {143, "OFFSET_CORRECTION", 0}, {144, "AMPLITUDE_CORRECTION", 0},
    {0, nullptr, 0}};

const EnumValueRow kMuxNames[] = {{"AUX", 0}, {"DATA", 1}, {"AUXMEM", 2}, {nullptr, 0}};

constexpr unsigned long kNormalDelayMode = 0x10080;

}  // namespace

HwDrvR23XXaMuxEtc::HwDrvR23XXaMuxEtc() : TransactionHardwareDriver(kMuxRows) {}

ExState HwDrvR23XXaMuxEtc::Link(ConditionList& conditions) {
  if (const ExState linked = TransactionHardwareDriver::Link(conditions); linked >= 2)
    return linked;
  AddOptionalParameterRow(6, "GCLK_DIV", 1, 1, 0);
  AddOptionalParameterRow(235, "GEN_DEL_SWEEP_DERIVED", 0, 1, 0);
  if (FindPropertyAtPin("MCLK_INT_PART") != nullptr && FindPropertyAtPin("MCLK_FRAC_PART") != nullptr) {
    AddOptionalParameterRow(240, "MCLK_INT_PART", 1, 1, 0);
    AddOptionalParameterRow(241, "MCLK_FRAC_PART", 1, 1, 0);
  } else if (const ExState found = AddParameterRow(224, "MCLK_PER", 1, 1, 0, conditions);
             found >= 2) {
    return found;
  }
  if (const ExState found = AddParameterRow(287, "MCLK_DIV_FAC", 1, 1, 0, conditions); found >= 2)
    return found;
  delayMode_ = FindPropertyAtPin("DELAY_MODE");
  return 0;
}

ExState HwDrvR23XXaMuxEtc::MapEnum(Property& property, DataItem& out, ConditionList& conditions) {
  return LookupEnumValue(out, property.NewValue().s(), kMuxNames, conditions);
}

bool HwDrvR23XXaMuxEtc::NeedsPreparation() const {
  return delayMode_ != nullptr && delayMode_->GetValueState() == kStateReset;
}

int HwDrvR23XXaMuxEtc::Prepare(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  if (!GetModuleAccess(instrument, io, worst, conditions)) return 0;
  bool first = true;
  for (Pin* pin : InstrumentPins(*this)) {
    if (pin->FindPinProperty("DELAY_MODE") == nullptr) continue;
    const DataItem number(static_cast<unsigned long>(pin->GetPinNumber()));
    if (first) {
      unsigned long status = 0;
      worst = std::max(worst, io->WrDataInRegWithError(*instrument, kPinSelectRegister, number, 0,
                                                       status, OtherStatAccepted, conditions));
      if (worst >= 2) return 0;
      if (status != modulereg::kReady) return 1;
      first = false;
    } else {
      worst = std::max(worst, io->WrDataInRegWithWait(*instrument, kPinSelectRegister, number, 0,
                                                       conditions, modulereg::kTimeOut));
      if (worst >= 2) return 0;
    }
    worst = std::max(worst, io->WrDataInRegWithWait(*instrument, modulereg::kCommand,
                                                     DataItem(kNormalDelayMode), 0, conditions,
                                                     modulereg::kTimeOut));
    if (worst >= 2) return 0;
  }
  prepared_ = true;
  return 0;
}

int HwDrvR23XXaMuxEtc::Execute(ExState& worst, ConditionList& conditions) {
  prepared_ = false;
  if (NeedsPreparation()) {
    const int again = Prepare(worst, conditions);
    if (worst >= 2) return 0;
    if (again != 0) return 1;
  }
  return TransactionHardwareDriver::Execute(worst, conditions);
}

int HwDrvR23XXaMuxEtc::GoAgain(ExState& worst, ConditionList& conditions) {
  if (!NeedsPreparation() || prepared_) return TransactionHardwareDriver::GoAgain(worst, conditions);
  const int again = Prepare(worst, conditions);
  if (worst >= 2) return 0;
  if (again != 0) return 1;
  // The transaction starts from its first step once the pins are prepared.
  return TransactionHardwareDriver::Execute(worst, conditions);
}

HwDrvR232XaLevelsSlopesCac::HwDrvR232XaLevelsSlopesCac() : TransactionHardwareDriver(kSlopeRows) {}

ExState HwDrvR232XaLevelsSlopesCac::CollectPins(RWOrdered& pins, ConditionList& conditions) {
  RWOrdered all;
  if (const ExState collected = TransactionHardwareDriver::CollectPins(all, conditions);
      collected >= 2)
    return collected;
  for (unsigned long i = 0; i < all.entries(); ++i) {
    auto* pin = static_cast<Pin*>(all[i]);
    if (pin->FindPinProperty("CAC_MODE") != nullptr) pins.append(pin);
  }
  return 0;
}

HwDrvR231XaLevels::HwDrvR231XaLevels() : TransactionHardwareDriver(kLevelRows) {}

HwDrvR231XaLevelsWithExtAttenuation::HwDrvR231XaLevelsWithExtAttenuation()
    : TransactionHardwareDriver(kAttenuatedLevelRows) {}

HwDrvR23XXaCState::HwDrvR23XXaCState() : PinEnumParameterHardwareDriver("CSTATE", 256, kOnOffStates, 0) {}

int HwDrvR23XXaCState::GetPinNumber() const {
  const PropertyAnchor* second = GetAnchor(1);
  if (second == nullptr || second->GetPin() == nullptr) return 0;
  return second->GetPin()->GetPinNumber();
}
