// qzPlatformCalls.h - the platform C API functions a component calls, as one table, so that
// tests can put a recording table in place of the library's
#pragma once

#include <cstdint>

// One pointer per platform function, with the library's argument list.
struct QzPlatformCalls {
  std::int32_t (*init)(const char* resource, std::int32_t idQuery, std::int32_t reset, std::int32_t* session);
  std::int32_t (*connect)(std::int32_t session, const char* host, const char* port);
  std::int32_t (*close)(std::int32_t session);
  std::int32_t (*errorQuery)(std::int32_t session, std::int32_t* code, std::int32_t size, char* text);
  std::int32_t (*errorMessage)(std::int32_t session, std::int32_t status, std::int32_t size, char* text);
  std::int32_t (*serverList)(std::int32_t session, const char* port, std::int32_t timeout, std::int32_t size,
                             char* hosts);
  std::int32_t (*serverFlag)(std::int32_t session, const char* host, const char* port, std::int32_t timeout,
                             std::int16_t* flag);
  std::int32_t (*systemList)(std::int32_t session, std::int32_t size, char* names);
  std::int32_t (*systemSelect)(std::int32_t session, const char* system, const char* application);
  std::int32_t (*settingCurrentName)(std::int32_t session, std::int32_t size, char* name);
  std::int32_t (*settingLoad)(std::int32_t session, const char* name);
  std::int32_t (*objectList)(std::int32_t session, const char* folder, std::int32_t size, char* names);
  std::int32_t (*measInitSystem2)(std::int32_t session, const char* system, std::int32_t* second);
  std::int32_t (*measDelayedSystem)(std::int32_t session, std::int32_t measurement, std::int32_t delayed,
                                    double delay);
  std::int32_t (*measInvolved)(std::int32_t session, std::int32_t measurement, const char* group,
                               std::int32_t port, std::int32_t terminal, std::int32_t involved);
  std::int32_t (*measInvolvedQuery)(std::int32_t session, std::int32_t measurement, const char* group,
                                    std::int32_t port, std::int32_t terminal, std::int16_t* involved);
  std::int32_t (*measPortListValid)(std::int32_t session, std::int32_t measurement, const char* group,
                                    std::int16_t* valid);
  std::int32_t (*measPortListRefresh)(std::int32_t session, std::int32_t measurement, const char* group);
  std::int32_t (*measPortSpecies)(std::int32_t session, std::int32_t measurement, const char* group,
                                  std::int32_t port, std::int32_t size, char* species);
  std::int32_t (*measPortTerminalSet)(std::int32_t session, std::int32_t measurement, const char* group,
                                      std::int32_t port, std::int32_t terminal, std::int32_t value);
  std::int32_t (*measPrepare)(std::int32_t session, std::int32_t measurement);
  std::int32_t (*measGo)(std::int32_t session, std::int32_t measurement);
  std::int32_t (*measAbort)(std::int32_t session, std::int32_t measurement);
  std::int32_t (*measClose)(std::int32_t session, std::int32_t measurement);
  std::int32_t (*measState)(std::int32_t session, std::int32_t measurement, std::int32_t size, char* state);
  std::int32_t (*measPeriod)(std::int32_t session, std::int32_t measurement, double* period);
  std::int32_t (*measResolution)(std::int32_t session, std::int32_t quantity, double* resolution);
  std::int32_t (*measResolutionPair)(std::int32_t session, std::int32_t measurement, double* progress);
  std::int32_t (*measCapability)(std::int32_t session, const char* kind, std::int32_t size, char* capability);
  std::int32_t (*portNameList)(std::int32_t session, std::int32_t measurement, const char* group, std::int32_t size,
                               char* names);
  std::int32_t (*portType)(std::int32_t session, std::int32_t measurement, const char* group, std::int32_t port,
                           std::int32_t size, char* type);
  std::int32_t (*terminalNameList)(std::int32_t session, std::int32_t measurement, const char* group,
                                   std::int32_t port, std::int32_t size, char* names);
};

// The table of the platform library librigapi.
const QzPlatformCalls& RigapiCalls();
