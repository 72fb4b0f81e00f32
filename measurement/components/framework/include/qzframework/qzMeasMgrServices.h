// qzMeasMgrServices.h - what a component's measurement manager gives the control beyond the
// fetch: a range of a terminal's points as a rows by columns array of variants (numbers first, an
// optional flag column last), and the port list made to agree with the instrument again
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "com/comtypes.h"
#include "com/variant.h"
#include "qzframework/qzScopeExit.h"
#include "winlite/msgbox.h"

// The rows of first .. first + count - 1 of available points; a negative count, or one past the
// last point, runs to the last point. rows 0 for a first outside the points or nothing left.
struct QzMeasDataRange {
  std::int32_t first = 0;
  std::int32_t rows = 0;
  QzMeasDataRange(std::int32_t available, std::int32_t start, std::int32_t count);
};

// How the elements of a new array start: empty, or unwritten for a filling that writes every
// element whole (which spares a pass over memory that a large fetch pays for).
enum class QzMeasDataStart { Empty, Unwritten };

// data (initialised and cleared here) takes a rows x columns VT_ARRAY | VT_VARIANT array, whose
// elements come back for filling, element (row, column) at row + column * rows; null when the
// array cannot be had (data stays empty).
VARIANT* OpenMeasDataArray(VARIANT* data, std::int32_t rows, int columns, QzMeasDataStart start);
// Ends the filling of the elements that OpenMeasDataArray gave.
void CloseMeasDataArray(VARIANT* data);
// Each writes the element whole, its unused bytes zero. Inline: a fetch puts millions of them.
inline void PutMeasNumber(VARIANT& element, double value) {
  VARIANT number{};
  number.vt = VT_R8;
  number.dblVal = value;
  element = number;
}
inline void PutMeasFlag(VARIANT& element, bool flag) {
  VARIANT flagged{};
  flagged.vt = VT_BOOL;
  flagged.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
  element = flagged;
}

// Fills an array of range.rows rows of columns variants; fill(index, at) writes the point at
// index, at(column) giving its row's element of the column (written whole, by every fill, when
// Start is Unwritten). S_OK with returned rows (0 and data empty for an empty range),
// E_OUTOFMEMORY when the array cannot be had.
template <QzMeasDataStart Start = QzMeasDataStart::Empty, class Fill>
HRESULT FillMeasDataRows(const QzMeasDataRange& range, int columns, std::int32_t& returned, VARIANT* data, Fill fill) {
  returned = 0;
  VARIANT* elements = OpenMeasDataArray(data, range.rows, columns, Start);
  if (range.rows < 1) return S_OK;
  if (elements == nullptr) return E_OUTOFMEMORY;
  std::int32_t row = 0;
  try {
    for (; row < range.rows; ++row)
      fill(range.first + row,
           [&](int column) -> VARIANT& { return elements[row + static_cast<std::int64_t>(column) * range.rows]; });
  } catch (...) {
    // The array stays in data for its owner to clear: the rows not filled become empty, so that
    // clearing never reads unwritten memory as variants, and the filling ends.
    if (Start == QzMeasDataStart::Unwritten)
      for (int column = 0; column < columns; ++column)
        std::memset(static_cast<void*>(elements + row + static_cast<std::int64_t>(column) * range.rows), 0,
                    static_cast<std::size_t>(range.rows - row) * sizeof(VARIANT));
    CloseMeasDataArray(data);
    throw;
  }
  CloseMeasDataArray(data);
  returned = range.rows;
  return S_OK;
}

// The same with rows of numbers (and a flag column when flagged); fill(index, numbers, flag)
// gives the point at index. Every element is put whole, so the array starts unwritten.
template <int Numbers, bool Flagged, class Fill>
HRESULT FillMeasDataArray(const QzMeasDataRange& range, std::int32_t& returned, VARIANT* data, Fill fill) {
  constexpr int kColumns = Numbers + (Flagged ? 1 : 0);
  const auto row = [&](std::int32_t index, auto at) {
    double numbers[Numbers];
    bool flag = false;
    fill(index, numbers, flag);
    for (int column = 0; column < Numbers; ++column) PutMeasNumber(at(column), numbers[column]);
    if (Flagged) PutMeasFlag(at(Numbers), flag);
  };
  return FillMeasDataRows<QzMeasDataStart::Unwritten>(range, kColumns, returned, data, row);
}

// A manager's GetMeasData around its filling: the terminal's points first .. first + count - 1
// (an unknown terminal fails as the manager's DataAvailable reports it); fill(terminal, range)
// fills the array and gives its result. An array that cannot be had (E_OUTOFMEMORY) becomes the
// model's last error with the failure text.
template <class Manager, class Model, class Fill>
std::int32_t TerminalMeasData(Manager& manager, Model& model, std::int16_t portId, std::int16_t terminalId,
                              std::int32_t first, std::int32_t count, const std::string& failure, Fill fill) {
  std::int32_t available = 0;
  const std::int32_t status = manager.DataAvailable(portId, terminalId, available);
  if (status < 0) return status;
  const HRESULT result =
      fill(*model.GetDataMgr().GetTerminal(portId, terminalId), QzMeasDataRange(available, first, count));
  if (result == E_OUTOFMEMORY) model.SetLastError(E_OUTOFMEMORY, failure);
  return result;
}

// The failure text of a manager's array that cannot be had.
inline std::string SafeArrayFailure(const char* manager) {
  return std::string(manager) + "::GetMeasData function failed.\nUnable to store data in SafeArray";
}

// Model gives ShowMessage(text, caption, type, default answer), LockUpdates(), UnlockUpdates(),
// SetLastError(code, text), GetDataMgr() (with ClearPortsAndTerminals(bool)) and GetSetup()
// (ReadMeasurementType(), SyncInvolved(bool)); Wrapper gives RefreshPortList(),
// GetPortList(dataMgr, readInvolved, type) and GetLastStatus(status, text, clear).
// 1 when the user declined (a silent model takes Yes), else the status of the last step. A failed
// step, or any exception, makes the wrapper's status and text the model's last error and the
// result (E_FAIL where an exception left the wrapper's status a success); the updates are always
// unlocked.
template <class Model, class Wrapper>
std::int32_t SyncPortListWithInstrument(Model& model, Wrapper& wrapper) {
  if (model.ShowMessage("Port list is not synchronized with the GUI application\nDo you want to synchronize the settings?",
                        "Port List Validation", winlite::MB_YESNO | winlite::MB_ICONQUESTION,
                        winlite::IDYES) != winlite::IDYES)
    return 1;
  // The views are held while a step changes the list, and let go however the step ends.
  const auto withUpdatesLocked = [&model](auto step) {
    model.LockUpdates();
    const CqzScopeExit unlock([&model] { model.UnlockUpdates(); });
    step();
  };
  std::int32_t status = 0;
  bool thrown = false;
  try {
    status = wrapper.RefreshPortList();
    if (status >= 0) {
      // The views see the empty list at once, then the rebuilt one.
      withUpdatesLocked([&model] { model.GetDataMgr().ClearPortsAndTerminals(true); });
      withUpdatesLocked([&] {
        auto& setup = model.GetSetup();
        status = wrapper.GetPortList(model.GetDataMgr(), true, setup.ReadMeasurementType());
        if (status >= 0) status = setup.SyncInvolved(true);
      });
    }
  } catch (std::int32_t failure) {
    status = failure;
  } catch (...) {
    thrown = true;
  }
  if (status < 0 || thrown) {
    std::string text;
    wrapper.GetLastStatus(status, text, false);
    if (thrown && status >= 0) status = E_FAIL;
    model.SetLastError(status, text);
  }
  return status;
}
