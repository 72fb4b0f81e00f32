// qzMeasBaseGridPortWnd.h - the check-box grid of the Ports page: one row per analyzer port,
// standing for all its terminals, checked when they take part in the measurement
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzframework/grid/qzGridMarks.h"
#include "sfttree/sfttree.h"

struct IUnknown;
class CqzTavMeasurePropPage;

// A port row (port id not negative, terminal id negative) with its terminals, or one terminal.
struct PortGridItem {
  bool IsPortRow() const { return portId >= 0 && termId < 0; }

  std::vector<PortGridItem> terminals;
  std::string name;
  std::int32_t portId = -1;
  std::int32_t termId = -2;
  std::uint8_t changed = 0;
  std::uint8_t checked = 1;
};

// Owns the items of its rows. A click on a row or the space bar on the current row toggles it.
class CqzMeasBaseGridPortWnd : public CSftTreeSplit {
 public:
  CqzMeasBaseGridPortWnd();
  ~CqzMeasBaseGridPortWnd() override;

  // Takes over the dialog's tree-grid control: the check images, one column, the focus.
  bool TakeOver(int controlId, winlite::HWND dialog);
  // The page made dirty by a toggle that changes a terminal; not owned.
  void SetOwnerPage(CqzTavMeasurePropPage* page) { owner_ = page; }

  // The ports and terminals of the control with their involvement; a terminal whose involvement
  // cannot be read counts as involved. Nothing happens while a write-back runs.
  void Load(IUnknown* object);
  // Puts the involvement of every terminal of a changed row to each control with its drawing off;
  // the changes are forgotten once every control took them. The first failing call ends the
  // writing to that control without a word.
  void WriteTo(IUnknown** objects, ULONG count);
  void ToggleRow(int row);
  void DeleteRows();

  PortGridItem* ItemAt(int row) const;
  bool IsRowChecked(int row) const;

 private:
  void ShowChecked(int row, bool checked);
  bool WriteToOne(IUnknown* object);

  CqzGridMarkSet marks_;
  CqzTavMeasurePropPage* owner_ = nullptr;
  bool busy_ = false;
};
