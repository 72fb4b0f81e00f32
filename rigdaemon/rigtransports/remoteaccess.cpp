// remoteaccess.cpp - the remote-access settings of the I/O configuration
#include "rigtransports/transportset.h"

#include "portlayer/io_config.h"

RemoteAccess ReadRemoteAccess() {
  char lanName[IoConfig::kTextBytes + 1] = "";
  char gpibName[IoConfig::kTextBytes + 1] = "";
  char serial[IoConfig::kTextBytes + 1] = "";
  int lanUnit, gpibUnit, gpibAddress, socketPort, telnetPort, lanServer, emulation, socketServer, telnetServer,
      gpibCard, gpibCardAddress, usb;
  IoConfig config;
  config.ReadRozuzValues(lanName, lanUnit, gpibName, gpibUnit, gpibAddress, socketPort, telnetPort, lanServer,
                         emulation, socketServer, telnetServer, gpibCard, gpibCardAddress, usb, serial);
  RemoteAccess settings;
  settings.serialNumber = serial;
  settings.lanName = lanName;
  settings.lanLogUnit = lanUnit;
  settings.gpibModeName = gpibName;
  settings.gpibModeLogUnit = gpibUnit;
  settings.gpibModeAddress = gpibAddress;
  settings.gpibEmulation = emulation != 0;
  settings.socketPort = socketPort;
  settings.telnetPort = telnetPort;
  settings.lanServer = lanServer != 0;
  settings.socketServer = socketServer != 0;
  settings.telnetServer = telnetServer != 0;
  settings.usbLink = usb != 0;
  settings.gpibCard = gpibCard != 0;
  settings.gpibCardAddress = gpibCardAddress;
  unsigned long hardware = 0;
  config.Read_Lumivane_RunMode(hardware);
  settings.serialTesterHardware = hardware != 0;
  return settings;
}
