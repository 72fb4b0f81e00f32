// gridrowactions.cpp - the menu, colour dialog and tips of the results grids' port and terminal rows
#include "qzframework/grid/qzGridRowActions.h"

#include "mfclite/colordialog.h"
#include "qzPopupMenu.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "winlite/controls/tooltip.h"

namespace NqzGridRowActions {

// These helpers serve the rows' mouse actions: menus open at the cursor, a dialog changes a
// colour, and a tip is chosen for a cell. Menu calls end in this function, which returns false
// when there is no menu to show.
bool TrackAtCursor(NqzTools::CqzNestablePopupMenu* menu, winlite::HWND window) {
  if (!menu) return false;
  winlite::POINT cursor{};
  winlite::GetCursorPos(&cursor);
  return menu->Track(window, cursor, false);
}

bool TrackDataSetMenu(NqzTools::CqzNestablePopupMenu* dataSet, NqzTools::CqzNestablePopupMenu* model,
                      winlite::HWND window) {
  if (!dataSet) return TrackAtCursor(model, window);
  // The model's items join the data set's menu so that one menu shows both; without a data set the
  // model's menu is shown alone.
  if (model) dataSet->AddItems(*model);
  return TrackAtCursor(dataSet, window);
}

bool PickColour(winlite::HWND owner, std::uint32_t& colour) {
  // The present colour is preselected, and the variable is written only after OK.
  mfclite::CColorDialog dialog(colour, 0, mfclite::CWnd::FromHandlePermanent(owner));
  if (dialog.DoModal() != winlite::IDOK) return false;
  colour = dialog.GetColor();
  return true;
}

std::string CellTip(const std::string& text, int column, const std::string& system, const IqzDataAnalysisBase& analysis,
                    int copiedColumn, int colourColumn) {
  // A tip found for the text itself takes precedence over the column's tip.
  if (std::string why = NqzGridTips::ForCellText(text); !why.empty()) return why;
  if (column == 0 || column == copiedColumn)
    return NqzGridTips::ForObject(system, int(analysis.GetPortId()), int(analysis.GetTerminalId()),
                                  analysis.IsTerminal(), analysis.IsCopied());
  if (column == 1) return NqzGridTips::kShowColumn;
  if (column == colourColumn) return "Selects color of terminal on graph";
  return text;
}

}  // namespace NqzGridRowActions
