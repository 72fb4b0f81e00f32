// qzSPECJITTaggedItem.h - a part that stores itself with the stream alone, framed by its class
// tag as every other persisted part of a control
#pragma once

#include "qzframework/persist/qzMeasurePersist.h"
#include "qzframework/persist/qzPersistItem.h"

namespace NqzSPECJIT {

// The class names of the framed parts, as their tags carry them.
constexpr const char* kFormatterName = "CqzSPECJITDataFormatter";
constexpr const char* kPassFailName = "CqzSPECJITDataPassFailAnalysis";
constexpr const char* kFreqRangesName = "CqzSPECJITFreqRangeAttributes";

// typeName: the part's class name, e.g. "CqzSPECJITDataFormatter".
HRESULT SaveTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName);
HRESULT LoadTagged(IStream* stream, IqzMeasurePersist& part, const char* typeName);

}  // namespace NqzSPECJIT
