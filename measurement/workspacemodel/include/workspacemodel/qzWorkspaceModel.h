// qzWorkspaceModel.h - the one workspace of the main program
#pragma once

#include <list>
#include <string>

#include "fwservermgr/qzFWServerMgr.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mfclite/coledocument.h"
#include "qzSubject.h"

class CqzMeasureView;
struct SqzFileInformation;

// The workspace document of the program, made on first use (GetWorkspaceModel) and released by
// the main frame; it holds the firmware-server connection for the life of the program. Its file
// (*.mws) keeps the version, the information record and the items beside the empty "Contents".
class CqzWorkspaceModel : public mfclite::COleDocument {
 public:
  static CqzWorkspaceModel* GetInstance();
  static bool HasInstance();
  // Deletes the one instance; the next GetInstance makes a new one.
  static void ReleaseInstance();

  CqzWorkspaceModel(const CqzWorkspaceModel&) = delete;
  CqzWorkspaceModel& operator=(const CqzWorkspaceModel&) = delete;
  ~CqzWorkspaceModel() override;

  // Makes the measurement the active one (none for null); observers follow.
  void SetActiveItem(CqzMeasureView* measurement);
  // While the system runs, asks whether to abort: Yes ends the run and answers 0, No answers
  // nonzero (the caller keeps its window). Not running: 0.
  int StopRunConfirm();
  // The Stop command: the system's run ends; a refusal ends the run the hard way and is shown.
  void OnStopCommand();

  // A workspace file "Run.mws" is titled "Run"; the main frame shows the title.
  void SetTitle(const std::string& title) override;
  // "Workspace1", "Workspace2", ... through the life of the process.
  void SetDefaultTitle();
  // An untitled workspace with a temporary storage; the system becomes ready.
  bool OnNewDocument() override;
  // Replaces the items by the file's; a file without a readable version is refused with
  // "Unable to Open File" and the workspace starts anew.
  bool OnOpenDocument(const std::string& path) override;
  // Replaces the workspace by the file's: closes the current one with its question first (a
  // cancel keeps it and answers the model); a file that cannot be opened leaves a new, empty
  // workspace and answers null.
  CqzWorkspaceModel* OpenWorkspace(const std::string& path);
  // Closes the workspace, asking first about unsaved changes when asked to: 6 closed, 2 cancelled.
  int CloseWorkspace(bool ask);
  // The workspace without storage, path or title; the system becomes ready.
  void OnCloseDocument();
  // Save Workspace: under the path, or asking for one.
  bool DoFileSave() override { return DoSave(GetPathName(), true); }
  // "Contents", then the version, the information record and the items.
  void SaveToStorage() override;
  // Saves to the path; an empty path asks for one, proposing the title cut before the first of
  // "#%;/\". False when cancelled or failed (the failure was shown).
  bool DoSave(const std::string& path, bool replace);
  // Whether the menu command is enabled in the current run state, for the commands the
  // workspace answers; true for any other.
  bool IsCommandEnabled(unsigned id) const;

  // The first item whose path equals the given one ignoring case; null when none has it.
  CqzMDICollectionItem* FindItem(const std::string& path);
  // The item at the index; null when the index is not below the number of items.
  CqzMDICollectionItem* GetItem(int index);
  // Writes the items that have a path into "MDI COLLECTION ITEMS"; with none, removes a stream
  // that an earlier save left, so that removed items do not come back.
  void SaveMDIItemsToStorage(IStorage* root);
  // Replaces the items by those of the storage's stream; a damaged stream empties the contents
  // and passes the exception on. Observers of the items are told once.
  void LoadMDIItemsFromStorage(IStorage* root);
  void DeleteContents() override;

  // The streams both kinds of file share; the writers commit the root only if current and throw
  // the framework's exceptions; the readers open the file themselves and answer an HRESULT.
  static void WriteFileVersion(IStorage* root, const std::string& version);
  static void WriteFileInformation(IStorage* root, const SqzFileInformation& information);
  static HRESULT ReadFileVersion(const std::string& path, std::string& version);
  static HRESULT ReadFileInformation(const std::string& path, SqzFileInformation& information);
  // Shows the failure of reading a file's kind: the system's text of a storage error, else
  // "%1 is an invalid file type".
  static void ReportStorageError(HRESULT failure, const std::string& path);

  NqzTools::CqzPointerSubject<CqzMeasureView> m_activeMeasurement;
  // A list, so that pointers to items (the selection among them) survive other items' changes.
  NqzTools::CqzClassSubject<std::list<CqzMDICollectionItem>, 1> m_items;
  NqzTools::CqzPointerSubject<CqzMDICollectionItem> m_selectedItem;
  CqzFWServerMgr m_serverMgr;
  int m_fileVersion = 1;

 private:
  CqzWorkspaceModel();
};
