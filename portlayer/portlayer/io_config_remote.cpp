// io_config_remote.cpp - the firmware server's remote-access settings and the GPIB card address
#include "portlayer/io_config.h"

#include "config_registry.h"

#include <string>

namespace {

// Stored numbers replace the defaults one by one.
void ReadInt(const registry::Key& key, bool open, const char* name, int& value) {
  std::uint32_t stored = 0;
  if (open && ReadNumber(key, name, stored)) value = static_cast<int>(stored);
}

void ReadString(const registry::Key& key, bool open, const char* name, char* value,
                bool keepDefaultWhenEmpty = false) {
  std::string stored;
  if (!open || !ReadText(key, name, stored) || (keepDefaultWhenEmpty && stored.empty())) return;
  CopyText(stored, value, IoConfig::kTextBytes);
}

constexpr int kDefaultGpibBusAddress = 14;

}  // namespace

IoState IoConfig::ReadRozuzValues(char* lanName, int& lanLogUnit, char* gpibName, int& gpibLogUnit,
                                  int& gpibInstrAddr, int& socketPort, int& telnetPort,
                                  int& instNetServer, int& gpibEmulation, int& socketServer,
                                  int& telnetServer, int& gpibPciDevDriver, int& gpibPciBusAddr,
                                  int& usbDeviceLink, char* serialNumber) {
  CopyText("inst0", lanName, kTextBytes);
  lanLogUnit = 9;
  CopyText("qxib8", gpibName, kTextBytes);
  gpibLogUnit = 8;
  gpibInstrAddr = 11;
  socketPort = 5025;
  telnetPort = 5023;
  instNetServer = 0;
  gpibEmulation = 1;
  socketServer = 0;
  telnetServer = 0;
  gpibPciDevDriver = 0;
  gpibPciBusAddr = kDefaultGpibBusAddress;
  usbDeviceLink = 0;
  CopyText("SNS2755ADE", serialNumber, kTextBytes);

  registry::Key key;
  const bool open = OpenKey(configkeys::kInterfaces, key);
  ReadString(key, open, "LanModeWexlName", lanName);
  ReadInt(key, open, "LanModeLogUnit", lanLogUnit);
  ReadString(key, open, "GpibModeWexlName", gpibName);
  ReadInt(key, open, "GpibModeLogUnit", gpibLogUnit);
  ReadInt(key, open, "GpibModeInstrAddr", gpibInstrAddr);
  ReadInt(key, open, "SocketSrvPortNr", socketPort);
  ReadInt(key, open, "TelnetSrvPortNr", telnetPort);
  ReadInt(key, open, "InstNetServer", instNetServer);
  ReadInt(key, open, "GpibModeEmulation", gpibEmulation);
  ReadInt(key, open, "SocketServer", socketServer);
  ReadInt(key, open, "TelnetServer", telnetServer);
  ReadInt(key, open, "GpibPciDevDriver", gpibPciDevDriver);
  ReadInt(key, open, "GpibPciBusAddr", gpibPciBusAddr);
  ReadInt(key, open, "ZarvUsbIntfAvailable", usbDeviceLink);
  ReadString(key, open, "InstrSerialNumber", serialNumber, true);
  return IoSuccess;
}

IoState IoConfig::WriteRozuzValues(const char* lanName, int lanLogUnit, const char* gpibName,
                                   int gpibLogUnit, int gpibInstrAddr, int socketPort,
                                   int telnetPort, int instNetServer, int gpibEmulation,
                                   int socketServer, int telnetServer) {
  registry::Key config;
  registry::Key key;
  if (!CreateKey(configkeys::kConfig, config) || !CreateKey(configkeys::kInterfaces, key))
    return IoSuccess;
  WriteText(key, "LanModeWexlName", lanName ? lanName : "");
  WriteNumber(key, "LanModeLogUnit", static_cast<std::uint32_t>(lanLogUnit));
  WriteText(key, "GpibModeWexlName", gpibName ? gpibName : "");
  WriteNumber(key, "GpibModeLogUnit", static_cast<std::uint32_t>(gpibLogUnit));
  WriteNumber(key, "GpibModeInstrAddr", static_cast<std::uint32_t>(gpibInstrAddr));
  WriteNumber(key, "SocketSrvPortNr", static_cast<std::uint32_t>(socketPort));
  WriteNumber(key, "TelnetSrvPortNr", static_cast<std::uint32_t>(telnetPort));
  WriteNumber(key, "InstNetServer", static_cast<std::uint32_t>(instNetServer));
  WriteNumber(key, "GpibModeEmulation", static_cast<std::uint32_t>(gpibEmulation));
  WriteNumber(key, "SocketServer", static_cast<std::uint32_t>(socketServer));
  WriteNumber(key, "TelnetServer", static_cast<std::uint32_t>(telnetServer));
  return IoSuccess;
}

int IoConfig::GetGpibAddr() {
  registry::Key key;
  int address = kDefaultGpibBusAddress;
  ReadInt(key, OpenKey(configkeys::kInterfaces, key), "GpibPciBusAddr", address);
  return address;
}

IoState IoConfig::WriteGpibAddr(int address) {
  registry::Key config;
  registry::Key key;
  if (CreateKey(configkeys::kConfig, config) && CreateKey(configkeys::kInterfaces, key))
    WriteNumber(key, "GpibPciBusAddr", static_cast<std::uint32_t>(address));
  return IoSuccess;
}
