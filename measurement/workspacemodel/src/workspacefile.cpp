// workspacefile.cpp - the workspace's file: its title, new and opened workspaces, the items and
// the streams a save writes
#include <strings.h>

#include <cstdint>

#include "cfb/storage.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mfclite/carchive.h"
#include "mfclite/colestreamfile.h"
#include "qzcommon/qzException.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzStorageStreams.h"
#include "workspacemodel/qzSubjectsLocked.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr char kModelSource[] = "Workspace Model/qzWorkspaceModel";
const OLECHAR kItemsStream[] = u"MDI COLLECTION ITEMS";
constexpr char kWorkspaceExtension[] = ".mws";

// Shared by the whole process and never reset, so default titles run Workspace1, Workspace2 and so
// on.
long untitledWorkspaces = 1;

}  // namespace

void CqzWorkspaceModel::SetTitle(const std::string& title) {
  std::string shown = title;
  const std::size_t dot = shown.rfind('.');
  // Only an ending of exactly ".mws" is dropped: "Line3.mws" shows as "Line3", while "Line3.MWS"
  // and "Line3.old" stay whole.
  if (dot != std::string::npos && shown.compare(dot, std::string::npos, kWorkspaceExtension) == 0) shown.resize(dot);
  COleDocument::SetTitle(shown);
  if (HasMainFrame()) GetMainFrame()->SetWorkspaceTitle(shown);
}

void CqzWorkspaceModel::SetDefaultTitle() { SetTitle("Workspace" + std::to_string(untitledWorkspaces++)); }

bool CqzWorkspaceModel::OnNewDocument() {
  try {
    if (!COleDocument::OnNewDocument()) return false;
    // Throws unless the application is initialized, connected and not running; the failure is
    // reported below and the method gives false.
    GetSystemState()->SetReady();
    return true;
  } catch (CqzException* failure) {
    failure->ReportError();
    failure->Delete();
  } catch (...) {
    shell::Report(shell::kUnknownException, kModelSource, __LINE__);
  }
  return false;
}

// Can be called on an already empty workspace, which happens when CloseWorkspace clears the items
// and OnCloseDocument then clears them again.
void CqzWorkspaceModel::DeleteContents() {
  SubjectsLocked locked{&m_items, &m_selectedItem};
  m_items.Value().clear();
  // The selection pointed into the items just emptied.
  m_selectedItem.StoreValue(nullptr);
}

// The version stream serves as the entry test: a file without a readable one is reported and
// refused before the base class opens it. False can also mean that the workspace loaded but
// ReopenLoadedItems failed.
bool CqzWorkspaceModel::OnOpenDocument(const std::string& path) {
  bool opened = true, reopened = true;
  {
    SubjectsLocked locked{&m_items, &m_activeMeasurement};
    std::string version;
    if (FAILED(ReadFileVersion(path, version))) {
      CqzException* failure = shell::NewException(shell::kUnableToOpenFile, path, kModelSource, __LINE__);
      failure->ReportError();
      failure->Delete();
      opened = false;
    } else if (!COleDocument::OnOpenDocument(path)) {
      opened = false;
    } else {
      LoadMDIItemsFromStorage(m_lpRootStg);
      if (HasMainFrame()) GetMainFrame()->LoadFrameState(m_lpRootStg);
      reopened = ReopenLoadedItems(path);
    }
    // A refused file leaves a new, empty document instead of a half-opened one.
    if (!opened) OnNewDocument();
    SetModifiedFlag(false);
  }
  return opened && reopened;
}

// Gives this both after a successful open and when the user cancels the closing, and null only
// when the open failed. By then the previous workspace is already closed.
CqzWorkspaceModel* CqzWorkspaceModel::OpenWorkspace(const std::string& path) {
  if (CloseWorkspace(true) != winlite::IDYES) return this;
  if (!OnOpenDocument(path)) {
    OnNewDocument();
    return nullptr;
  }
  SetPathName(path, true);
  return this;
}

// Gives IDCANCEL or IDYES only; without asking it is always IDYES, and unsaved changes are
// dropped.
int CqzWorkspaceModel::CloseWorkspace(bool ask) {
  // Every changed measurement asks first, then the workspace; measurements saved at earlier
  // questions stay saved when a later one is cancelled.
  if (ask && !SaveAllModified()) return winlite::IDCANCEL;
  {
    SubjectsLocked locked{&m_items, &m_activeMeasurement};
    if (m_measurements) m_measurements->CloseAllDocuments();
    DeleteContents();
    // The active measurement belonged to the documents just closed, so the pointer must not
    // outlive them.
    m_activeMeasurement.StoreValue(nullptr);
  }
  OnCloseDocument();
  return winlite::IDYES;
}

// A refusal among the measurements ends the questions, and the workspace itself is not asked
// about.
bool CqzWorkspaceModel::SaveAllModified() {
  return (!m_measurements || m_measurements->SaveAllModified()) && SaveModified();
}

void CqzWorkspaceModel::MarkMeasurementsSaved(bool workspaceToo) {
  if (m_measurements) m_measurements->ClearModifiedFlags();
  if (workspaceToo) SetModifiedFlag(false);
}

void CqzWorkspaceModel::OnCloseDocument() {
  try {
    DeleteContents();
    ReleaseRootStorage();
    COleDocument::SetPathName("", false);
    SetTitle("");
    // Throws when the application is not connected, not initialized or still running; the handlers
    // then reset the flags through EndRun.
    GetSystemState()->SetReady();
  } catch (CqzException* failure) {
    failure->ReportError();
    failure->Delete();
    GetSystemState()->EndRun();
  } catch (...) {
    shell::Report(shell::kUnknownException, kModelSource, __LINE__);
    GetSystemState()->EndRun();
  }
  // Runs after a failure as well, so a closed workspace does not ask to be saved.
  SetModifiedFlag(false);
}

// The version and information streams each commit the root on their own, so a failure in a later
// step throws with the earlier streams already stored.
void CqzWorkspaceModel::SaveToStorage() {
  COleDocument::SaveToStorage();
  WriteFileVersion(m_lpRootStg, std::to_string(m_fileVersion));
  SqzFileInformation information;
  information.kind = SqzFileInformation::kWorkspace;
  WriteFileInformation(m_lpRootStg, information);
  SaveMDIItemsToStorage(m_lpRootStg);
  if (HasMainFrame()) GetMainFrame()->SaveFrameState(m_lpRootStg);
}

// Ignores case and skips items without a path, so an empty path finds nothing. The pointer leads
// into the list and holds only until that item is removed.
CqzMDICollectionItem* CqzWorkspaceModel::FindItem(const std::string& path) {
  for (CqzMDICollectionItem& item : m_items.Value())
    if (!item.m_path.empty() && ::strcasecmp(item.m_path.c_str(), path.c_str()) == 0) return &item;
  return nullptr;
}

// Counts the index down along the list: index 2 is compared as 2, 1, 0 and gives the third item.
// An index past the end gives null.
CqzMDICollectionItem* CqzWorkspaceModel::GetItem(int index) {
  if (index < 0) return nullptr;
  for (CqzMDICollectionItem& item : m_items.Value())
    if (index-- == 0) return &item;
  return nullptr;
}

// Hands out copies; changes to them do not reach the workspace.
void CqzWorkspaceModel::GetItems(std::list<CqzMDICollectionItem>& items) const { items = m_items.Value(); }

void CqzWorkspaceModel::SaveMDIItemsToStorage(IStorage* root) {
  // The count must use the same path test as the writing loop below, because the loader reads
  // exactly that many records. Three items, one without a path, store the count 2 and two records.
  std::int32_t count = 0;
  for (const CqzMDICollectionItem& item : m_items.Value())
    if (!item.m_path.empty()) ++count;
  if (count == 0) {
    // An earlier save's stream would bring removed items back on the next open.
    if (root->DestroyElement(kItemsStream) == S_OK) {
      // The removal takes lasting effect in a transacted root only through this commit. When there
      // was no stream to destroy, nothing needs committing.
      const HRESULT committed = root->Commit(STGC_ONLYIFCURRENT);
      if (committed != S_OK) mfclite::AfxThrowOleException(committed);
    }
    return;
  }
  WriteStorageStream(root, kItemsStream, [&](mfclite::CArchive& archive) {
    archive << count;
    for (CqzMDICollectionItem& item : m_items.Value())
      if (!item.m_path.empty()) item.Serialize(archive);
  });
}

void CqzWorkspaceModel::LoadMDIItemsFromStorage(IStorage* root) {
  SubjectsLocked locked{&m_items};
  IStream* stream = nullptr;
  HRESULT result = root->OpenStream(kItemsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
  if (FAILED(result)) result = root->CreateStream(kItemsStream, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, 0, &stream);
  if (FAILED(result) || stream == nullptr) {
    if (result == STG_E_FILENOTFOUND) throw mfclite::CArchiveException(mfclite::CArchiveException::badSchema);
    throw mfclite::CFileException(mfclite::CFileException::genericException, "", static_cast<int>(result));
  }
  mfclite::COleStreamFile file(stream);
  stream->Release();
  try {
    // An empty stream, such as one just created above, leaves the current items untouched.
    if (file.GetLength() != 0) {
      DeleteContents();
      mfclite::CArchive archive(file, mfclite::CArchive::load);
      std::int32_t count = 0;
      archive >> count;
      CqzMDICollectionItem item;
      // Each record is read before it is kept, so a count beyond the stream ends at its end.
      for (std::int32_t index = 0; index < count; ++index) {
        item.Serialize(archive);
        // Keeps a copy, so the one item can be reused for the next record.
        m_items.Value().push_back(item);
      }
    }
  } catch (...) {
    // Drops the records read so far, so a damaged stream does not leave a partial list; the caller
    // still gets the exception.
    DeleteContents();
    throw;
  }
}

void CqzWorkspaceModel::ReportStorageError(HRESULT failure, const std::string& path) {
  CqzException* report = nullptr;
  // HRESULT is signed and these codes have the top bit set, so the cast is needed to match the
  // unsigned labels.
  switch (static_cast<std::uint32_t>(failure)) {
    case 0x80030020u:  // STG_E_SHAREVIOLATION: the system's sharing-violation error
      report = shell::NewException(32, path, kModelSource, __LINE__);
      break;
    case 0x80030002u:  // STG_E_FILENOTFOUND
    case 0x80030003u:  // STG_E_PATHNOTFOUND
    case 0x80030004u:  // STG_E_TOOMANYOPENFILES
    case 0x80030005u:  // STG_E_ACCESSDENIED
    case 0x80030008u:  // STG_E_INSUFFICIENTMEMORY
    case 0x80030021u:  // STG_E_LOCKVIOLATION
    case 0x800300FCu:  // STG_E_INVALIDNAME
      // These codes are passed on unchanged, so the report can name the actual storage error.
      report = shell::NewException(failure, path, kModelSource, __LINE__);
      break;
    default:
      // Every other failure is reported as an invalid file type, and its own code is not shown.
      report = shell::NewException(shell::kInvalidFileType, path, kModelSource, __LINE__);
  }
  report->ReportError();
  report->Delete();
}
