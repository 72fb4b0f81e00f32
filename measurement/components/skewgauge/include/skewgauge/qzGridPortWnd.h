// qzGridPortWnd.h - the output timing Ports page's table: one row per analyzer port of the edited
// control with its involvement box, its clock terminal and the clock edge, read from and written
// to the control through its interfaces
//   CqzGridPortWnd grid(page);
//   grid.SubclassDlgItem(kGridId, page.m_hWnd);
//   grid.Fill(object, -1);   ...   grid.Apply(object, -1);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "qzframework/grid/qzGridMarks.h"
#include "sfttree/sfttree.h"

class CqzTavMeasurePropPage;
struct ITavMeasureBase;
struct IqzMeasureDUTOutput;

// A row's port, or one terminal of a port.
struct CqzGridPortEntry {
  std::string name;
  std::int32_t portId = -1;
  std::int32_t terminalId = -2;
  std::int32_t clockEdge = 0;  // ClockEdgeEnums; a terminal's is not read
  std::int16_t clockPortId = -1;
  std::int16_t clockTerminalId = -1;
  bool changed = false;
  bool involved = true;
  std::vector<CqzGridPortEntry> terminals;

  bool IsPort() const { return portId >= 0 && terminalId < 0; }
  // Ids below 1 mean no clock.
  bool HasClock() const { return clockPortId >= 1 && clockTerminalId >= 1; }
};

class CqzGridPortWnd : public CSftTreeSplit {
 public:
  static constexpr int kNameColumn = 0, kClockColumn = 1, kEdgeColumn = 2;
  static constexpr winlite::DWORD kNoClockBack = 0x00C8C8C8, kClockBack = 0x00FFFFFF;

  // page: the page whose dirty flag the grid sets and whose settings-error box it shows.
  explicit CqzGridPortWnd(CqzTavMeasurePropPage& page);
  ~CqzGridPortWnd() override;

  // Takes over the dialog's tree-grid item and sets it up.
  bool SubclassDlgItem(int id, winlite::HWND parent);
  // The pictures, the columns and the focus; true.
  bool Initalize();
  // The rows from the object's ports; nothing while applying or without an object.
  void Fill(IUnknown* object, DISPID dispid);
  // Every row's terminals and clock to the object, with its drawing off meanwhile; the first
  // failure is shown, stops the writing and is returned (the page stays dirty).
  HRESULT Apply(IUnknown* object, DISPID dispid);
  void DeleteRows();

  // The row's new state from its box, for the port and all its terminals.
  void ToggleInvolved(int row);
  // The menus of the clock and edge cells of a row with an entry.
  void OnClockMenu(int row);
  void OnClockEdgeMenu(int row);
  void SetClockEdgeCell(int row, bool hasClock, bool writeText);
  // The row's entry; null for a row without one.
  CqzGridPortEntry* EntryOf(int row) const;

 private:
  void AddPortEntry(IqzMeasureDUTOutput& control, SHORT portId);
  void WriteClockCell(int row, const CqzGridPortEntry& entry, ITavMeasureBase& control);
  void SetCellText(int row, int column, const std::string& text);
  void ShowInvolved(int row, bool involved);
  // The choice of a popup menu shown at the cell's top-left corner; 0 for none.
  int TrackAtCell(winlite::HMENU menu, int row, int column);
  void OnClicked(winlite::POINT point);

  CqzTavMeasurePropPage& page_;
  CqzGridMarkSet marks_;
  std::vector<std::unique_ptr<CqzGridPortEntry>> entries_;
  bool busy_ = false;
};
