// qzMeasCallTypes.h - the shapes of a measurement's setting and query functions in the platform
// C API (session, measurement handle, then the value), shared by the components' call tables
#pragma once

#include <cstdint>

struct QzMeasCallTypes {
  using SetReal = std::int32_t (*)(std::int32_t session, std::int32_t measurement, double value);
  using GetReal = std::int32_t (*)(std::int32_t session, std::int32_t measurement, double* value);
  using SetWord = std::int32_t (*)(std::int32_t session, std::int32_t measurement, const char* word);
  using GetText = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t size, char* text);
  using GetFlag = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int16_t* flag);
  using SetFlag = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int16_t flag);
  // Creates a measurement on the analyzer session with a generator and a delayed system.
  using Create = std::int32_t (*)(std::int32_t session, std::int32_t generator, std::int32_t delayed, double delay,
                                  std::int32_t* measurement);
  // Up to *count records of a terminal as five double columns and a flag column; *count becomes
  // the number delivered, *pending whether more wait.
  using GetFiveColumns = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t port,
                                          std::int32_t terminal, std::int16_t* pending, std::int32_t* count,
                                          double* first, double* second, double* third, double* fourth,
                                          double* fifth, std::int16_t* flags);
};
