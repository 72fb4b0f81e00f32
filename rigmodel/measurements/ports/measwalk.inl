// measwalk.inl - the standard walk over a port list's involved output terminals
#pragma once

#include <algorithm>

#include "measurements/ports/portlist.h"
#include "sessions/instrument/propertyvalues.h"

template <typename Visit>
ExState WalkInvolvedOutputTerms(const PortList& list, ConditionList& conditions, Visit visit) {
  ExState worst = 0;
  bool stop = false;
  for (unsigned long i = 1; i <= list.Count() && worst < 2 && !stop; ++i) {
    if (!IsOutputPort(list, i)) continue;
    DataParcel count;
    worst = std::max(worst, list.TermCount(i, count, conditions));
    for (unsigned long j = 1; j <= SuffixAt(count, 0) && worst < 2 && !stop; ++j) {
      if (!list.IsTermConnected(i, j)) continue;
      DataParcel involved;
      worst = std::max(worst, list.QueryTermInvolved(i, j, involved, conditions));
      if (worst >= 2 || NumberIn(involved) == 0.0) continue;
      worst = std::max(worst, visit(i, j, stop));
    }
  }
  return worst;
}
