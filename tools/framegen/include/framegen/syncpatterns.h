// syncpatterns.h - the patterns the analyzer synchronisation offers: PRBS polynomials and the
// two jitter test patterns
#pragma once

struct SyncPattern {
  const char* display;  // the combo's text, and the PRBS polynomial
  const char* name;     // the text in the segment names
};

inline constexpr SyncPattern kSyncPatterns[] = {
    {"2^5-1", "5"},   {"2^6-1", "6"},   {"2^7-1", "7"},   {"2^8-1", "8"},       {"2^9-1", "9"},
    {"2^10-1", "10"}, {"2^11-1", "11"}, {"2^12-1", "12"}, {"2^13-1", "13"},     {"2^14-1", "14"},
    {"2^15-1", "15"}, {"2^23-1", "23"}, {"2^31-1", "31"}, {"CRPAT", "CRPAT_33"}, {"CJPAT", "CJPAT_33"}};
inline constexpr int kSyncPatternCount = 15;
// Entries from here on are the jitter test patterns, loaded from sample files.
inline constexpr int kFirstJitterPattern = 13;
