// qzMeasGridRowMeasure.h - the top row of a data set in a component's results grid: its grid,
// its data set, its logger, the expansion and deletability it takes from the set, its copy
// mark, menu and refresh, and the observers of the sync state, the unit captions and the fail
// marks; the component names what the captions and marks follow, fills them and copies and
// deletes the set
//   class CqzEYEGridRowMeasure : public CqzMeasGridRowMeasure<CqzEYEGridWnd, CqzEYEDataMgr> { ... };
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowBase.h"

template <class GridT, class DataT>
class CqzMeasGridRowMeasure : public CqzGridRowBase {
 public:
  using GridType = GridT;

  // The data can be copied while the model allows it.
  bool IsCopyAvailable() override {
    auto* model = GridModel();
    return model && model->CanCopyData();
  }
  // Every port and terminal of the set to the clipboard.
  HRESULT Copy(bool) override {
    auto* model = GridModel();
    if (!data_ || !model) return S_FALSE;
    data_->MarkAllForCopy();
    return SUCCEEDED(model->CopyDataToClipboard()) ? S_OK : S_FALSE;
  }
  // A copied set can be deleted: it leaves the model's copied data.
  bool IsDeleteAvailable() override { return data_ && data_->IsCopied(); }
  // Expanded unless the set remembers otherwise.
  bool IsRememberedExpanded() const override { return !data_ || data_->IsExpanded(); }
  void RememberExpanded(bool expanded) override {
    if (data_) data_->SetExpanded(expanded);
  }
  CqzLogger& GetLogger() override { return logger_; }

  // The row in the control with the copy mark of a copied set, following the model's sync state
  // and what the component names, and filled.
  bool InsertRow() override {
    CqzGridRowBase::InsertRow();
    if (auto* model = GridModel()) {
      syncObserver_.ObserveOnly(&model->GetSyncStateSubject());
      Follow();
    }
    if (data_) SetCellText(3, data_->IsCopied() ? "X" : "");
    return Update();
  }
  bool Update() override {
    RefreshSyncColours();
    RefreshUnits();
    RefreshPassFail();
    return true;
  }
  // Column 0: the data set's menu with the model's after it.
  void OnContextMenu(int column, winlite::HWND window) override {
    auto* model = GridModel();
    if (column != 0) return;
    NqzGridRowActions::TrackDataSetMenu(data_ ? data_->PopupMenu() : nullptr, model ? model->PopupMenu() : nullptr,
                                        window);
  }

 protected:
  CqzMeasGridRowMeasure(GridT* window, DataT* data, int level, std::string text, const char* loggerName)
      : CqzGridRowBase(window, level, std::move(text)), logger_(loggerName), data_(data) {}

  GridT* Grid() const { return static_cast<GridT*>(Model()); }
  // The component's model, null without a grid or a model.
  auto* GridModel() const { return Grid() ? Grid()->Model() : nullptr; }
  // Live data that no longer match the model's settings.
  bool IsOutOfSync() const {
    auto* model = GridModel();
    return model && !model->IsSynchronized() && data_ && !data_->IsCopied();
  }
  // The background of the row's cells: the out-of-sync colour or the face colour.
  winlite::COLORREF SyncBackColour() const { return IsOutOfSync() ? GridT::kOutOfSync : GridT::kButtonFace; }

  // What the unit captions and the fail marks follow, through FollowUnits and FollowVerdicts;
  // called with the grid's model present.
  virtual void Follow() = 0;
  // The cells' background for the sync state across the grid's kColumns columns; a component
  // that colours more states its own.
  virtual void RefreshSyncColours() {
    const winlite::COLORREF colour = SyncBackColour();
    for (int column = 0; column < GridT::kColumns; ++column) SetCellBackColor(column, colour);
  }
  // The unit captions and the fail marks.
  virtual void RefreshUnits() = 0;
  virtual void RefreshPassFail() = 0;

  // The unit captions, or the fail marks, follow exactly these subjects.
  void FollowUnits(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) { Attach(unitsObserver_, subjects); }
  void FollowVerdicts(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) { Attach(passFailObserver_, subjects); }

  CqzLogger logger_;
  DataT* data_;

 private:
  using Observer = NqzTools::CqzObserverImpl<CqzMeasGridRowMeasure>;
  static void Attach(Observer& observer, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
    observer.DisconnectAll();
    for (NqzTools::CqzSubjectBase* subject : subjects) observer.Observe(subject);
  }

  Observer syncObserver_{this, &CqzMeasGridRowMeasure::RefreshSyncColours};
  Observer unitsObserver_{this, &CqzMeasGridRowMeasure::RefreshUnits};
  Observer passFailObserver_{this, &CqzMeasGridRowMeasure::RefreshPassFail};
};
