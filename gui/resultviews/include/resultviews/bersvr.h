// bersvr.h - the bit-error-count server: the GUI's one keeper of the analyzer's error counters.
// It fetches every data port's counters in the error-counting mode, hands the table to its
// clients (the bit-error-rate windows' grids), resets terminals, ports or all on the
// instrument, and closes every client window when the instrument leaves that mode.
//   BerSvr::Instance().Init(conditions);
//   BerSvr::Instance().UpdateFromFW(1, conditions);
#pragma once

#include <vector>

#include "resultviews/bercounters.h"

class ConditionList;
class VyrDs;

// What the server asks of a client.
class BerClient {
public:
  virtual ~BerClient() = default;
  // Stores the table and redraws terminal (-1: all).
  virtual int SetCounters(BerTablePtr table, ConditionList& conditions, long terminal) = 0;
  // Closes the client's window.
  virtual void CloseWindow() = 0;
};

class BerSvr {
public:
  BerSvr() = default;
  virtual ~BerSvr();
  BerSvr(const BerSvr&) = delete;
  BerSvr& operator=(const BerSvr&) = delete;

  // The one server of the GUI.
  static BerSvr& Instance();
  // Fills the start-up's and the poll's entries (init, end, state, poll step).
  static void RegisterNeighbours();

  int Init(ConditionList& conditions);
  int End(ConditionList& conditions);
  unsigned IsInitialized() const { return mInitialized; }
  int UpdateFromFW(int read, ConditionList& conditions);
  int ReadErrorInfo(ConditionList& conditions, unsigned reset);
  int UpdateClients(ConditionList& conditions, long port, long terminal);
  int BerRegister(BerClient* client, unsigned long port, ConditionList& conditions);
  void BerUnregister(BerClient* client);
  int ResetTerm(long port, long terminal, ConditionList& conditions);
  int ResetPort(long port, ConditionList& conditions);
  int ResetAll(ConditionList& conditions);

  virtual int NfyViewDataUpdatedRunStop(ConditionList& conditions);
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  virtual int NfyMeasurementModeUpdate(ConditionList& conditions);
  virtual int NfySysMuxUpdate(VyrDs* source, ConditionList& conditions);

  static int _NfyViewDataUpdatedRunStop(VyrDs* source, void* server, ConditionList& conditions);
  static int _NfyMeasurementModeUpdate(VyrDs* source, void* server, ConditionList& conditions);
  static int _NfySysMuxUpdate(VyrDs* source, void* server, ConditionList& conditions);
  static int _NfyPortInfo(void* server, unsigned long kinds, ConditionList& conditions);

  unsigned long GetPortCount() const { return mPortCount; }
  BerTablePtr GetTable() const { return mPorts; }

private:
  struct CBerCli {
    BerClient* client;
    unsigned long port;
  };
  // Sends the command with the application handle and port in it.
  int Send(const char* format, unsigned long port, long terminal, ConditionList& conditions);
  // Whether the measurement mode's answer begins with the quoted ECO.
  static int IsEcoAnswer(ConditionList& conditions, int& eco);
  BerTable* Ports();
  // Takes back every registration for notices.
  void Unhook();

  std::vector<CBerCli> mClients;
  unsigned long mPortCount = 0;
  unsigned mInitialized = 0;
  std::shared_ptr<BerTable> mPorts;
};
