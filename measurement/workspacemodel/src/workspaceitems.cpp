// workspaceitems.cpp - the workspace's measurements: opening files by kind, recording open
// measurement windows as items, removing items and finding files that moved
#include <strings.h>
#include <sys/stat.h>

#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMDI.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "qzcommon/qzLogger.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSaveFileDialog.h"
#include "workspacemodel/qzSubjectsLocked.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

long uniqueNames = 1;

bool ItemFileExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// The folder part of a path with its closing '/'; empty for a bare name.
std::string ItemFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ItemFileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool SameItemPath(const std::string& one, const std::string& other) { return ::strcasecmp(one.c_str(), other.c_str()) == 0; }

}  // namespace

std::optional<short> CqzWorkspaceModel::ReadKind(const std::string& path) {
  SqzFileInformation information;
  const HRESULT read = ReadFileInformation(path, information);
  if (FAILED(read)) {
    ReportStorageError(read, path);
    return std::nullopt;
  }
  return information.kind;
}

mfclite::COleDocument* CqzWorkspaceModel::OpenDocumentFile(const std::string& path, std::optional<short> kind,
                                                          bool visible) {
  if (!path.empty() && path == GetPathName()) {
    Logger().Log(1, "OpenDocumentFile - workspace already open");
    return this;
  }
  if (!kind) {
    CqzMDICollectionItem* item = FindItem(path);
    if (item && item->m_measurement) {
      item->m_measurement->ActivateFrame(-1);
      Logger().Log(1, "OpenDocumentFile - file already exists in workspace");
      return item->m_measurement->GetDocument();
    }
    kind = ReadKind(path);
    if (!kind) return nullptr;
  }
  if (*kind == SqzFileInformation::kWorkspace) return GetSystemState()->IsRunning() ? nullptr : OpenWorkspace(path);
  return OpenMeasurement(path, kind, visible);
}

CqzMeasureDoc* CqzWorkspaceModel::OpenMeasurement(const std::string& path, std::optional<short> kind, bool visible) {
  SubjectsLocked locked{&m_items, &m_activeMeasurement};
  if (!kind) kind = ReadKind(path);
  if (!kind) return nullptr;
  if (!m_lpRootStg) NewWorkspace();
  if (*kind != SqzFileInformation::kMeasurement || !m_measurements) return nullptr;
  if (!path.empty())
    if (CqzMeasureDoc* open = m_measurements->FindDocument(path)) return open;
  std::optional<winlite::WINDOWPLACEMENT> placement;
  if (const CqzMDICollectionItem* item = path.empty() ? nullptr : FindItem(path)) placement = item->m_placement;
  CqzMeasureDoc* doc = m_measurements->OpenDocumentFile(path, visible, placement ? &*placement : nullptr);
  if (doc) path.empty() ? AddItem(doc) : UpdateItem(path, doc);
  return doc;
}

CqzMeasureDoc* CqzWorkspaceModel::CreateMeasurement(const CqzMeasureItem& item) {
  if (!m_measurements) return nullptr;
  m_measurements->m_pendingItem = item;
  return OpenMeasurement("", SqzFileInformation::kMeasurement, true);
}

CqzMeasureDoc* CqzWorkspaceModel::PasteMeasurement(unsigned format, bool emptyAfter) {
  if (!GetRootStorage()) NewWorkspace();
  if (format != m_clipboardFormat || !m_measurements) return nullptr;
  CqzMeasureDoc* doc = m_measurements->CreateMeasurementFromClipboard(format, emptyAfter, true);
  if (!doc) return nullptr;
  doc->SetModifiedFlag(true);
  AddItem(doc);
  return doc;
}

bool CqzWorkspaceModel::CopyClosedItem(CqzMDICollectionItem* item, unsigned format, bool emptyFirst) {
  SubjectsLocked locked{&m_items, &m_activeMeasurement};
  CqzMDICollectionItem* selected = m_selectedItem.Value();
  // The hidden window may take the focus; the window that had it gets it back.
  const winlite::HWND focus = winlite::GetFocus();
  if (!item || !OpenDocumentFile(item->m_path, {}, false) || !item->m_measurement) return false;
  const bool copied = item->m_measurement->Copy(format, emptyFirst);
  winlite::SendMessage(item->m_measurement->GetFrameHandle(), winlite::WM_CLOSE, 0, 0);
  m_selectedItem.SetValue(selected);
  if (focus && winlite::IsWindow(focus)) winlite::SetFocus(focus);
  return copied;
}

bool CqzWorkspaceModel::NewWorkspace() {
  OnNewDocument();
  {
    SubjectsLocked locked{&m_items, &m_selectedItem};
    m_items.Value().clear();
    m_selectedItem.StoreValue(nullptr);
  }
  SetDefaultTitle();
  return true;
}

std::string CqzWorkspaceModel::MakeUniqueName(const std::string& base) { return base + std::to_string(uniqueNames++); }

bool CqzWorkspaceModel::AddItem(CqzMeasureDoc* doc) {
  IqzMDI* window = doc ? doc->GetWindow() : nullptr;
  if (!window) return false;
  SubjectsLocked locked{&m_items};
  CqzMDICollectionItem item;
  item.m_measurement = window;
  item.m_open = true;
  item.m_title = window->GetTitle();
  item.m_classId = window->GetControlClassId();
  m_items.Value().push_back(item);
  SetModifiedFlag(true);
  return true;
}

bool CqzWorkspaceModel::UpdateItem(const std::string& path, CqzMeasureDoc* doc) {
  IqzMDI* window = doc ? doc->GetWindow() : nullptr;
  if (!window) return false;
  SubjectsLocked locked{&m_items};
  CqzMDICollectionItem* found = nullptr;
  for (CqzMDICollectionItem& item : m_items.Value())
    if ((!path.empty() && SameItemPath(item.m_path, path)) || item.m_measurement == window) {
      found = &item;
      break;
    }
  if (!found) {
    m_items.Value().emplace_back(path);
    found = &m_items.Value().back();
    SetModifiedFlag(true);
  } else if (!SameItemPath(found->m_path, path)) {
    SetModifiedFlag(true);
  }
  found->m_measurement = window;
  found->m_open = true;
  found->m_path = path;
  found->m_title = window->GetTitle();
  found->m_classId = window->GetControlClassId();
  return true;
}

bool CqzWorkspaceModel::OnMeasurementClosed(IqzMDI* measurement) {
  CqzMDICollectionItem* item = FindItem(measurement);
  if (!item) return false;
  SubjectsLocked locked{&m_items, &m_selectedItem};
  item->SaveWindowPlacement();
  item->m_measurement = nullptr;
  item->m_open = false;
  // A measurement never saved has nothing to reopen.
  if (item->m_path.empty()) EraseItem(item);
  return true;
}

bool CqzWorkspaceModel::RemoveItem(CqzMDICollectionItem* item) {
  if (!item) return false;
  if (shell::ShowMessage("The selected item is about to be deleted.\n Do you want to continue?",
                         winlite::MB_YESNO | winlite::MB_ICONQUESTION) != winlite::IDYES)
    return false;
  SubjectsLocked locked{&m_items, &m_activeMeasurement, &m_selectedItem};
  if (!item->m_measurement) {
    EraseItem(item);
    return false;
  }
  const winlite::HWND frame = item->m_measurement->GetFrameHandle();
  // The measurement may ask to save; a cancel keeps its window and the item.
  winlite::SendMessage(frame, winlite::WM_CLOSE, 0, 0);
  if (winlite::IsWindow(frame)) return false;
  SetModifiedFlag(true);
  // A never-saved item went with its window, unless it was saved under a name while closing.
  EraseItem(item);
  return true;
}

void CqzWorkspaceModel::EraseItem(const CqzMDICollectionItem* item) {
  SubjectsLocked locked{&m_items, &m_selectedItem};
  m_items.Value().remove_if([item](const CqzMDICollectionItem& kept) { return &kept == item; });
  if (m_selectedItem.Value() == item) m_selectedItem.StoreValue(nullptr);
}

CqzMDICollectionItem* CqzWorkspaceModel::FindItem(const IqzMDI* measurement) {
  if (!measurement) return nullptr;
  for (CqzMDICollectionItem& item : m_items.Value())
    if (item.m_measurement == measurement) return &item;
  return nullptr;
}

bool CqzWorkspaceModel::ReopenLoadedItems(const std::string& workspacePath) {
  const std::string workspaceFolder = ItemFolderOf(workspacePath);
  std::string lastFound;
  bool reopened = true;
  std::list<CqzMDICollectionItem>& items = m_items.Value();
  for (auto item = items.begin(); item != items.end();) {
    if (!ItemFileExists(item->m_path)) {
      const Located located = LocateMissingFile(item->m_path, workspaceFolder, lastFound);
      if (located == Located::kWrongFile) {
        item = items.erase(item);
        continue;
      }
      if (located == Located::kNotFound) {
        item->m_measurement = nullptr;
        item->m_open = false;
        ++item;
        continue;
      }
    }
    // Without the template (the model alone) nothing opens windows; items keep their stored flag.
    if (item->m_open && m_measurements && !OpenMeasurement(item->m_path, {}, true)) {
      item->m_measurement = nullptr;
      item->m_open = false;
      reopened = false;
    }
    ++item;
  }
  return reopened;
}

CqzWorkspaceModel::Located CqzWorkspaceModel::LocateMissingFile(std::string& path, const std::string& workspaceFolder,
                                                                std::string& lastFound) {
  const std::string name = ItemFileName(path);
  if (name.empty()) return Located::kNotFound;
  for (const std::string& folder : {workspaceFolder, lastFound})
    if (!folder.empty() && ItemFileExists(folder + name)) {
      path = folder + name;
      return Located::kFound;
    }
  std::string chosen;
  if (!AskOpenFileName(name, "Find Measurement", {{"Measurement (*.mcp)", "*.mcp"}, {"All Files (*.*)", "*.*"}}, "mcp",
                       chosen))
    return Located::kNotFound;
  if (!SameItemPath(ItemFileName(chosen), name)) {
    shell::ShowMessage("Incorrect file specified - item will be removed from collection", winlite::MB_OK);
    return Located::kWrongFile;
  }
  path = chosen;
  lastFound = ItemFolderOf(chosen);
  return Located::kFound;
}
