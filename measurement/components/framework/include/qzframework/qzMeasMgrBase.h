// qzMeasMgrBase.h - moves measured records from the instrument into the model's terminals, block
// by block, and tells how many points a terminal holds
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzMeasMgrServices.h"

struct VARIANT;

// The manager's interface as the run worker, data access and run control see it.
class CqzMeasMgrBase {
 public:
  virtual std::int32_t GetFWSMeasData(bool& dataPending, bool& newData) = 0;
  virtual std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                   std::int32_t count, std::int32_t& returned, VARIANT* data) = 0;
  virtual std::int32_t SyncPortList() = 0;
  virtual std::int32_t DataAvailable(std::int16_t portId, std::int16_t terminalId, std::int32_t& count) = 0;

 protected:
  ~CqzMeasMgrBase() = default;
};

// Model gives GetDataMgr(), LockUpdates() and UnlockUpdates() around a fetch, and SetLastError
// (code, text); its data manager gives Terminals() (Terminal pointers in its order),
// GetTerminal(port, terminal) and AdvanceNewDataCount(); a Terminal gives IsInvolved(),
// IsDataPending(), SetDataPending(bool), GetPortId(), GetTerminalId(), GetPointCount() and
// DataAppend(records, count); the Wrapper gives FetchData(port, terminal, more, count, records).
template <class Model, class Terminal, class Wrapper, class Record, int BlockSize>
class CqzMeasMgrBase_t : public CqzMeasMgrBase {
 public:
  static constexpr std::int32_t kUnknownTerminal = static_cast<std::int32_t>(0xE0110006u);
  static constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0x80004001u);  // E_NOTIMPL

  CqzMeasMgrBase_t(Model& model, Wrapper& wrapper) : model_(model), wrapper_(wrapper) {}
  virtual ~CqzMeasMgrBase_t() = default;

  // Fetches the new records of every involved terminal under one update lock; dataPending tells
  // whether any terminal still has some, newData whether any brought records.
  std::int32_t GetFWSMeasData(bool& dataPending, bool& newData) override {
    bool pending = false;
    bool fresh = false;
    std::int32_t status = 0;
    model_.LockUpdates();
    for (Terminal* terminal : model_.GetDataMgr().Terminals()) {
      if (!terminal->IsInvolved()) continue;
      bool terminalPending = false;
      bool terminalNew = false;
      status = FetchTerminalData(*terminal, terminalPending, terminalNew);
      if (status < 0) {
        fresh = false;
        break;
      }
      pending = pending || terminalPending;
      fresh = fresh || terminalNew;
    }
    dataPending = pending;
    newData = fresh;
    model_.UnlockUpdates();
    if (fresh) model_.GetDataMgr().AdvanceNewDataCount();
    if (status < 0)
      model_.SetLastError(status, "GetFWSMeasData function failed.\nUnable to retrieve data from firmware server");
    return status;
  }

  // Asks for blocks while they come back full; only an exactly successful block is appended. A
  // manager whose wrapper has no FetchData replaces this.
  virtual std::int32_t FetchTerminalData(Terminal& terminal, bool& dataPending, bool& newData) {
    if constexpr (!requires(Wrapper& wrapper) { &Wrapper::FetchData; }) {
      return kNotImplemented;
    } else {
      return FetchBlocks(terminal, dataPending, newData);
    }
  }

  // Asks the user, then rebuilds the port list from the instrument: 1 when declined (Model and
  // Wrapper give also what SyncPortListWithInstrument needs). A manager whose model's setup
  // cannot take the involved terminals replaces this.
  std::int32_t SyncPortList() override {
    if constexpr (!requires(Model& model) { model.GetSetup().SyncInvolved(true); }) {
      return kNotImplemented;
    } else {
      return SyncPortListWithInstrument(model_, wrapper_);
    }
  }

  std::int32_t DataAvailable(std::int16_t portId, std::int16_t terminalId, std::int32_t& count) override {
    Terminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) return ReportUnknown(portId, terminalId);
    count = terminal->GetPointCount();
    return 0;
  }

 protected:
  std::int32_t FetchBlocks(Terminal& terminal, bool& dataPending, bool& newData) {
    if (!terminal.IsDataPending()) return 0;
    std::int32_t status = 0;
    std::int32_t delivered = 0;
    bool first = true;
    do {
      std::int16_t more = 0;
      delivered = BlockSize;
      status = wrapper_.FetchData(terminal.GetPortId(), terminal.GetTerminalId(), more, delivered, block_);
      if (status < 0) break;
      if (status == 0 && delivered > 0) terminal.DataAppend(block_, delivered);
      if (first) newData = delivered > 0;
      first = false;
      dataPending = more != 0;
    } while (delivered == BlockSize);
    if (!dataPending) terminal.SetDataPending(false);
    return status;
  }

  std::int32_t ReportUnknown(std::int16_t portId, std::int16_t terminalId) {
    model_.SetLastError(kUnknownTerminal, " PortId = " + std::to_string(portId) +
                                              "  TermId = " + std::to_string(terminalId));
    return kUnknownTerminal;
  }

  Model& model_;
  Wrapper& wrapper_;
  Record block_[BlockSize] = {};
};
