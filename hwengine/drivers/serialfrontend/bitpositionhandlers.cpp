// bitpositionhandlers.cpp - the serial tester's trigger bit positions kept equal and the effective position derived
#include "drivers/serialfrontend/bitpositionhandlers.h"

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/serialfrontend/lumiwords.h"
#include "drivers/serialfrontend/prbscheckpoints.h"
#include "drivers/serialfrontend/triggerhandlers.h"
#include "drivers/serialfrontend/triggerwordproperties.h"
#include "drivers/serialfrontend/triggerwords.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/drivers/prbswordlocator.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr const char* kBitPositionNames[] = {
    "S2346_LUMI_TRIGGER_BITPOSITION_PRBN", "S2346_LUMI_TRIGGER_BITPOSITION_MDEN",
    "S2346_LUMI_TRIGGER_BITPOSITION_ZSUB", "S2346_LUMI_TRIGGER_BITPOSITION_UPAT"};
constexpr std::size_t kPrbnPosition = 0;
constexpr std::size_t kUpatPosition = 3;
constexpr unsigned long kHighestUserSlot = 12;
constexpr unsigned long kFirstWordBit = 3;
constexpr unsigned long kPositionItem = 3;
constexpr unsigned long kRestartJump = 65536;
constexpr std::uint32_t kCheckpointExponent = 31;

ParcelProperty_RollbackProof* AsParcel(Property* property) {
  return dynamic_cast<ParcelProperty_RollbackProof*>(property);
}

void FindPositions(const PropertyHandler& handler, LumiBitPositions& positions) {
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = AsParcel(handler.FindPropertyAtPin(kBitPositionNames[i]));
}

unsigned long PositionOf(const ParcelProperty_RollbackProof* position) {
  return position != nullptr ? LumiParcelWhole(position->GetValueParcel(), kPositionItem) : 0;
}

// Writes the position into item 3 of the parcels as part of the transaction, so that a refused
// transaction takes the copies back with the position they came from.
void WritePosition(const LumiBitPositions& positions, unsigned long position,
                   const ParcelProperty_RollbackProof* except = nullptr) {
  for (ParcelProperty_RollbackProof* target : positions) {
    if (target == nullptr || target == except) continue;
    DataParcel parcel = target->GetValueParcel();
    parcel[kPositionItem] = DataItem(position);
    target->OverWrite(parcel);
  }
}

std::uint32_t LowBitsOf(std::uint32_t k) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << k) - 1);
}

}  // namespace

ExState PropHdlrLumiTriggerBitposition::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  memoryLength_ = FindPropertyAtPin("LUMI_PATTERN_MEMORY_LENGTH");
  patternSelect_ = FindPropertyAtPin("LUMI_PATTERN_SELECT");
  FindPositions(*this, positions_);
  if (positions_[kPrbnPosition] != nullptr && patternSelect_ != nullptr)
    AnchorPropertyPair(positions_[kPrbnPosition], patternSelect_);
  return 0;
}

ExState PropHdlrLumiTriggerBitposition::Validate(ConditionList& conditions) {
  // The position set first wins; on equal stamps the earlier family.
  ParcelProperty_RollbackProof* chosen = nullptr;
  for (ParcelProperty_RollbackProof* position : positions_)
    if (StateChanged(position) &&
        (chosen == nullptr || position->GetChangeStamp() < chosen->GetChangeStamp()))
      chosen = position;
  if (chosen == nullptr) return 0;
  return chosen == positions_[kUpatPosition] ? CheckUserPosition(*chosen, conditions)
                                             : CheckPatternPosition(*chosen, conditions);
}

ExState PropHdlrLumiTriggerBitposition::CheckPatternPosition(ParcelProperty_RollbackProof& chosen,
                                                             ConditionList& conditions) {
  const unsigned long n = LumiParcelWhole(chosen.GetValueParcel(), 2);
  const unsigned long position = PositionOf(&chosen);
  if (!IsLumiPatternExponent(n))
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID", n,
                  Dstring("7, 10, 11, 13, 15, 23"));
  const unsigned long highest = LowBitsOf(static_cast<std::uint32_t>(n));
  if (position > highest)
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__BITPOSITION_OUT_OF_POLYNOM_RANGE", position,
                  n, static_cast<double>(highest));
  WritePosition(positions_, position, &chosen);
  return 0;
}

ExState PropHdlrLumiTriggerBitposition::CheckUserPosition(ParcelProperty_RollbackProof& chosen,
                                                          ConditionList& conditions) {
  const unsigned long slot = LumiParcelWhole(chosen.GetValueParcel(), 2);
  if (slot > kHighestUserSlot)
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__UPAT_SLOT_OUT_OF_RANGE", slot,
                  Dstring("0..12"));
  const unsigned long position = PositionOf(&chosen);
  const unsigned long length = NewWhole(memoryLength_);
  // A pattern selected in the same transaction has its length fitted later; the output
  // handler clamps the position to it then.
  if (position > length && NewPattern(patternSelect_).family == kLumiUserPattern &&
      !StateChanged(patternSelect_))
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__BITPOSITION_OUT_OF_PATTERN_RANGE",
                  position, length);
  WritePosition(positions_, position, &chosen);
  return 0;
}

ExState PropHdlrLumiTriggerBitpositionOut::Link(ConditionList& conditions) {
  LinkTriggerOutput(conditions);
  FindPropertiesAtPin(*this, {{"S2346_LUMI_TRIGGER_MODE", &triggerMode_},
                              {"LUMI_PATTERN_ALTERNATE_FLAG", &alternate_},
                              {"LUMI_PATTERN_MEMORY_LENGTH", &memoryLength_}});
  FindPositions(*this, positions_);
  prbsWord_ = AsParcel(FindProperty("S2346_LUMI_TRIGGER_PRBS_NBIT"));
  patternSelect_ = FindProperty("LUMI_PATTERN_SELECT");
  effective_ = FindProperty("S2346_LUMI_TRIGGER_BITPOSITION_OUT");
  if (effective_ == nullptr) return 0;
  for (ParcelProperty_RollbackProof* position : positions_)
    if (position != nullptr) AnchorPropertyPair(effective_, position);
  if (triggerMode_ != nullptr) AnchorPropertyPair(effective_, triggerMode_);
  return 0;
}

ExState PropHdlrLumiTriggerBitpositionOut::Validate(ConditionList& conditions) {
  if (StateChanged(prbsWord_) &&
      CheckLumiPrbsWord(prbsWord_->GetValueParcel(), kFirstWordBit, conditions) >= 2)
    return 2;
  const bool atZero =
      NewWhole(modeOut_) == kLumiDividedClockWord || NewWhole(alternate_) == 1;
  const LumiPolynomial pattern = NewPattern(patternSelect_);
  const auto k = static_cast<std::uint32_t>(pattern.value);
  unsigned long position = 0;
  ExState result = 0;
  switch (pattern.family) {
    case kLumiPrbs: {
      const std::uint32_t word = FitTriggerWord(k);
      // The search is long; a position that is forced to 0 needs none.
      if (!atZero) result = LocateTriggerWord(k, word, position, conditions);
      break;
    }
    case kLumiPrbn:
    case kLumiZeroSubstitution:
    case kLumiMarkDensity:
      position = ClampPosition(PositionOf(positions_[kPrbnPosition]), LowBitsOf(k), LowBitsOf(k));
      break;
    case kLumiUserPattern:
    case kLumiSequence: {
      const unsigned long length = NewWhole(memoryLength_);
      position = ClampPosition(PositionOf(positions_[kUpatPosition]), length,
                               length > 0 ? length - 1 : 0);
      break;
    }
    case kLumiNoPattern:
      break;
  }
  if (atZero) position = 0;
  const unsigned long committed = CurrentWhole(effective_);
  if (effective_ == nullptr || position == committed) return result;
  OverWriteItem(effective_, DataItem(position));
  const unsigned long jump = position > committed ? position - committed : committed - position;
  if (jump > kRestartJump) RequestRestart();
  return result;
}

std::uint32_t PropHdlrLumiTriggerBitpositionOut::FitTriggerWord(std::uint32_t k) {
  if (prbsWord_ == nullptr) return 0;
  const DataParcel& parcel = prbsWord_->GetValueParcel();
  const unsigned long n = LumiParcelWhole(parcel, 2);
  std::uint32_t word = TriggerWordToNumber(parcel, kFirstWordBit);
  if (k < n) {
    word &= LowBitsOf(k);
    // n ones never occur in a PRBS 2^n-1 sequence.
    if (AllOnes(k, word)) word &= ~(1u << (k - 1));
  }
  if (k != n) prbsWord_->OverWrite(BuildTriggerWordParcel(k, word, kLumiWordParcel));
  return word;
}

ExState PropHdlrLumiTriggerBitpositionOut::LocateTriggerWord(std::uint32_t k, std::uint32_t word,
                                                             unsigned long& position,
                                                             ConditionList& conditions) {
  PrbsWordLocator locator(k, 0xFFFFFFFFu << k);
  position = locator.FindWordPosition(ReverseWordBits(k, word));
  if (k == kCheckpointExponent && !locator.HasCheckpoints())
    return Report(conditions, 1, "LUMI_PPN__TRIG_OUT__PRBS31_POSITION_UNKNOWN",
                  Dstring(PrbsPermutationFilePath().c_str()));
  return 0;
}

unsigned long PropHdlrLumiTriggerBitpositionOut::ClampPosition(unsigned long position,
                                                               unsigned long limit,
                                                               unsigned long clamped) {
  if (position <= limit) return position;
  WritePosition(positions_, clamped);
  return clamped;
}
