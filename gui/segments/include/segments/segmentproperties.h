// segmentproperties.h - the words of a segment's type and generator parameters (the record
// itself is SegmentProperties of panelcore/smallrecords.h)
#pragma once

enum SegmentType : int { SEGMENT_MEM = 1, SEGMENT_PRBS = 2, SEGMENT_PRWS = 3, SEGMENT_SFI5 = 4 };
enum PRxSLogic : int { PRXS_NORMAL = 1, PRXS_INVERTED = 2 };
// Extended sequences with a run of zeros (4) or ones (5).
enum PRxSSubType : int { PRXS_PURE = 1, PRXS_ERRORED = 2, PRXS_DENSITY = 3, PRXS_EXTENDED_ZERO = 4, PRXS_EXTENDED_ONE = 5 };
enum PRxSDensity : int { DENSITY_1_8 = 1, DENSITY_1_4 = 2, DENSITY_1_2 = 3, DENSITY_3_4 = 4, DENSITY_7_8 = 5 };

// The polynomials an SFI-5 segment may have.
inline constexpr const char* kSfi5Polynomials[] = {"2^7-1", "2^11-1", "2^15-1", "2^23-1", "2^31-1"};
