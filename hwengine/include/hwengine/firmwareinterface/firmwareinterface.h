// firmwareinterface.h - the firmware core's one entry object: sessions and their operations
#pragma once

#include <memory>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class DstringList;
class KESS_DBInterface;
class STSetting;
class SessionTable;
enum FwIoMode : int;
enum McLikeOpcodes : int;
enum SystQueries : int;
enum VcRcMode : int;

// The object through which the instrument model drives the firmware core. A client opens a
// session (at most 100 are open at once), then every operation takes the session number as
// its last argument. Results beyond 0 (done), 1 (warning) and 2 (failed): 3 while a
// transaction or administrative transaction of another session is open, 4 when all session
// slots are in use, 5 for a session number that names no open session. Conditions are not
// returned but kept in the session; GetConditionList hands them over.
//   FirmwareInterface firmware;
//   unsigned short session = 0;
//   firmware.OpenSession(session, "model");
//   firmware.ConnectSystem("SYS1", session);
//   firmware.BeginTransaction(session);
//   firmware.SetProperty("PERIOD", "CLK", period, session);
//   if (firmware.EndTransaction(VcRcNewRecord, session) >= 2)
//     firmware.GetConditionList(conditions, session);
// Pins are addressed by signal name or by system name ("DG1:GENERATOR1 Q"). Any thread may
// call; one session must be used by one thread at a time.
class FirmwareInterface {
public:
  // Creates the session table, the resource pool and with it the module access.
  FirmwareInterface();
  // Closes every open session.
  ~FirmwareInterface();
  FirmwareInterface(const FirmwareInterface&) = delete;
  FirmwareInterface& operator=(const FirmwareInterface&) = delete;

  // Sessions.
  ExState OpenSession(unsigned short& session, const Dstring& clientName);
  // Frees the slot. A transaction or administrative transaction that the session still
  // holds is ended first, rolled back, so that the system and the pool are free again; the
  // system stays allocated and connected to other sessions.
  ExState CloseSession(unsigned short session);
  // 2 when the session had conditions: they are appended and the session's list is emptied.
  ExState GetConditionList(ConditionList& conditions, unsigned short session);

  // The resource pool; these need the session's administrative transaction.
  ExState ReadSystemConfiguration(const Dstring& directory, unsigned short session);
  ExState ListSystems(DstringList& names, unsigned short session);
  ExState ListFreeSystems(DstringList& names, unsigned short session);
  ExState ListAllocatedSystems(DstringList& names, unsigned short session);
  ExState ListSystemModNames(DstringList& names, const Dstring& system, unsigned short session);
  ExState ListSystemModNameInfo(DstringList& info, const Dstring& system, const Dstring& module,
                                unsigned short session);
  ExState ListModulePinNames(DstringList& names, const Dstring& system, const Dstring& module,
                             unsigned short session);
  ExState ListModIDStringInfo(DstringList& info, const Dstring& system, const Dstring& module,
                              unsigned short session);
  ExState ListModuleResources(DstringList& names, const Dstring& system, const Dstring& module,
                              unsigned short session);
  ExState ListModuleResourceInfo(DstringList& info, const Dstring& system, const Dstring& module,
                                 const Dstring& resource, unsigned short session);
  ExState PrintStatusPinPropertyNetwork(const Dstring& system, const Dstring& fileName,
                                        const Dstring& title, unsigned short session);
  ExState AllocateSystemDynamic(const Dstring& system, unsigned short session);
  ExState AllocateSystemDynamic(const Dstring& system, KESS_DBInterface* database,
                                unsigned short session);
  ExState FreeSystem(const Dstring& system, unsigned short session);
  ExState BeginAdminTransaction(unsigned short session);
  ExState EndAdminTransaction(unsigned short session);
  ExState ConnectSystem(const Dstring& system, unsigned short session);
  ExState DisconnectSystem(unsigned short session);

  // Everything below needs a connected system (FWFW_NO_SYSTEM_CONNECTED, 2).
  ExState BeginTransaction(unsigned short session);
  ExState CheckTransaction(unsigned short session);
  ExState AbortTransaction(unsigned short session);
  // Afterwards the system's recall mark is cleared.
  ExState EndTransaction(VcRcMode mode, unsigned short session);
  ExState WhatIsYourName(Dstring& name, unsigned short session);
  ExState DefineSignal(const Dstring& signal, const Dstring& pinName, unsigned short session);
  ExState UndefineSignal(const Dstring& signal, unsigned short session);
  ExState ListSignals(DstringList& names, unsigned short session);

  // System settings.
  ExState SetErrorCheckFlag(int flag, unsigned short session);
  ExState GetErrorCheckFlag(int& flag, unsigned short session);
  ExState GetOverProgramming(int& flag, unsigned short session);
  ExState SetFrequencyCheck(int& flag, unsigned short session);
  ExState GetFrequencyCheck(int& flag, unsigned short session);
  ExState SetIoMode(FwIoMode mode, unsigned short session);
  ExState GetIoMode(FwIoMode& mode, unsigned short session);
  // Also switches the time-out of the drivers of a transaction end.
  ExState SetTimeOutEnabled(unsigned long enabled, unsigned short session);
  ExState GetTimeOutEnabled(unsigned long& enabled, unsigned short session);
  ExState SetGoAgainLoopDelay(float seconds, unsigned short session);
  ExState GetGoAgainLoopDelay(float& seconds, unsigned short session);
  ExState McFunctions(McLikeOpcodes opcode, const DataParcel& in, DataParcel& out,
                      unsigned short session);

  // SCPI and attribute texts of properties.
  ExState SetSCPIstring(const Dstring& property, const Dstring& pin, const Dstring& text,
                        unsigned short session);
  ExState AppSCPIstring(const Dstring& property, const Dstring& pin, const Dstring& text,
                        unsigned short session);
  ExState GetSCPIstringsVC(Dstring& texts, unsigned short session);
  ExState GetSCPIstringsRC(Dstring& texts, unsigned short session);
  ExState SetAttribute(const Dstring& property, const Dstring& pin, const Dstring& text,
                       unsigned short session);
  ExState GetAttribute(const Dstring& property, const Dstring& pin, Dstring& text,
                       unsigned short session);

  // Property values. The sets record new values in the session's transaction; within one
  // transaction the first value set on a property wins, unless OverWriteProperty replaces it.
  ExState SetProperty(const Dstring& property, const Dstring& pin, const DataParcel& value,
                      unsigned short session);
  ExState SetHLimOfProperty(const Dstring& property, const Dstring& pin, const DataParcel& value,
                            unsigned short session);
  ExState SetLLimOfProperty(const Dstring& property, const Dstring& pin, const DataParcel& value,
                            unsigned short session);
  ExState OverWriteProperty(const Dstring& property, const Dstring& pin, const DataParcel& value,
                            unsigned short session);
  // Sets, checks and writes at once, without a transaction.
  ExState SetProperty_BypassTransaction(const Dstring& property, const Dstring& pin,
                                        const DataParcel& value, unsigned short session);
  // The current value; with a non-zero flag read back from the module.
  ExState GetProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                      int readBack, unsigned short session);
  ExState GetNewValueOfProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                                unsigned short session);
  ExState GetHLimOfProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                            unsigned short session);
  ExState GetLLimOfProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                            unsigned short session);
  ExState GetHMaxOfProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                            unsigned short session);
  ExState GetLMaxOfProperty(const Dstring& property, const Dstring& pin, DataParcel& value,
                            unsigned short session);
  ExState ExistProperty(const Dstring& property, const Dstring& pin, int& exists,
                        unsigned short session);
  ExState ListProperties(DstringList& names, unsigned short session);
  ExState ListPropertiesOfSignal(DstringList& names, const Dstring& pin, unsigned short session);

  // The system as a whole.
  ExState GetSystemInfo(SystQueries query, const DataParcel& in, DataParcel& out,
                        unsigned short session);
  ExState ResetSystem(unsigned short session);
  ExState HardResetSystem(unsigned short session);
  // The current values of the properties of the categories (storage categories 0x07F0) as
  // folders of the settings record; Recall sets them as new values in the open transaction.
  ExState Store(unsigned short categories, STSetting* setting, unsigned short session);
  ExState Recall(unsigned short categories, STSetting* setting, unsigned short session);
  // The pin runs of every property; the second parcel is not touched.
  ExState GetPPNSecrets(DataParcel& out, DataParcel& second, unsigned short session);

private:
  std::unique_ptr<SessionTable> table_;
};
