// segmentpanelstate.h - the last valid settings of a segment panel, which the panel stores and
// recalls (the panel takes it in as its nested type LastValidState)
#pragma once
#include <cstdint>

#include "basetypes/dstring.h"

struct SegmentPanelLastValidState {
  int panelState = 0;            // the panel's state when stored
  std::int16_t segmentType = 0;  // the panel's segment type when stored
  Dstring segmentName{""};       // the segment shown in the panel
  Dstring segmentPath{""};       // its full path as the segment pool resolves the name
};
