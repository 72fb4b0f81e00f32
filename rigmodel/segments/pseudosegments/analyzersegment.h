// analyzersegment.h - analyzer pseudo segments: captured data, compare codes and error memory
#pragma once

#include <cstdint>

#include "basetypes/exstate.h"
#include "segments/pseudosegments/pseudosegmentpaths.h"

class ConditionList;
class DataParcel;
class STSegment;

// How the analyzer's receive-data properties are read: the firmware through the command
// context's session. Tests put a reader of their own in its place to script what an analyzer
// captured.
using ReceiveDataRead = ExState (*)(const Dstring& property, const Dstring& pin,
                                    DataParcel& value, ConditionList& conditions);
ReceiveDataRead& ReceiveDataReader();

// Fills the scratch segment with the data of port's analyzer connectors for the kind
// (Capture, Compare or ErrMem), one trace per terminal of the port, a terminal without a
// connector all zero. useErrorFlag lets a connector whose error flag is 0 show an all-zero
// error memory without reading it. Nothing captured gives an empty segment. 0, or 2 with
// conditions.
ExState BuildAnalyzerSegment(unsigned long port, PseudoKind kind, STSegment* segment,
                             ConditionList& conditions, bool useErrorFlag);

// n captured bits as 2-bit compare codes (captured bit, error bit): without errors each bit b
// becomes b·2; with errors the error bit goes into the lower bit of each pair.
void ExpandCapture(const unsigned char* capture, unsigned char* out, std::uint64_t n);
void MergeCaptureAndErrors(const unsigned char* capture, const unsigned char* errors,
                           unsigned char* out, std::uint64_t n);
