// gridportwnd.cpp - the output timing Ports page's table: its set-up, its rows filled from the
// control's ports with their clocks, the involvement toggled by port, and the write-back of
// every row to the control
#include "skewgauge/qzGridPortWnd.h"

#include "com/bstr.h"
#include "dutpagetiming.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "sfttree/cells.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

// A text the control answers; false when the call fails.
template <class Call>
bool AskText(std::string& text, Call call) {
  // The answered string belongs to the caller and is freed here on success and failure alike. The
  // text is overwritten in both cases, so a caller that wants a fallback must set it after a false
  // result.
  BSTR answer = nullptr;
  const HRESULT asked = call(&answer);
  text = com::Utf8FromBstr(answer);
  SysFreeString(answer);
  return SUCCEEDED(asked);
}

const char* EdgeText(std::int32_t edge) {
  switch (edge) {
    case EdgeNone: return "None";
    case EdgePositive: return "Positive";
    case EdgeNegative: return "Negative";
    case EdgeBoth: return "Both";
    default: return "Invalid ID";
  }
}

}  // namespace

// Both handlers act first and then pass the message on to the tree's default procedure, so its own
// selection and scrolling still work. The page is held by reference and must outlive the table.
CqzGridPortWnd::CqzGridPortWnd(CqzTavMeasurePropPage& page) : page_(page) {
  OnMessage(sfttree::kNotify, [this](winlite::WPARAM code, winlite::LPARAM point) -> winlite::LRESULT {
    if (code == sfttree::kTextClickLeft || code == sfttree::kTextClickRight)
      OnClicked({winlite::GET_X_LPARAM(point), winlite::GET_Y_LPARAM(point)});
    return sfttree::DefaultProc(m_hWnd, sfttree::kNotify, code, point);
  });
  OnMessage(winlite::WM_KEYDOWN, [this](winlite::WPARAM key, winlite::LPARAM flags) -> winlite::LRESULT {
    // The space bar toggles the current row from any column. A negative current row means that
    // there is none.
    if (key == winlite::VK_SPACE && GetCurrentRow() >= 0) ToggleInvolved(GetCurrentRow());
    return sfttree::DefaultProc(m_hWnd, winlite::WM_KEYDOWN, key, flags);
  });
}

CqzGridPortWnd::~CqzGridPortWnd() = default;

// The columns are set up only once the dialog item has been subclassed, since the set-up works on
// its window.
bool CqzGridPortWnd::SubclassDlgItem(int id, winlite::HWND parent) {
  return CWnd::SubclassDlgItem(id, parent) && Initalize();
}

bool CqzGridPortWnd::Initalize() {
  // The check marks are created before any row exists, because ShowInvolved takes its bitmaps from
  // them.
  marks_.Create();
  // The titles must stand in the order of kNameColumn, kClockColumn and kEdgeColumn, by which the
  // cells are written and clicks are told apart.
  SetColumns({{"Select Measurement\r\nPorts", 60}, {"Clock", 70}, {"Clock Edge", 50}});
  SetLockedColumns(0);
  winlite::SetFocus(m_hWnd);
  return true;
}

// Gives null for a row out of range, such as a current row of -1, and for a row that was added
// without an entry. Callers rely on this one check and must test the result.
CqzGridPortEntry* CqzGridPortWnd::EntryOf(int row) const {
  return row >= 0 && row < GetRowCount() ? static_cast<CqzGridPortEntry*>(GetItemData(row)) : nullptr;
}

// The rows go first because their item data are plain pointers to the entries, which clearing
// entries_ destroys.
void CqzGridPortWnd::DeleteRows() {
  if (m_hWnd) sfttree::DeleteAllRows(m_hWnd);
  entries_.clear();
}

// The cell is read, altered and written back so that its other attributes, such as bitmap and
// colour, are kept.
void CqzGridPortWnd::SetCellText(int row, int column, const std::string& text) {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, column, cell);
  cell.text = text;
  sfttree::SetCellInfo(m_hWnd, row, column, cell);
}

void CqzGridPortWnd::ShowInvolved(int row, bool involved) {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, kNameColumn, cell);
  cell.bitmap = involved ? marks_.Checked() : marks_.Empty();
  sfttree::SetCellInfo(m_hWnd, row, kNameColumn, cell);
}

// Colours the edge cell by whether the port has a clock. With writeText the text becomes
// "Positive" or blank; without it the present text stays, which Fill uses to keep a "Negative" or
// "Both" it has just written.
void CqzGridPortWnd::SetClockEdgeCell(int row, bool hasClock, bool writeText) {
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, kEdgeColumn, cell);
  cell.backColor = hasClock ? kClockBack : kNoClockBack;
  if (writeText) cell.text = hasClock ? "Positive" : "";
  sfttree::SetCellInfo(m_hWnd, row, kEdgeColumn, cell);
}

void CqzGridPortWnd::Fill(IUnknown* object, DISPID) {
  const com::ComPtr<IqzMeasureDUTOutput> dut = dutpage::DUTOutputOf(object);
  // While Apply is writing, busy_ keeps a refresh out. It would otherwise delete the entries that
  // Apply is walking through.
  if (busy_ || !dut || m_hWnd == nullptr) return;
  DeleteRows();
  SHORT count = 0;
  if (SUCCEEDED(dut->GetAnalyzerPortCount(&count))) {
    for (SHORT index = 0; index < count; ++index) {
      SHORT portId = -1;
      if (FAILED(dut->GetPortId(index, &portId))) portId = -1;
      AddPortEntry(*dut.Get(), portId);
    }
  }
  // Clock names are written in a second pass, after every port has its row and entry.
  for (int row = 0; row < GetRowCount(); ++row) {
    const CqzGridPortEntry* entry = EntryOf(row);
    if (entry == nullptr) continue;
    WriteClockCell(row, *entry, *dut.Get());
    SetCellText(row, kEdgeColumn, EdgeText(entry->clockEdge));
    // The text is rewritten only for a port without a clock: the "None" from the line above is
    // then blanked, while a clocked port keeps its real edge.
    SetClockEdgeCell(row, entry->HasClock(), !entry->HasClock());
  }
}

void CqzGridPortWnd::WriteClockCell(int row, const CqzGridPortEntry& entry, ITavMeasureBase& control) {
  std::string name = "None";
  // The name is asked for only when there is a clock, and "Error" replaces whatever a failed call
  // left in it.
  if (entry.HasClock() && !AskText(name, [&](BSTR* text) {
        return control.GetAnalyzerTermName(entry.clockPortId, entry.clockTerminalId, text);
      }))
    name = "Error";
  SetCellText(row, kClockColumn, name);
}

void CqzGridPortWnd::AddPortEntry(IqzMeasureDUTOutput& control, SHORT portId) {
  std::string name;
  // A port whose name cannot be read gets no row at all, so row numbers need not equal the
  // control's port indexes.
  if (!AskText(name, [&](BSTR* text) { return control.GetAnalyzerPortName(portId, text); })) return;
  // A port whose terminals cannot be counted has a row without entry.
  SHORT terminals = 0;
  if (FAILED(control.GetAnalyzerTermCount(portId, &terminals))) {
    // The null item data make EntryOf answer null, so the menus, the toggle and Apply all pass
    // over this row.
    AddRow(name, 0, nullptr);
    return;
  }
  auto entry = std::make_unique<CqzGridPortEntry>();
  // The row keeps the entry's raw address. That address stays valid when the unique_ptr is moved
  // into entries_ below and when entries_ grows, because only the pointer moves and not the entry.
  const int row = AddRow(name, 0, entry.get());
  entry->name = name;
  entry->portId = portId;
  SHORT clockPort = -1, clockTerminal = -1;
  ClockEdgeEnums edge = ClockEdgeEnums(-1);
  control.GetClockTerminal(portId, &clockPort, &clockTerminal, &edge);
  if (edge != EdgeNone) {
    entry->clockPortId = clockPort;
    entry->clockTerminalId = clockTerminal;
    entry->clockEdge = edge;
  }
  SetClockEdgeCell(row, edge != EdgeNone, true);
  VARIANT_BOOL involved = VARIANT_FALSE;
  control.GetPortInvolved(portId, &involved);
  entry->involved = involved != VARIANT_FALSE;
  ShowInvolved(row, entry->involved);
  for (SHORT index = 0; index < terminals; ++index) {
    SHORT terminalId = -1;
    if (FAILED(control.GetTerminalId(index, portId, &terminalId))) terminalId = -1;
    CqzGridPortEntry terminal;
    // A terminal without a readable name is left out, so it is neither offered as a clock nor
    // written back by Apply.
    if (!AskText(terminal.name, [&](BSTR* text) { return control.GetAnalyzerTermName(portId, terminalId, text); }))
      continue;
    terminal.portId = portId;
    terminal.terminalId = terminalId;
    VARIANT_BOOL termInvolved = VARIANT_TRUE;
    const HRESULT asked = control.GetTermInvolved(portId, terminalId, &termInvolved);
    // A terminal whose involvement cannot be read counts as involved.
    terminal.involved = FAILED(asked) || termInvolved != VARIANT_FALSE;
    entry->terminals.push_back(std::move(terminal));
  }
  entries_.push_back(std::move(entry));
}

// Flips a port's involvement and gives the new state to all its terminals. Apply writes
// involvement by terminal, so this copying is what carries the port's choice to the control.
void CqzGridPortWnd::ToggleInvolved(int row) {
  CqzGridPortEntry* entry = EntryOf(row);
  if (entry == nullptr) return;
  sfttree::CellInfo cell;
  sfttree::GetCellInfo(m_hWnd, row, kNameColumn, cell);
  // The new state comes from the bitmap on show: a checked cell becomes uninvolved, and a cell
  // with any other bitmap becomes involved.
  entry->involved = cell.bitmap != marks_.Checked();
  ShowInvolved(row, entry->involved);
  for (CqzGridPortEntry& terminal : entry->terminals) {
    terminal.involved = entry->involved;
    terminal.changed = true;
  }
  // Without terminals there is nothing for Apply to write about involvement, so only the mark
  // changes and the page does not become dirty.
  if (entry->terminals.empty()) return;
  entry->changed = true;
  page_.SetDirty(true);
}

// Both mouse buttons lead here. The point is not used: the grid's current row and column decide
// what is done.
void CqzGridPortWnd::OnClicked(winlite::POINT) {
  const int row = GetCurrentRow();
  switch (GetCurrentColumn()) {
    case kNameColumn: ToggleInvolved(row); break;
    case kClockColumn: OnClockMenu(row); break;
    case kEdgeColumn: OnClockEdgeMenu(row); break;
    default: break;
  }
}

// Writes every port row, changed or not: first the involvement of each terminal, then the port's
// clock. The changed flags do not select what is written.
HRESULT CqzGridPortWnd::Apply(IUnknown* object, DISPID) {
  const com::ComPtr<IqzMeasureDUTOutput> dut = dutpage::DUTOutputOf(object);
  if (!dut) return E_NOINTERFACE;
  busy_ = true;
  HRESULT result = S_OK;
  try {
    // Back on afterwards only when it was on, however the writing ends.
    CqzRedrawingOff redrawing(dut.Get());
    for (int row = 0; row < GetRowCount(); ++row) {
      const CqzGridPortEntry* entry = EntryOf(row);
      // Rows without an entry have nothing to write back.
      if (entry == nullptr || !entry->IsPort()) continue;
      const SHORT portId = SHORT(entry->portId);
      for (const CqzGridPortEntry& terminal : entry->terminals) {
        const HRESULT set = dut->SetTermInvolved(portId, SHORT(terminal.terminalId),
                                                 terminal.involved ? VARIANT_TRUE : VARIANT_FALSE);
        page_.ReportSettingsError(dut.Get(), set, kDispidSetTermInvolved, "SetTermInvolved", true);
      }
      const HRESULT set = dut->SetClockTerminal(portId, entry->clockPortId, entry->clockTerminalId,
                                                ClockEdgeEnums(entry->clockEdge));
      page_.ReportSettingsError(dut.Get(), set, dutdispid::kSetClockTerminal, "SetClockTerminal", true);
    }
  } catch (HRESULT failure) {
    // A thrown HRESULT ends the writing at that row. What was set before it stays in the control,
    // and the page stays dirty with its flags kept, so a later Apply writes all rows again.
    result = failure;
  }
  if (SUCCEEDED(result)) {
    page_.SetDirty(false);
    for (const auto& entry : entries_) {
      entry->changed = false;
      for (CqzGridPortEntry& terminal : entry->terminals) terminal.changed = false;
    }
  }
  // Reached after success and after a caught HRESULT, so that Fill can load the table again.
  busy_ = false;
  return result;
}
