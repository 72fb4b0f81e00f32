// detectword.cpp - the detect word of one receiving connector and its significant bits
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/sequences/detectwords.h"
#include "sequencerules.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kFillOnes = 2;
constexpr int kFillAlternating = 5;
constexpr int kKindMarks = 3;
// A marked PRBS is searched for repeats over its whole period, one byte per bit: the degree
// keeps that within a few megabytes.
constexpr unsigned long kMaxMarkedDegree = 23;
constexpr unsigned long kMaxDegree = 31;

bool IsOneBitCoding(const STSegment& segment) {
  return segment.GetCoding() == STCString(SegCoding01);
}
// A coding of two bits per state: each state code stands for the character of the coding
// text at its position.
bool IsTwoBitCoding(const STSegment& segment) { return segment.GetCoding_bitsUsed() == 2; }

// The coding character of a state code; a code beyond the text is not compared.
char CodingCharacter(const STSegment& segment, unsigned code) {
  // The blank returned for a code beyond the text is neither '0' nor '1', so ReadTraceBits clears
  // its mask bit.
  const STCString& coding = segment.GetCoding();
  return code < coding.length() ? coding.c_str()[code] : ' ';
}

// The first `count` state codes of the trace (taken modulo the width); each trace is padded
// to whole bytes.
std::vector<unsigned> ReadStates(STSegment& segment, unsigned trace, unsigned count) {
  const unsigned bits = segment.GetCoding_bitsUsed();
  // Widened to 64 bits before multiplying, as the bits of a long segment can exceed 32 bits. Five
  // states of two bits take 10 bits, so each trace occupies 2 bytes.
  const std::uint64_t traceBytes = (std::uint64_t{segment.GetLength()} * bits + 7) / 8;
  const std::uint64_t readBytes = (std::uint64_t{count} * bits + 7) / 8;
  std::vector<unsigned char> raw(readBytes, 0);
  STByteStream& stream = segment.GetByteStream();
  // The modulo needs a width other than 0, which both callers test first. With width 2 and 2 bytes
  // per trace, trace 3 wraps to trace 1 and starts at byte 2.
  stream.setPointer(STByteStream::kRead, (trace % segment.GetWidth()) * traceBytes);
  stream.get(raw.data(), readBytes);
  std::vector<unsigned> states(count, 0);
  for (unsigned i = 0; i < count; ++i)
    for (unsigned b = 0; b < bits; ++b) {
      const std::uint64_t at = std::uint64_t{i} * bits + b;
      // Codes are packed with the most significant bit first: with two bits per state the byte
      // 0x1B yields the states 0, 1, 2, 3.
      states[i] = (states[i] << 1) | ((raw[at / 8] >> (7 - at % 8)) & 1u);
    }
  return states;
}

// The word of a memory segment's trace, preset by the fill mode; the word's first repeat.
unsigned MemoryWord(const DetectWordRequest& r, std::vector<unsigned char>& value,
                    std::vector<unsigned char>& mask, unsigned& counted) {
  STSegment& segment = *r.segment;
  // The extra word length leaves room for RepeatToWord, which writes up to the end of the detect
  // word even when wordBits is shorter.
  const unsigned bits = r.wordBits + kDetectWordBits;
  value.assign((bits + 7) / 8, 0);
  mask.assign((bits + 7) / 8, 0xFF);
  // The preset must come before the trace is read: ReadTraceBits overwrites only the played bits,
  // and the fill remains behind them. Other fill modes leave zeros.
  if (r.fillMode == kFillOnes) std::fill(value.begin(), value.end(), 0xFF);
  if (r.fillMode == kFillAlternating) std::fill(value.begin(), value.end(), 0xAA);
  const unsigned played = std::min(r.wordBits, segment.GetLength());
  unsigned cared = 0;
  if (ReadTraceBits(segment, r.traceIndex, played, value.data(), mask.data(), cared))
    counted = cared + (r.wordBits - played);
  // Has to precede the search, which always loads a full detect word from the start of the
  // buffers.
  RepeatToWord(r.wordBits, value.data(), mask.data());
  return FindWordRepeat(value.data(), mask.data(), value.data(), mask.data(), r.wordBits,
                        r.skipUniqueness);
}

}  // namespace

// Turns a trace into value and mask bits; a state that is neither 0 nor 1 clears both. When it
// returns false, because of the width or the coding, value, mask and cared are untouched.
bool ReadTraceBits(STSegment& segment, unsigned trace, unsigned count, unsigned char* value,
                   unsigned char* mask, unsigned& cared) {
  const bool oneBit = IsOneBitCoding(segment);
  if (segment.GetWidth() == 0 || (!oneBit && !IsTwoBitCoding(segment))) return false;
  const std::vector<unsigned> states = ReadStates(segment, trace, count);
  cared = 0;
  for (unsigned i = 0; i < count; ++i) {
    const char c = oneBit ? (states[i] != 0 ? '1' : '0') : CodingCharacter(segment, states[i]);
    const bool care = c == '0' || c == '1';
    SetBit(value, i, c == '1');
    SetBit(mask, i, care);
    cared += care ? 1 : 0;
  }
  return true;
}

void RepeatToWord(unsigned bits, unsigned char* value, unsigned char* mask) {
  auto bit = [](const unsigned char* b, unsigned i) { return ((b[i / 8] >> (7 - i % 8)) & 1) != 0; };
  // Bits copied earlier in the loop serve as sources later on, so a short pattern repeats as often
  // as needed: with 20 bits, bit 40 comes from bit 20, itself a copy of bit 0. Zero bits or a full
  // word change nothing.
  for (unsigned p = bits; p < kDetectWordBits && bits != 0; ++p) {
    SetBit(value, p, bit(value, p - bits));
    SetBit(mask, p, bit(mask, p - bits));
  }
}

// Appends four numbers to the parcel: two for the value, two for the mask. PAUSE and hardware PRBS
// succeed without appending anything, and PAUSE leaves counted alone as well. All refusals come
// before the first append, so a refused word never leaves part of itself in the parcel.
ExState MakeDetectWord(const DetectWordRequest& r, DataParcel& parcel, unsigned& counted,
                       PrbsCache& cache, ConditionList& conditions) {
  if (r.stateText.length() != 0 && !(r.stateText == "PAUSE"))
    return ReportCondition(conditions, "SEQ_SYNC_KEYWORD_NOT_SUPPORTED", r.blockNumber,
                           r.stateText);
  if (r.stateText == "PAUSE") return 0;
  if (r.hardwarePrbs) {
    counted = r.wordBits;
    return 0;
  }
  const int type = r.segment != nullptr ? SegGetType(r.segment) : SegTypeNone;
  std::vector<unsigned char> value, mask;
  unsigned repeat = 0;
  if (type == SegTypeMemory) {
    repeat = MemoryWord(r, value, mask, counted);
  } else if (type == SegTypePrbs || type == SegTypePrws) {
    const unsigned long degree = SegGetPolynom(r.segment);
    const unsigned long limit = SegGetPRxSType(r.segment) == kKindMarks ? kMaxMarkedDegree : kMaxDegree;
    // Must stand before the period is computed: degree 0 would give period 0 and a division by
    // zero in the remainder below.
    if (degree < 1 || degree > limit)
      return ReportCondition(conditions, "SEQ_SYNC_PRBS_NOT_DETECTABLE", r.blockNumber,
                             r.segmentName, degree);
    const unsigned long period = (1ul << degree) - 1;
    // The block has to hold whole periods: degree 7 has a period of 127, so 254 bits pass and 256
    // are refused.
    if (r.blockBits % period != 0)
      return ReportCondition(conditions, "SEQ_SYNC_MEM_PRBS_BLOCKLENGTH", r.blockNumber,
                             r.blockBits, period);
    value.assign(kDetectWordBits / 8, 0);
    mask.assign(kDetectWordBits / 8, 0);
    const bool prws = type == SegTypePrws;
    // A PRBS is treated as a single stream, trace 0 of width 1, whereas a PRWS is spread over the
    // port and depends on trace and width.
    repeat = PrbsDetectWord(*r.segment, prws ? r.traceIndex : 0, prws ? r.portWidth : 1,
                            value.data(), mask.data(), cache);
    if (r.skipUniqueness) repeat = 0;
    counted = r.wordBits;
  } else {
    return ReportCondition(conditions, "SEQ_SYNC_DETECT_SEGMENT_UNUSABLE", r.blockNumber,
                           r.segmentName, type);
  }
  if (repeat != 0)
    return ReportCondition(conditions, "SEQ_SYNC_DETECT_NOT_UNIQUE", r.blockNumber, kDetectWordBits,
                           r.segmentName, repeat);
  for (const std::vector<unsigned char>* bits : {&value, &mask}) {
    // The last argument is the index of the top bit, not an end position: 0, 15 takes the first 16
    // bits and 16, 31 the 32 bits from bit 16 on. Bytes 12 34 56 78 9A BC (hex) become 0x1234 and
    // 0x56789ABC.
    parcel.append(DataItem(static_cast<unsigned long>(BitsToNumber(bits->data(), 0, 15))));
    parcel.append(DataItem(static_cast<unsigned long>(BitsToNumber(bits->data(), 16, 31))));
  }
  return 0;
}

// Decides by keyword first, then by segment type. Any other keyword, a missing segment or a coding
// that is neither one-bit nor two-bit leaves count at the caller's value.
void CountSignificantBits(unsigned blockBits, bool hardwarePrbs, unsigned traceIndex,
                          STSegment* segment, const Dstring& stateText, unsigned& count) {
  if (stateText == "EXPECTED0" || stateText == "EXPECTED1") {
    count = blockBits;
    return;
  }
  if (stateText == "DONTCARE" || stateText == "PAUSE") {
    count = 0;
    return;
  }
  if (stateText.length() != 0) return;
  const int type = segment != nullptr ? SegGetType(segment) : SegTypeNone;
  if (hardwarePrbs || type == SegTypePrbs || type == SegTypePrws) {
    count = blockBits;
    return;
  }
  if (type != SegTypeMemory || segment->GetWidth() == 0) return;
  if (IsOneBitCoding(*segment)) {
    count = blockBits;
  } else if (IsTwoBitCoding(*segment)) {
    const unsigned played = std::min(blockBits, segment->GetLength());
    // Starts with the bits beyond the segment's end, which all count, then adds each played state
    // whose character is not x in either case.
    unsigned significant = blockBits - played;
    for (unsigned code : ReadStates(*segment, traceIndex, played))
      if (std::tolower(static_cast<unsigned char>(CodingCharacter(*segment, code))) != 'x')
        ++significant;
    count = significant;
  }
}
