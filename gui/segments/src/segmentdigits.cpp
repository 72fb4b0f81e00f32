// segmentdigits.cpp - the segment data source's digits: hexadecimal and octal over several traces
#include <cstring>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "segmentcommand.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

namespace {

const char kDigits[] = "0123456789abcdef";

// The bit a lower-case state counts as, or -1 for a letter state.
int BitOf(char state) {
  if (std::strchr("0nkl", state) != nullptr) return 0;
  if (std::strchr("1prh", state) != nullptr) return 1;
  return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int VyrSegmentDs::MaxDigit(DataFormat format, long& maxDigit, ConditionList& conditions) {
  long width = 0;
  if (int result = GetWidth(width, conditions, 0)) return result;
  const long n = TracesPerDigit(format);
  maxDigit = n != 0 ? (width + n - 1) / n - 1 : 0;
  return 0;
}

int VyrSegmentDs::GetDigit(SegmentBuffer* buffer, long vector, long digit, DataFormat format, char& digitChar,
                           ConditionList& conditions) {
  if (format == DATA_FORMAT_BIN) return buffer->GetState(vector, digit, digitChar, conditions);
  const long n = TracesPerDigit(format);
  if (n == 0) return 0;
  FWBlocker blocker("VyrSegmentDs::GetDigit", conditions);
  if (int result = blocker.Block()) return result;
  enum { NONE, NUMERIC, LETTER, ENDED } mode = NONE;
  unsigned value = 0;
  char letter = 0;
  char ended = 0;
  int lowest = 0;
  for (long trace = n * digit + n - 1; trace >= n * digit; --trace) {
    char state = 0;
    lowest = buffer->GetState(vector, trace, state, conditions);
    if (lowest != 0 || mode == ENDED) continue;
    state = Lower(state);
    const int bit = BitOf(state);
    if (mode == NONE) {
      mode = bit >= 0 ? NUMERIC : LETTER;
      value = bit >= 0 ? static_cast<unsigned>(bit) : 0;
      letter = state;
    } else if (mode == NUMERIC) {
      if (bit < 0) {
        mode = ENDED;
        ended = '?';
      } else {
        value = value << 1 | static_cast<unsigned>(bit);
      }
    } else if (state != letter) {
      mode = ENDED;
      ended = state == 'r' || state == 'k' || letter == 'r' || letter == 'k' ? '!' : '?';
    }
  }
  if (lowest != 0) return lowest;
  digitChar = mode == ENDED ? ended : mode == LETTER ? letter : kDigits[value];
  return 0;
}

int VyrSegmentDs::SetDigit(SegmentBuffer* buffer, long vector, long digit, DataFormat format, char digitChar,
                           ConditionList& conditions) {
  if (format == DATA_FORMAT_BIN) return SetState(buffer, vector, digit, digitChar, conditions);
  const long n = TracesPerDigit(format);
  if (n == 0) return 0;
  FWBlocker blocker("VyrSegmentDs::SetDigit", conditions);
  if (int result = blocker.Block()) return result;
  const char* found = digitChar != '\0' ? std::strchr(kDigits, digitChar) : nullptr;
  if (found != nullptr && found - kDigits >= (1 << n)) found = nullptr;  // 8 and 9 are no octal digits
  long maxDigit = 0;
  if (int result = MaxDigit(format, maxDigit, conditions)) return result;
  if (digit < 0 || digit > maxDigit)
    return RefuseSegment(conditions, "GUI_SEGMENTDS_DIGIT_NOT_IN_RANGE", digit, format == DATA_FORMAT_HEX ? "HEX" : "OCT",
                         0l, maxDigit);
  long width = 0;
  if (int result = GetWidth(width, conditions, 0)) return result;
  for (long i = 0; i < n && n * digit + i < width; ++i) {
    const char state = found == nullptr ? digitChar : ((found - kDigits) >> i & 1) != 0 ? '1' : '0';
    if (int result = SetState(buffer, vector, n * digit + i, state, conditions)) return result;
  }
  return 0;
}
