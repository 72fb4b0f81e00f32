// qzControlGrid.h - the making of a control's results grid, for the one source of a component
// that instantiates it for its grid (the control's header knows the grid by its name alone)
//   template std::unique_ptr<CqzGridWndBase> QzMakeControlGrid<CqzBERGridWnd>(CqzBERControlModel*);
#pragma once

#include <memory>

#include "qzframework/qzInPlaceMeasControl.h"

template <class Grid, class Model>
std::unique_ptr<CqzGridWndBase> QzMakeControlGrid(Model* model) {
  auto grid = std::make_unique<Grid>();
  grid->SetModel(model);
  return grid;
}
