// qzGridRowActions.h - what the port and terminal rows of the components' results grids do alike
// on a click or a pointer rest: the object's menu, its colour dialog and the cell tips
#pragma once

#include <cstdint>
#include <string>

#include "winlite/types.h"

class IqzDataAnalysisBase;
namespace NqzTools {
class CqzNestablePopupMenu;
}

namespace NqzGridRowActions {

// The menu at the cursor position for window; false for no menu or when it could not be shown.
bool TrackAtCursor(NqzTools::CqzNestablePopupMenu* menu, winlite::HWND window);
// A measurement row's menu: the data set's own with the model's nested into it, or the model's
// alone for a row without a data set.
bool TrackDataSetMenu(NqzTools::CqzNestablePopupMenu* dataSet, NqzTools::CqzNestablePopupMenu* model,
                      winlite::HWND window);
// The colour dialog owned by owner, preset with colour; true with the chosen colour on OK.
bool PickColour(winlite::HWND owner, std::uint32_t& colour);
// The tip of a port's or terminal's cell showing text: why a fixed text stands there, the
// object's system, port and terminal in the name and copy columns, what the Show and Color
// columns do, else text.
std::string CellTip(const std::string& text, int column, const std::string& system, const IqzDataAnalysisBase& analysis,
                    int copiedColumn = 3, int colourColumn = 2);

}  // namespace NqzGridRowActions
