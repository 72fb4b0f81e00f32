// qzGraphOverGridDialog.h - the dialog of a measurement control in place: the graph's place (a
// button, 129 by 48 dialog units) over the results grid (129 by 46), 130 by 94 in all
//   winlite::DialogTemplate ControlTemplate() { return QzGraphOverGridDialog(kGraphItem, kGridItem); }
#pragma once

namespace winlite {
struct DialogTemplate;
}

winlite::DialogTemplate QzGraphOverGridDialog(int graphItem, int gridItem);
