// gatewaysettings.h - the gateway's settings: board time-outs, terminator, the GPIB Monitor's
// list depths and switches, and the interface used last, kept in the registry
#pragma once

#include <string>

class CLogFile;

// The block the Settings dialog edits and hands back as a whole.
struct GatewayTransferBlock {
  int readTimeoutMs = 500;
  int writeTimeoutMs = 500;
  int terminatorOn = 0;
  int terminator = '\n';  // 0 to 127
};

// The block the GPIB Monitor hands back when it is destroyed.
struct GatewayMonitorBlock {
  int readDepth = 1000;
  int writeDepth = 1000;
  int readListOn = 1;
  int writeListOn = 1;
};

struct GatewaySettings {
  GatewayTransferBlock transfer;
  GatewayMonitorBlock monitor;
  std::string lastInterface;  // empty: none known
};

// HKEY_LOCAL_MACHINE "Software\Velmora\Velmora 38655\GPIB Gateway"; every value a text.
extern const char kGatewaySettingsKey[];
// The per-user key of an older version, taken over once and deleted by the next write.
extern const char kGatewayLegacyKey[];

// Reads the settings from the main key, else the legacy key, with the defaults and limits of
// each value; creates the main key when it is missing. Nothing is reported to the user.
void ReadGatewaySettings(GatewaySettings& settings, CLogFile* log);
// Writes every value to the main key (skipping what cannot be written), then removes the legacy key.
void WriteGatewaySettings(const GatewaySettings& settings);
