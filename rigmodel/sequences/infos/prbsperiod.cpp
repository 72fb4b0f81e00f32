// prbsperiod.cpp - data module info: the PRBS period a receiving connector's segment needs
#include "rigmodel/sequences/datamoduleinfo.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kMemorySegmentType = 1;
constexpr int kPrbsSegmentKind = 2;
constexpr int kPrwsSegmentKind = 3;
constexpr unsigned kMaxMemoryDegree = 15;
constexpr int kPurePrbs = 1;
constexpr int kNarrowCapability = 2;

}  // namespace

bool R23x8aInfo::HardwarePrbsPossible(const STSegment& segment) const {
  if (SegGetPRxSType(&segment) != kPurePrbs || prbsCapability_ == 0) return false;
  if (prbsCapability_ != kNarrowCapability) return true;
  switch (SegGetPolynom(&segment)) {
    case 7: case 10: case 11: case 15: case 23: case 31: return true;
    default: return false;
  }
}

void R23x8aInfo::CheckPrbsPeriod(unsigned connector, STSegment& segment, int& type,
                                 unsigned& period) const {
  if (connector >= connectors_.size() || connectors_[connector].receiveMode.length() == 0) return;
  const int segmentType = SegGetType(&segment);
  if (segmentType == kMemorySegmentType) {
    type = kMemorySegmentType;
    return;
  }
  if (segmentType != kPrbsSegmentKind && segmentType != kPrwsSegmentKind) return;
  if (HardwarePrbsPossible(segment)) return;
  const unsigned degree = static_cast<unsigned>(SegGetPolynom(&segment));
  if (degree == 0 || degree > kMaxMemoryDegree) return;
  const unsigned own = (1u << degree) - 1;
  if (period == 0) period = own;
  else if (period > 1 && period != own) period = 1;
}
