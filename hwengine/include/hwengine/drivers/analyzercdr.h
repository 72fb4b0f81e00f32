// analyzercdr.h - the clock and data recovery ranges of the S2349A analyzer front ends
#pragma once

#include <vector>

#include "hwengine/objectmodel/readonlyproperty.h"

// One usable frequency range of the clock and data recovery, edges in Hz.
struct CdrRange {
  double low;
  double high;
};

// The "S2349_CDR_RANGE" property: reads the front end's CDR frequency ranges once, when the
// network is linked, and keeps them for the handlers that check a rate against them:
//   for (const CdrRange& range : cdr->GetRanges()) ...
// Offline, after a failed read or on a list the module got wrong, the ranges are the front
// end's standard three.
class RdPropAnalyzerCDR : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;

  const std::vector<CdrRange>& GetRanges() const { return ranges_; }
  unsigned long GetRangeCount() const { return static_cast<unsigned long>(ranges_.size()); }

private:
  std::vector<CdrRange> ranges_;
};
