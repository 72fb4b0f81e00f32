// segfunctions.h - segment type and the generated-stream values read from a segment's parameters
#pragma once

#include "settingsdb/stcstring.h"

class STSegment;

// Segment types.
enum SegType { SegTypeNone = 0, SegTypeMemory = 1, SegTypePrbs = 2, SegTypePrws = 3, SegTypeSfi5 = 4 };

// The segment's type; 0 for a null segment.
int SegGetType(const STSegment* segment);
void SegSetType(STSegment* segment, int type);
// Makes the segment an SFI-5 segment: type 4 and the default framing bytes
// (F6F62828) and expansion header (AAAAAAAA), each as 32 binary digits.
void SegInitSFI5(STSegment* segment);

// The readers below take the parameter's value as a text or number; a text
// may be wrapped in parentheses and quotes, as in ("2^7-1").
// The PRBS degree n of "2^n-1"; 0 when missing or unreadable.
unsigned long SegGetPolynom(const STSegment* segment);
// 1 pure (also when missing), 2 with inserted errors, 3 with marks, 4 with an
// extended run; 0 for an unknown text.
int SegGetPRxSType(const STSegment* segment);
// 1 normal (also when missing), 2 inverted; 0 for an unknown text.
int SegGetPRxSLogic(const STSegment* segment);
// Number of inserted errors; 0 when missing.
unsigned long SegGetPRxSErrValue(const STSegment* segment);
// Mark density in eighths: "1/8" 1, "1/4" 2, "1/2" 4 (also when missing),
// "3/4" 6, "7/8" 7; 0 for an unknown text.
unsigned long SegGetPRxSMarkerValue(const STSegment* segment);
// The extended run: the run of zeros and the run of ones (one of them is 0).
void SegGetPRxSExtendedRun(const STSegment* segment, unsigned long& zerosRun, unsigned long& onesRun);
// 1 when the segment is rotating, else 0.
int SegGetRotating(const STSegment* segment);
// The bit repetition; 0 when missing.
unsigned long SegGetPrxsBitRepetition(const STSegment* segment);
// SFI-5 framing bytes and expansion header: binary digits; empty when missing.
STCString SegGetFramingBytes(const STSegment* segment);
STCString SegGetExpHeader(const STSegment* segment);
