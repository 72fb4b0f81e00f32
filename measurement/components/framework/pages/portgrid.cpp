// portgrid.cpp - the Ports page's grid: the control's ports and terminals read into check rows,
// toggled by the user and written back to the control
#include <memory>
#include <string>

#include "com/bstr.h"
#include "qzframework/pages/qzMeasBaseGridPortWnd.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/qzTavMeasureBase.h"
#include "sfttree/cells.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// Puts the control's drawing back as it found it, however the write-back ends.
class DrawingPaused {
 public:
  explicit DrawingPaused(IDispatch* object) : object_(object) {
    VARIANT value;
    VariantInit(&value);
    const bool readable = SUCCEEDED(GetDispatchProperty(object_, kDispidRedrawingEnabled, &value));
    wasOn_ = readable && value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    if (wasOn_) Put(VARIANT_FALSE);
  }
  DrawingPaused(const DrawingPaused&) = delete;
  DrawingPaused& operator=(const DrawingPaused&) = delete;
  ~DrawingPaused() {
    if (wasOn_) Put(VARIANT_TRUE);
  }

 private:
  void Put(VARIANT_BOOL on) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = on;
    PutDispatchProperty(object_, kDispidRedrawingEnabled, value);
  }

  IDispatch* object_;
  bool wasOn_ = false;
};

// The control's text queries: kind 1 the row scrolled to the top, kind 3 a row's text; no
// text for any other kind.
void AnswerTextQuery(std::string& buffer, int kind, int row, int, void* user) {
  const auto* grid = static_cast<const CSftTreeSplit*>(user);
  if (kind == 1) buffer = "Item " + std::to_string(row) + " is on top";
  if (kind == 3 && grid != nullptr && row >= 0 && row < grid->GetRowCount()) buffer = grid->GetRowText(row);
}

std::string TakeText(BSTR text) {
  std::string taken = com::Utf8FromBstr(text);
  SysFreeString(text);
  return taken;
}

}  // namespace

CqzMeasBaseGridPortWnd::CqzMeasBaseGridPortWnd() {
  OnMessage(WM_KEYDOWN, [this](WPARAM key, LPARAM flags) -> LRESULT {
    if (int(key) != VK_SPACE) return sfttree::DefaultProc(m_hWnd, WM_KEYDOWN, key, flags);
    ToggleRow(GetCurrentRow());
    return 0;
  });
  OnMessage(sfttree::kNotify, [this](WPARAM code, LPARAM) -> LRESULT {
    if (int(code) == sfttree::kTextClickLeft) ToggleRow(GetCurrentRow());
    return 0;
  });
}

CqzMeasBaseGridPortWnd::~CqzMeasBaseGridPortWnd() { DeleteRows(); }

bool CqzMeasBaseGridPortWnd::TakeOver(int controlId, HWND dialog) {
  const HWND control = winlite::GetDlgItem(dialog, controlId);
  if (control == nullptr || !Attach(control)) return false;
  marks_.Create();
  SetColumns({{"Select Measurement\r\nPorts", GetClientRect().right}});
  SetToolTipCallback(AnswerTextQuery, this);
  SetFocus(m_hWnd);
  return true;
}

PortGridItem* CqzMeasBaseGridPortWnd::ItemAt(int row) const { return static_cast<PortGridItem*>(GetItemData(row)); }

bool CqzMeasBaseGridPortWnd::IsRowChecked(int row) const {
  sfttree::CellInfo cell;
  return sfttree::GetCellInfo(m_hWnd, row, 0, cell) && cell.bitmap != nullptr && cell.bitmap == marks_.Checked();
}

void CqzMeasBaseGridPortWnd::ShowChecked(int row, bool checked) {
  sfttree::CellInfo cell;
  if (!sfttree::GetCellInfo(m_hWnd, row, 0, cell)) return;
  cell.bitmap = checked ? marks_.Checked() : marks_.Empty();
  sfttree::SetCellInfo(m_hWnd, row, 0, cell);
}

void CqzMeasBaseGridPortWnd::DeleteRows() {
  if (m_hWnd == nullptr || !IsWindow(m_hWnd)) return;
  for (int row = 0; row < GetRowCount(); ++row) delete ItemAt(row);
  sfttree::DeleteAllRows(m_hWnd);
}

void CqzMeasBaseGridPortWnd::Load(IUnknown* object) {
  com::ComPtr<ITavMeasureBase> measure;
  if (busy_ || m_hWnd == nullptr || object == nullptr ||
      FAILED(object->QueryInterface(ITavMeasureBase::Iid(), measure.ReceiveVoid())))
    return;
  DeleteRows();
  SHORT ports = 0;
  if (FAILED(measure->GetAnalyzerPortCount(&ports))) ports = 0;
  for (SHORT index = 0; index < ports; ++index) {
    SHORT portId = -1;
    BSTR name = nullptr;
    SHORT terminals = 0;
    if (FAILED(measure->GetPortId(index, &portId)) || FAILED(measure->GetAnalyzerPortName(portId, &name))) continue;
    auto port = std::make_unique<PortGridItem>();
    port->name = TakeText(name);
    port->portId = portId;
    if (FAILED(measure->GetAnalyzerTermCount(portId, &terminals))) continue;
    VARIANT_BOOL involved = VARIANT_FALSE;
    port->checked = SUCCEEDED(measure->GetPortInvolved(portId, &involved)) && involved != VARIANT_FALSE;
    for (SHORT t = 0; t < terminals; ++t) {
      SHORT termId = -1;
      BSTR termName = nullptr;
      if (FAILED(measure->GetTerminalId(t, portId, &termId)) ||
          FAILED(measure->GetAnalyzerTermName(portId, termId, &termName)))
        continue;
      PortGridItem terminal;
      terminal.name = TakeText(termName);
      terminal.portId = portId;
      terminal.termId = termId;
      VARIANT_BOOL termInvolved = VARIANT_FALSE;
      const HRESULT read = measure->GetTermInvolved(portId, termId, &termInvolved);
      terminal.checked = FAILED(read) || termInvolved != VARIANT_FALSE;
      port->terminals.push_back(std::move(terminal));
    }
    const bool checked = port->checked != 0;
    const int row = AddRow(port->name, 0, port.get());
    port.release();
    ShowChecked(row, checked);
  }
  Invalidate();
}

void CqzMeasBaseGridPortWnd::ToggleRow(int row) {
  PortGridItem* item = ItemAt(row);
  if (item == nullptr) return;
  const bool checked = !IsRowChecked(row);
  item->checked = checked;
  ShowChecked(row, checked);
  bool changed = false;
  for (PortGridItem& terminal : item->terminals) {
    if ((terminal.checked != 0) == checked) continue;
    terminal.checked = checked;
    terminal.changed = 1;
    changed = true;
  }
  if (!changed) return;
  item->changed = 1;
  if (owner_ != nullptr) owner_->SetDirty(true);
  Invalidate();
}

void CqzMeasBaseGridPortWnd::WriteTo(IUnknown** objects, ULONG count) {
  busy_ = true;
  bool written = true;
  // Every control gets the same choice before the marks go.
  for (ULONG i = 0; i < count; ++i) written = WriteToOne(objects[i]) && written;
  if (written) {
    if (owner_ != nullptr) owner_->SetDirty(true);
    for (int row = 0; row < GetRowCount(); ++row) {
      if (PortGridItem* item = ItemAt(row)) {
        item->changed = 0;
        for (PortGridItem& terminal : item->terminals) terminal.changed = 0;
      }
    }
  }
  busy_ = false;
}

bool CqzMeasBaseGridPortWnd::WriteToOne(IUnknown* object) {
  com::ComPtr<ITavMeasureBase> measure;
  if (object == nullptr || FAILED(object->QueryInterface(ITavMeasureBase::Iid(), measure.ReceiveVoid()))) return false;
  bool written = true;
  // A control whose drawing switch cannot be read is written with its drawing as it is.
  DrawingPaused drawing(measure.Get());
  for (int row = 0; written && row < GetRowCount(); ++row) {
    const PortGridItem* item = ItemAt(row);
    if (item == nullptr || !item->IsPortRow() || item->changed == 0) continue;
    for (const PortGridItem& terminal : item->terminals) {
      written = SUCCEEDED(measure->SetTermInvolved(SHORT(terminal.portId), SHORT(terminal.termId),
                                                   terminal.checked ? VARIANT_TRUE : VARIANT_FALSE));
      if (!written) break;
    }
  }
  return written;
}
