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
};
