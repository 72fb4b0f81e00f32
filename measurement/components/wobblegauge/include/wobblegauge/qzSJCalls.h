// qzSJCalls.h - the spectral-jitter functions of the platform C API, as one table that tests
// can replace
#pragma once

#include <cstdint>

#include "qzframework/qzMeasCallTypes.h"

struct QzSJCalls : QzMeasCallTypes {
  using TerminalReal = std::int32_t (*)(std::int32_t session, std::int32_t measurement, std::int32_t port,
                                        std::int32_t terminal, double* value);

  Create create;
  SetWord usedPorts;
  GetText usedPortsQuery;
  SetReal delayOffset;
  GetReal delayOffsetQuery;
  std::int32_t (*acquisitionDepth)(std::int32_t session, std::int32_t measurement, std::int32_t bits);
  std::int32_t (*acquisitionDepthQuery)(std::int32_t session, std::int32_t measurement, std::int32_t* bits);
  GetText fftWindowListQuery;
  SetWord fftWindow;
  GetText fftWindowQuery;
  TerminalReal frequencyResolutionQuery;
  TerminalReal minimumPowerQuery;
  TerminalReal maximumPowerQuery;
  TerminalReal totalPowerQuery;
  TerminalReal berQuery;
  std::int32_t (*valueQuery)(std::int32_t session, std::int32_t measurement, std::int32_t port, std::int32_t terminal,
                             std::int32_t first, std::int32_t count, float* powers);
  std::int32_t (*dominantFrequenciesQuery)(std::int32_t session, std::int32_t measurement, std::int32_t port,
                                           std::int32_t terminal, std::int32_t* count, double* frequencies,
                                           double* powers);
  // The number of values a terminal holds (group "DATA").
  std::int32_t (*dataCountQuery)(std::int32_t session, std::int32_t measurement, const char* group,
                                 std::int32_t port, std::int32_t terminal, std::int32_t* count);
};

// The table of the platform library librigapi.
const QzSJCalls& RigapiSJCalls();
