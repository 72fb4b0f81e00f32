// qzMeasMgrBase.h - moves measured records from the instrument into the model's terminals, block
// by block, and tells how many points a terminal holds
#pragma once

#include <cstdint>
#include <string>

#include "com/comtypes.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "winlite/msgbox.h"
#include "winlite/types.h"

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

  // Asks for blocks while they come back full; only an exactly successful block is appended.
  virtual std::int32_t FetchTerminalData(Terminal& terminal, bool& dataPending, bool& newData) {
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

  std::int32_t DataAvailable(std::int16_t portId, std::int16_t terminalId, std::int32_t& count) override {
    Terminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) return ReportUnknown(portId, terminalId);
    count = terminal->GetPointCount();
    return 0;
  }

 protected:
  // Rows first .. first + count - 1 of available (count < 0: up to the last) into data as a
  // count x (doubles + 1) array of VARIANTs: the doubles (VT_R8) and a flag (VT_BOOL), which
  // fill(row, values, flag) gives. A negative first or nothing left: S_OK with no rows. An array
  // that cannot be had reports failure with E_OUTOFMEMORY.
  template <class Fill>
  std::int32_t FillRows(std::int32_t available, std::int32_t first, std::int32_t count, std::int32_t& returned,
                        VARIANT* data, int doubles, const char* failure, Fill fill) {
    VariantInit(data);
    VariantClear(data);
    // In 64 bits: first + count must not wrap.
    if (count < 0 || static_cast<std::int64_t>(first) + count > available) count = available - first;
    if (first < 0 || count < 1) {
      returned = 0;
      return 0;
    }
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(count), 0}, {static_cast<ULONG>(doubles + 1), 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    VARIANT* elements = nullptr;
    if (array == nullptr || FAILED(SafeArrayAccessData(array, reinterpret_cast<void**>(&elements)))) {
      SafeArrayDestroy(array);
      model_.SetLastError(E_OUTOFMEMORY, failure);
      return E_OUTOFMEMORY;
    }
    data->vt = VT_ARRAY | VT_VARIANT;
    data->parray = array;
    // The first index runs fastest: element (row, value) lies at row + value * count.
    double values[8];
    for (std::int32_t row = 0; row < count; ++row) {
      bool flag = false;
      fill(first + row, values, flag);
      for (int value = 0; value < doubles; ++value) {
        VARIANT& element = elements[row + static_cast<std::size_t>(value) * count];
        element.vt = VT_R8;
        element.dblVal = values[value];
      }
      VARIANT& element = elements[row + static_cast<std::size_t>(doubles) * count];
      element.vt = VT_BOOL;
      element.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    }
    SafeArrayUnaccessData(array);
    returned = count;
    return 0;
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

namespace NqzMeasMgr {

// Asks the user (yes while silent), then rebuilds the port list from the instrument and sends
// every terminal's involvement back: 1 when declined, else the status of the last step. Model
// gives ShowMessage(text, caption, type, default answer), LockUpdates(), UnlockUpdates(),
// SetLastError(code, text), GetDataMgr() (ClearPortsAndTerminals(bool)) and GetSetup()
// (ReadMeasurementType(), SyncInvolved(bool)); the Wrapper RefreshPortList(), GetPortList(data
// manager, true, type) and GetLastStatus(status, text, false).
template <class Model, class Wrapper>
std::int32_t SyncPortList(Model& model, Wrapper& wrapper) {
  if (model.ShowMessage("Port list is not synchronized with the GUI application\nDo you want to synchronize the settings?",
                        "Port List Validation", winlite::MB_YESNO | winlite::MB_ICONQUESTION,
                        winlite::IDYES) != winlite::IDYES)
    return 1;
  std::int32_t status = wrapper.RefreshPortList();
  if (status >= 0) {
    model.LockUpdates();
    model.GetDataMgr().ClearPortsAndTerminals(true);
    model.UnlockUpdates();
    model.LockUpdates();
    try {
      auto& setup = model.GetSetup();
      status = wrapper.GetPortList(model.GetDataMgr(), true, setup.ReadMeasurementType());
      if (status >= 0) status = setup.SyncInvolved(true);
    } catch (std::int32_t thrown) {
      status = thrown;
    }
    model.UnlockUpdates();
  }
  if (status < 0) {
    std::string text;
    wrapper.GetLastStatus(status, text, false);
    model.SetLastError(status, text);
  }
  return status;
}

}  // namespace NqzMeasMgr
