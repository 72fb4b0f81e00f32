// smseqeditlengths.h - the length rules of the serial tester's standard sequence editor: the
// largest block length, the granularities a block or segment length must be a multiple of and
// the minimum block lengths, from the system multiplex factor m and a port's multiplier f
#pragma once

class Dstring;

namespace smseqedit {

// m × 1048576.
double MaxBlockLength(double m);
// The truncated factor, at least 1 (the rules divide by it; a factor below 1 counts as 1).
unsigned long TruncatedFactor(double m);
// 2^n − 1 for a polynomial label "2^<n>-1", else 1.
unsigned long AbsMultiplier(const Dstring& polynomial);
// A port's granularity: rounded m, with the multiplier rounded f × that, times the automatic
// bit-sync multiplier; each step at least 1.
unsigned long PortGranularity(double m, double f, unsigned withMultiplier, unsigned long absMultiplier);
// The least block length a port's segment needs: truncated m; 32 × truncated m for a memory
// segment under automatic bit sync; for an automatic bit-sync PRxS segment of period p the
// least multiple of p and truncated m that is at least 32 × truncated m.
unsigned long MinBlockLength(double m, unsigned memoryUnderAutoBitSync, unsigned long absPeriod);
// The block granularity from the ports' granularities: the least common multiple of truncated
// m and them (the larger of two when it needs more than 32 bits), at least the largest of them.
unsigned long BlockGranularity(double m, const unsigned long* granularities, unsigned long count);
// A length that is 0 after division by the granularity or not a multiple of it becomes the next
// multiple above (len / g + 1) × g; changed tells whether it did.
unsigned long RoundUpToGranularity(unsigned long len, unsigned long granularity, unsigned& changed);
// A port multiplier read anew counts as changed when it moved by 1/2048 or more (less is the
// rounding of the instrument's answer).
bool IsMultiplierChange(double before, double now);
// What a new system multiplex factor asks of the block length: nothing unless it moved by more
// than 0.1; a rise sets the least length under the new factor (told first when a column shows
// its segment length and that length exceeds the old one), a fall keeps the old length. Where
// only automatic bit-sync PRxS segments (and no Memory one) play, a rise is not told and a fall
// takes the least length under the new factor.
struct MuxChangeStep {
  bool act = false;
  bool tell = false;
  unsigned long length = 0;
  unsigned requested = 0;
};
// before and now are the factors; old is the least length under the old factor (at least block
// 1's length), least the one under the new factor.
MuxChangeStep OnMuxChange(double before, double now, unsigned long old, unsigned long least, bool showsLength,
                          bool absOnly);
// A typed count: decimal digits only, nothing after them, within unsigned long.
bool ParseCount(const char* text, unsigned long& value);

}  // namespace smseqedit
