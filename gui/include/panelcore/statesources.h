// statesources.h - data sources of the instrument's connection, run, system, PLL and data-port lock
#pragma once

#include "basetypes/dstring.h"
#include "panelcore/vyrds.h"

// A source of one instrument state that is also a view of the dirty-flag source: when its
// program header comes back in the dirty-flag list it re-reads the value and notifies its own
// views if the value changed.
class StateDs : public VyrDs, public VyrDsView {
public:
  // Re-reads the value under a firmware block.
  virtual int UpdateFromFW(ConditionList& conditions) = 0;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  int Match(const Dstring& header) override;
  const char* MatchedHeader() const override { return mHeader; }

protected:
  StateDs(const char* header, const char* guardName) : mHeader(header), mGuardName(guardName) {}
  // Sends "<handle><tail>"; 0 or the call's result.
  static int Send(const char* tail, Dstring& answer, ConditionList& conditions);
  // The block, the query "<handle><header>?" and the decoding into value; notifies on a change.
  int ReadState(int (*decode)(const Dstring& answer, int previous), int& value,
                ConditionList& conditions);

private:
  const char* mHeader;
  const char* mGuardName;
};

class ConnectDs : public StateDs {
public:
  ConnectDs() : StateDs(":SGEN:GLOB:CONN", "ConnectDs::UpdateFromFW") {}
  int UpdateFromFW(ConditionList& conditions) override;
  int Connect(ConditionList& conditions);
  int Disconnect(ConditionList& conditions);
  unsigned IsConnected() const { return static_cast<unsigned>(mConnected); }

private:
  int mConnected = 1;
};

class RunStopDs : public StateDs {
public:
  RunStopDs() : StateDs(":SGEN:GLOB:INIT:CONT", "RunStopDs::UpdateFromFW") {}
  int UpdateFromFW(ConditionList& conditions) override;
  int Run(ConditionList& conditions);
  int Stop(ConditionList& conditions);
  unsigned IsRunning() const { return static_cast<unsigned>(mRunning); }

private:
  int mRunning = 0;
};

enum SysStateEnum : int { SysProg = 0, SysRunning = 1, SysHalt = 2, SysFinished = 3, SysSab = 4, SysSync = 5 };

class SystemStateDs : public StateDs {
public:
  // Registers its view on the run/stop source, which must exist.
  explicit SystemStateDs(RunStopDs* runStop);
  ~SystemStateDs() override;
  int UpdateFromFW(ConditionList& conditions) override;
  SysStateEnum GetState() const { return static_cast<SysStateEnum>(mState); }

private:
  RunStopDs* mRunStop;
  int mState = SysProg;
};

enum PLLStateEnum : int { PLLLocked = 0, PLLOther = 1, PLLUnknown = 4, PLLUcdr = 5, PLLUdat = 6 };

class PLLStateDs : public StateDs {
public:
  PLLStateDs() : StateDs(":SGEN:GLOB:PLL:STAT", "PLLStateDs::UpdateFromFW") {}
  int UpdateFromFW(ConditionList& conditions) override;
  PLLStateEnum GetState() const { return static_cast<PLLStateEnum>(mState); }

private:
  int mState = PLLUnknown;
};

enum DataPortOneLockEnum : int { DataPortFree = 0, DataPortLocked = 1 };

// Whether the data multiplexer module's data ports are coupled, found by a module scan.
class DataPortOneLockDs : public StateDs {
public:
  DataPortOneLockDs() : StateDs(":UCAS", "DataPortOneLockDs::UpdateFromFW") {}
  int UpdateFromFW(ConditionList& conditions) override;
  DataPortOneLockEnum GetState() const { return static_cast<DataPortOneLockEnum>(mState); }
  Dstring getFoundCmdPath() const { return mFoundCmdPath; }

private:
  int ScanModule(unsigned group, unsigned module, bool& found, ConditionList& conditions);
  int mState = DataPortFree;
  Dstring mFoundCmdPath = "UnknownData";
};
