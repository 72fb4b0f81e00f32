// recentmeasurements.cpp - the recent measurements on the Measurement menu, in the menu that
// fits whether a measurement is active
#include <string>
#include <utility>
#include <vector>

#include "framework/qzMainFrameBars.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/crecentfilelist.h"
#include "workspacemodel/qzWorkspaceModel.h"

void CqzTavApp::OnUpdateRecentMeasurement() {
  if (!mainFrame_) return;
  // Only the entries listed take their commands: without any, "Recent File" shows grayed.
  const int count = measurementFiles_ ? measurementFiles_->GetCount() : 0;
  for (int index = 0; index < static_cast<int>(mainframe::kRecentMeasurements); ++index) {
    const int id = static_cast<int>(mainframe::kFirstRecentMeasurement) + index;
    if (index < count)
      mainFrame_->OnCommand(id, [this, index] { OnOpenRecentMeasurement(index); });
    else
      mainFrame_->RemoveCommand(id);
  }
  otlite::MenuDef menu =
      HasWorkspaceModel() && GetWorkspaceModel()->m_activeMeasurement.Value() ? mainframe::MeasurementMenu() : mainframe::MainMenu();
  for (otlite::PopupDef& popup : menu)
    for (auto item = popup.items.begin(); item != popup.items.end(); ++item) {
      if (item->id != mainframe::kFirstRecentMeasurement || count == 0) continue;
      std::vector<otlite::MenuItemDef> entries;
      for (int index = 0; index < measurementFiles_->GetCount(); ++index) {
        std::string text(1, '&');
        text += std::to_string(index + 1);
        text += ' ';
        text += measurementFiles_->GetDisplayName(index);
        entries.push_back({mainframe::kFirstRecentMeasurement + static_cast<unsigned>(index), std::move(text)});
      }
      item = popup.items.insert(popup.items.erase(item), entries.begin(), entries.end());
      break;
    }
  mainFrame_->GetMenuBar().SetMenu(menu);
}

void CqzTavApp::OnOpenRecentMeasurement(int index) {
  if (!measurementFiles_ || index < 0 || index >= measurementFiles_->GetCount()) return;
  const std::string path = (*measurementFiles_)[index];
  if (OpenDocumentFile(path) == nullptr) {
    measurementFiles_->Remove(index);
    OnUpdateRecentMeasurement();
  }
}
