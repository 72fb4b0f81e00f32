// gridportmenus.cpp - the menus of the output timing Ports table: a port's clock chosen among the
// terminals of every port (or none) and its clock edge
#include <string>
#include <vector>

#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "sfttree/cells.h"
#include "skewgauge/qzDUTTimingAnalysis.h"
#include "skewgauge/qzGridPortWnd.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/window.h"

namespace {

// Commands start at 1 because TrackPopupMenuEx with TPM_RETURNCMD answers 0 when the menu is
// dismissed without a choice.
constexpr int kNoneCommand = 1;

// Appends an item with the command, or the sub-menu under its title.
void AddItem(winlite::HMENU menu, int command, std::string text, winlite::HMENU submenu = nullptr) {
  // The text is taken by value because dwTypeData needs a writable character pointer. With a
  // sub-menu the mask leaves out MIIM_ID, so the command passed along with it has no effect.
  winlite::MENUITEMINFO item;
  item.fMask = winlite::MIIM_TYPE | (submenu ? winlite::MIIM_SUBMENU : winlite::MIIM_ID);
  item.wID = winlite::UINT(command);
  item.hSubMenu = submenu;
  item.dwTypeData = text.data();
  item.cch = winlite::UINT(text.size());
  // Position -1 with by-position set to true puts the item at the end, so menus read in the order
  // of the calls.
  winlite::InsertMenuItem(menu, winlite::UINT(-1), true, &item);
}

}  // namespace

// Shows the menu at the cell's top left corner and returns the chosen command, or 0 for none. It
// destroys the menu together with its attached sub-menus, so a caller must not use either
// afterwards.
int CqzGridPortWnd::TrackAtCell(winlite::HMENU menu, int row, int column) {
  const winlite::RECT cell = sfttree::GetCellRects(m_hWnd, row, column).cell;
  const winlite::POINT at = winlite::ClientToScreen(m_hWnd, {cell.left, cell.top});
  const int chosen = winlite::TrackPopupMenuEx(menu, winlite::TPM_LEFTALIGN | winlite::TPM_RIGHTBUTTON |
                                                         winlite::TPM_RETURNCMD,
                                               at.x, at.y, m_hWnd);
  winlite::DestroyMenu(menu);
  winlite::SetFocus(m_hWnd);
  return chosen;
}

void CqzGridPortWnd::OnClockMenu(int row) {
  CqzGridPortEntry* entry = EntryOf(row);
  if (entry == nullptr) return;
  winlite::HMENU menu = winlite::CreatePopupMenu();
  AddItem(menu, kNoneCommand, "None");
  // The terminals offered, by their command less 2.
  std::vector<const CqzGridPortEntry*> offered;
  // Every row is visited, the edited one included, so a port's own terminals are offered as well.
  for (int other = 0; other < GetRowCount(); ++other) {
    const CqzGridPortEntry* port = EntryOf(other);
    if (port == nullptr || port->terminals.empty()) continue;
    winlite::HMENU terminals = winlite::CreatePopupMenu();
    for (const CqzGridPortEntry& terminal : port->terminals) {
      // These pointers lead into the ports' terminal vectors, which must not grow or be refilled
      // until the choice has been read.
      offered.push_back(&terminal);
      // The size is taken after the push, so the first terminal gets command 2. With two terminals
      // on one port and one on the next the commands are 2, 3 and 4, and choosing 4 reads
      // offered[4 - 1 - 1], the third terminal.
      AddItem(terminals, int(offered.size()) + kNoneCommand, terminal.name);
    }
    AddItem(menu, 0, port->name, terminals);
  }
  const int chosen = TrackAtCell(menu, row, kClockColumn);
  if (chosen == kNoneCommand) {
    SetCellText(row, kClockColumn, "None");
    entry->changed = true;
    page_.SetDirty(true);
    // Apply hands these three values to SetClockTerminal as they are, so this is how "None"
    // reaches the control.
    entry->clockPortId = -1;
    entry->clockTerminalId = -1;
    entry->clockEdge = EdgeNone;
    SetClockEdgeCell(row, false, true);
  } else if (chosen > kNoneCommand && std::size_t(chosen - kNoneCommand) <= offered.size()) {
    const CqzGridPortEntry& terminal = *offered[std::size_t(chosen - kNoneCommand - 1)];
    if (terminal.portId != entry->clockPortId || terminal.terminalId != entry->clockTerminalId) {
      entry->changed = true;
      page_.SetDirty(true);
    }
    entry->clockPortId = std::int16_t(terminal.portId);
    entry->clockTerminalId = std::int16_t(terminal.terminalId);
    entry->clockEdge = EdgePositive;
    SetCellText(row, kClockColumn, terminal.name);
    SetClockEdgeCell(row, true, true);
  }
}

void CqzGridPortWnd::OnClockEdgeMenu(int row) {
  CqzGridPortEntry* entry = EntryOf(row);
  if (entry == nullptr) return;
  static const char* const kEdges[] = {"Positive", "Negative", "Both"};
  winlite::HMENU menu = winlite::CreatePopupMenu();
  for (int edge = 0; edge < 3; ++edge) AddItem(menu, edge + 1, kEdges[edge]);
  const int chosen = TrackAtCell(menu, row, kEdgeColumn);
  if (chosen < 1 || chosen > 3) return;
  // The command less 1 is stored directly as the edge, so the order of kEdges must match the
  // numeric values of the edge enumeration: "Negative" has command 2 and is stored as 1.
  entry->clockEdge = chosen - 1;
  entry->changed = true;
  SetCellText(row, kEdgeColumn, kEdges[chosen - 1]);
  page_.SetDirty(true);
}
