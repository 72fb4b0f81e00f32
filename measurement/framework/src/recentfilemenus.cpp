// recentfilemenus.cpp - the recent workspaces on the File menu and the recent measurements on the
// Measurement menu, in the menu that fits whether a measurement is active
#include <string>
#include <utility>
#include <vector>

#include "framework/qzMainFrameBars.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/crecentfilelist.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Each recent list has this many command ids from its first one.
constexpr int kRecentIds = static_cast<int>(mainframe::kRecentMeasurements);

// The list's entries ("&1 <name>", ...) in place of the item of the first id; without entries the
// item stays, and shows grayed as nothing takes its command.
void FillRecentItems(otlite::MenuDef& menu, unsigned firstId, const mfclite::CRecentFileList* list) {
  const int count = list ? list->GetCount() : 0;
  if (count == 0) return;
  for (otlite::PopupDef& popup : menu)
    for (auto item = popup.items.begin(); item != popup.items.end(); ++item) {
      if (item->id != firstId) continue;
      std::vector<otlite::MenuItemDef> entries;
      for (int index = 0; index < count && index < kRecentIds; ++index)
        entries.push_back({firstId + static_cast<unsigned>(index), "&" + std::to_string(index + 1) + " " + list->GetDisplayName(index)});
      popup.items.insert(popup.items.erase(item), entries.begin(), entries.end());
      return;
    }
}

}  // namespace

void CqzTavApp::BindRecentCommands(unsigned firstId, const mfclite::CRecentFileList* list,
                                   void (CqzTavApp::*open)(int index)) {
  // Only the entries listed take their commands.
  const int count = list ? list->GetCount() : 0;
  for (int index = 0; index < kRecentIds; ++index) {
    const int id = static_cast<int>(firstId) + index;
    if (index < count)
      mainFrame_->OnCommand(id, [this, open, index] { (this->*open)(index); });
    else
      mainFrame_->RemoveCommand(id);
  }
}

void CqzTavApp::OnUpdateRecentMeasurement() {
  if (!mainFrame_) return;
  BindRecentCommands(mainframe::kFirstRecentMeasurement, measurementFiles_.get(), &CqzTavApp::OnOpenRecentMeasurement);
  BindRecentCommands(mainframe::kFirstRecentWorkspace, workspaces_.get(), &CqzTavApp::OnOpenRecentWorkspace);
  otlite::MenuDef menu =
      HasWorkspaceModel() && GetWorkspaceModel()->m_activeMeasurement.Value() ? mainframe::MeasurementMenu() : mainframe::MainMenu();
  FillRecentItems(menu, mainframe::kFirstRecentMeasurement, measurementFiles_.get());
  FillRecentItems(menu, mainframe::kFirstRecentWorkspace, workspaces_.get());
  mainFrame_->GetMenuBar().SetMenu(menu);
}

void CqzTavApp::OnOpenRecentMeasurement(int index) { OpenRecentEntry(measurementFiles_.get(), index); }

void CqzTavApp::OnOpenRecentWorkspace(int index) { OpenRecentEntry(workspaces_.get(), index); }

void CqzTavApp::OpenRecentEntry(mfclite::CRecentFileList* list, int index) {
  if (!list || index < 0 || index >= list->GetCount()) return;
  // A copy: opening moves the entry within the list.
  const std::string path = (*list)[index];
  if (OpenDocumentFile(path) == nullptr) {
    list->Remove(index);
    OnUpdateRecentMeasurement();
  }
}
