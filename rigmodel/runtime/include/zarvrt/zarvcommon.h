// zarvcommon.h - result codes, revision numbers and the report-handler prefix of the run-time library
#pragma once

#include <cstdarg>
#include <cstdint>

// Status codes of the library's status-returning operations.
constexpr int16_t kZarvOk = 0;
constexpr int16_t kZarvBadArgument = -78;
constexpr int16_t kZarvNotSupported = -56;

// The revision number of a component's revision text: major * 100 + minor ("4.05" gives 405).
int ZarvRevisionOf(const char* revisionText);

// Answers kZarvNotSupported: the body of every reserved operation entry.
int16_t ZarvReservedEntry(void* self);
using ZarvReservedFn = int16_t (*)(void*);

// The first eleven operation entries that every object of the library form carries: revision,
// destroy, four reserved entries and the five report entries. The happening reporter forwards
// to any handler through this prefix.
struct ZarvReportHandler {
  int (*revision)(void* self);
  void (*destroy)(void* self);
  ZarvReservedFn reserved[4];
  bool (*report)(void* self, int16_t code);
  bool (*reportFormatted)(void* self, int16_t code, const char* format, ...);
  bool (*reportFormattedList)(void* self, int16_t code, const char* format, va_list args);
  bool (*reportCatalog)(void* self, int16_t code, uint32_t messageId, ...);
  bool (*reportCatalogList)(void* self, int16_t code, uint32_t messageId, va_list args);
};
