// qzMeasGridRowMeasure.h - the top row of a data set in a component's results grid: its grid,
// its data set, its logger, and the expansion and deletability it takes from the set; the
// component fills the cells and names its copy, delete and menu
//   class CqzEYEGridRowMeasure : public CqzMeasGridRowMeasure<CqzEYEGridWnd, CqzEYEDataMgr> { ... };
#pragma once

#include <string>
#include <utility>

#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridRowBase.h"

template <class GridT, class DataT>
class CqzMeasGridRowMeasure : public CqzGridRowBase {
 public:
  // A copied set can be deleted: it leaves the model's copied data.
  bool IsDeleteAvailable() override { return data_ && data_->IsCopied(); }
  // Expanded unless the set remembers otherwise.
  bool IsRememberedExpanded() const override { return !data_ || data_->IsExpanded(); }
  void RememberExpanded(bool expanded) override {
    if (data_) data_->SetExpanded(expanded);
  }
  CqzLogger& GetLogger() override { return logger_; }

 protected:
  CqzMeasGridRowMeasure(GridT* window, DataT* data, int level, std::string text, const char* loggerName)
      : CqzGridRowBase(window, level, std::move(text)), logger_(loggerName), data_(data) {}

  GridT* Grid() const { return static_cast<GridT*>(Model()); }

  CqzLogger logger_;
  DataT* data_;
};
