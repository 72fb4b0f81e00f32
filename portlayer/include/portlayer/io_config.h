// io_config.h - the I/O configuration in the registry: interfaces, start-up, remote access
#pragma once

#include "portlayer/io_types.h"

class IoErrString;

// Start-up switches: auto start at logon, then the letters B, S, G and H.
enum IoCStartType : int {
  IoCStartAuto = 0,
  IoCStartCheckVersions = 1,   // B
  IoCStartFirmwareServer = 2,  // S
  IoCStartUserInterfaces = 3,  // G
  IoCStartGpibGateway = 4      // H
};

// Which I/O library key the registry holds.
enum IoCVisaRegType : int { IoCNoIoLibrary = 0, IoCOlderLibraryKey = 1, IoCSuiteKey = 2 };

// The serial tester's overheat switch word: two flags, 1 and 2.
using OverheatProtection = unsigned long;

// When the I/O layer uses the simulated module bus (value "SimBusIntfAvailable" of the
// Interfaces key): 0 never, 1 before any hardware transport; when the value is missing, only
// where no hardware transport library can be bound.
enum SimBusChoice : int { SimBusNever = 0, SimBusFirst = 1, SimBusAsFallback = 2 };

// The instrument software's I/O configuration: which VXI and GPIB-VXI interfaces the system
// may use (0 none, 1 available, 2 used), which programs start with the user software, the
// firmware server's remote-access settings, the GPIB card address, the serial tester's
// directories and switches, and the status flag of the hardware initialization program.
// Values are read from and written to the registry on request; nothing is cached.
//
//   IoConfig config;
//   IoErrString errors;
//   if (config.Interfaces_ReadFromRegistry(errors, false) == IoSuccess && config.VXI_Used(0)) ...
//
// Text buffers handed in (directories, names, the serial number) hold at least 1024 bytes.
class IoConfig {
public:
  static constexpr int kInterfaces = 256;
  static constexpr int kTextBytes = 1024;

  IoConfig();  // empty tables and switches; creates the configuration key when it is missing

  // Interface tables; indexes outside 0..255 are never available or used.
  bool VXI_Available(int index) const;
  bool GPIB_VXI_Available(int index) const;
  bool VXI_Used(int index) const;
  bool GPIB_VXI_Used(int index) const;
  bool VXI_SetUsed(int index, bool force);  // from available only, unless forced
  bool GPIB_VXI_SetUsed(int index);         // from available only
  void ResetUsedToAvailable();
  IoState Interfaces_Clear();
  IoState Interfaces_ReadFromHardware(IoPathToken token, IoErrString& errors);
  IoState Interfaces_ReadFromRegistry(IoErrString& errors, bool onlyAvailable);
  IoState Interfaces_StoreToRegistry(IoErrString& errors, bool dropOldEntry);
  int Interfaces_RegistryShortInfo() const;  // stored number of interfaces, 0 when missing

  // Start-up switches and programs.
  void StartUp_Clear();
  void StartUp_SetState(IoCStartType type, bool on);
  bool StartUp_GetState(IoCStartType type) const;
  void StartUp_SetNumUserInterfaces(int count);
  int StartUp_GetNumUserInterfaces() const;
  void StartUp_SetAutoStartEXE(const char* path);  // at most 1024 characters
  IoState StartUp_ReadFromRegistry(IoErrString& errors);
  IoState StartUp_StoreToRegistry(IoErrString& errors);
  IoState CONFIG_DeleteAutoRun();

  // Hardware initialization status (a volatile key).
  IoState HWPRIME_ReadStatus(int& finished);
  IoState HWPRIME_WriteStatusInformation(int finished);
  IoState HWPRIME_DeleteAllStatusInformation();

  // Remote access: defaults first, then the stored values; always 3.
  IoState ReadRozuzValues(char* lanName, int& lanLogUnit, char* gpibName, int& gpibLogUnit,
                          int& gpibInstrAddr, int& socketPort, int& telnetPort, int& instNetServer,
                          int& gpibEmulation, int& socketServer, int& telnetServer,
                          int& gpibPciDevDriver, int& gpibPciBusAddr, int& usbDeviceLink,
                          char* serialNumber);
  IoState WriteRozuzValues(const char* lanName, int lanLogUnit, const char* gpibName,
                           int gpibLogUnit, int gpibInstrAddr, int socketPort, int telnetPort,
                           int instNetServer, int gpibEmulation, int socketServer,
                           int telnetServer);
  int GetGpibAddr();
  IoState WriteGpibAddr(int address);

  // Serial tester.
  IoState Read_Lumivane_PatternDirectory(char* directory);
  IoState Read_Lumivane_SettingDirectory(char* directory);
  IoState Read_Lumivane_FirmwareServerDirectory(char* directory);
  IoState Lumivane_UsbAvailable(int& available);
  IoState Read_Lumivane_RunMode(unsigned long& hardware);
  IoState Read_Lumivane_TemperatureShutdown(OverheatProtection& protection);
  IoState Write_Lumivane_TemperatureShutdown(OverheatProtection protection);

  // I/O library base directory, with a trailing separator.
  IoState GetVisaBaseDirFromRegistry(char* directory, int size);
  IoState GetVisaBaseDir(char* directory, int size);

  SimBusChoice SimulatedBusChoice();

private:
  void InitRegistryAccess();

  // States of an entry of the interface tables.
  static constexpr int kAvailable = 1;
  static constexpr int kUsed = 2;

  int vxi_[kInterfaces];
  int gpibVxi_[kInterfaces];
  bool startUp_[5];
  char autoStartExe_[kTextBytes + 1];
  int numUserInterfaces_;

  static IoCVisaRegType itsRegAccess;
};
