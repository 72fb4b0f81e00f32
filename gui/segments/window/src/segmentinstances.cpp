// segmentinstances.cpp - the segment windows that the window registry offers to open: the
// segments of the sequence's blocks on every port, the open windows and a window of the user's
// own choice
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "segments/vyrsegmentpool.h"
#include "segmentwin/segmenteditwin.h"
#include "sequences/csequence.h"

namespace {

constexpr const char* kSegmentPortClass = "PDAT";

// The descriptor goes into the list when the filter takes it; else it is deleted.
void OfferSegmentKey(RWOrdered& list, unsigned (*filter)(InstanceInfo*), SegmentPortSequenceBlockInstanceInfo* key) {
  if (!filter || filter(key))
    list.insert(key);
  else
    delete key;
}

SegmentPortSequenceBlockInstanceInfo* SegmentKey(const char* label, unsigned long port, const Dstring& segment) {
  auto* key = new SegmentPortSequenceBlockInstanceInfo();
  key->SetInstanceName(label);
  key->SetPortClass(kSegmentPortClass);
  key->SetPortNum(port);
  key->SetSegmentName(segment);
  return key;
}

}  // namespace

void DataeditSegmentEditWin::QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*)) {
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentEditWin::QueryAllPossibleInstances", conditions);
  if (blocker.Block()) return;
  // Several blocks may use the same segment: it is offered once for each.
  if (const CSequence* sequence = CPortInfo::GetSequence())
    for (unsigned long p = 1; p <= sequence->GetNumPorts(); ++p)
      for (unsigned long b = 1; b <= sequence->GetNumBlocks(); ++b) {
        unsigned exists = 0;
        Dstring path;
        if (VyrSegmentPool::Exists(sequence->GetSegment(b, p), exists, conditions) != 0 || !exists ||
            VyrSegmentPool::RealPath(sequence->GetSegment(b, p), path, conditions) != 0)
          continue;
        Dstring label;
        label.sprintf("%s on Port %lu", path.c_str(), p);
        OfferSegmentKey(list, filter, SegmentKey(label.c_str(), p, path));
      }
  InstanceList open;
  NDTools::QueryAllExistingInstances("dataedit.SegmentEditWin", open, filter);
  for (std::unique_ptr<InstanceInfo>& key : open) list.insert(key.release());
  OfferSegmentKey(list, nullptr, SegmentKey("User Defined", 0, Dstring("")));
}
