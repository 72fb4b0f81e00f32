// qzWorkspaceModel.h - the one workspace of the main program
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fwservermgr/qzFWServerMgr.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mfclite/coledocument.h"
#include "workspacemodel/qzClipboardFocusHandler.h"
#include "qzSubject.h"

class CqzAXPreferenceExplorer;
class CqzLogger;
class CqzMeasureDoc;
class CqzMeasureMultiDocTemplate;
class CqzMeasureView;
class IqzMDI;
struct CqzMeasureCtlInfo;
struct CqzMeasureItem;
struct SqzFileInformation;
namespace otlite {
class SECWorksheet;
}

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
  // Every changed measurement asks whether to save it, then the workspace; false at the first
  // Cancel (what was saved before it stays saved).
  bool SaveAllModified();
  // Every open measurement document becomes unmodified, and with the flag the workspace too, so
  // that closing them asks nothing more.
  void MarkMeasurementsSaved(bool workspaceToo);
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

  // Opens a file into the workspace by its kind (read from the file when none is given): the
  // open workspace's own path gives the model, an open item's file brings its window up, a
  // workspace replaces this one (not while running), a measurement opens as an item. Null when
  // nothing opened (shown).
  mfclite::COleDocument* OpenDocumentFile(const std::string& path, std::optional<short> kind = {}, bool visible = true);
  // Opens the measurement file (a new measurement of the template's pending item for an empty
  // path) and records it as an item; an untitled workspace starts first when there is none.
  CqzMeasureDoc* OpenMeasurement(const std::string& path, std::optional<short> kind = {}, bool visible = true);
  // A new measurement of the item, shown.
  CqzMeasureDoc* CreateMeasurement(const CqzMeasureItem& item);
  // A new measurement of the clipboard's data in the workspace's own format, changed and recorded
  // as an item (an untitled workspace starts first when there is none); null for another format
  // or data that cannot be read. With the flag the clipboard is emptied once it was read.
  CqzMeasureDoc* PasteMeasurement(unsigned format, bool emptyAfter = false);
  // Opens the closed item's measurement hidden, copies it to the clipboard and closes it again;
  // the selection and the focus stay. False when it could not be opened or copied.
  bool CopyClosedItem(CqzMDICollectionItem* item, unsigned format, bool emptyFirst);
  // Starts an untitled workspace without items, titled Workspace<n>.
  bool NewWorkspace();
  // "%s%d" of the base and the process's name counter, which then counts on.
  static std::string MakeUniqueName(const std::string& base);
  // A new item of the document's open window, without a path; the workspace is changed.
  bool AddItem(CqzMeasureDoc* doc);
  // The item of the path (ignoring case) or of the document's window takes the path, the window,
  // its title and class; none gives a new item. A new item or path changes the workspace.
  bool UpdateItem(const std::string& path, CqzMeasureDoc* doc);
  // The closing window's item keeps its placement and becomes closed; a never-saved one goes.
  bool OnMeasurementClosed(IqzMDI* measurement);
  // After the user agrees, closes the item's window (which may ask to save) and removes the item;
  // a closed item is removed without changing the workspace. True only when a window closed.
  bool RemoveItem(CqzMDICollectionItem* item);
  // The main frame's active child window (a measurement window, or another worksheet); null
  // without a main frame or a child. The flag, when asked for, tells whether it is maximized.
  otlite::SECWorksheet* GetActiveChildFrame(bool* maximized = nullptr) const;
  // The active measurement's document; null when none is active. The flag, when asked for, tells
  // whether the active child window is maximized.
  CqzMeasureDoc* GetActiveMeasurementDocument(bool* maximized = nullptr) const;
  // The first item whose window is the given one; null when none.
  CqzMDICollectionItem* FindItem(const IqzMDI* measurement);
  // The first item whose path equals the given one ignoring case; null when none has it.
  CqzMDICollectionItem* FindItem(const std::string& path);
  // The item at the index; null when the index is not below the number of items.
  CqzMDICollectionItem* GetItem(int index);
  // Replaces the list's content by a copy of every item, in order.
  void GetItems(std::list<CqzMDICollectionItem>& items) const;
  // The measurement controls the template found installed (none without a template).
  void GetMeasurementControls(std::vector<CqzMeasureCtlInfo>& controls) const;
  int GetMeasurementControlCount() const;
  // A window's Edit interface, for the Edit menu while the window holds the focus.
  bool RegisterClipboardHandler(IqzTavEditClipboard* clipboard, winlite::HWND window) {
    return m_clipboardFocus.Register(clipboard, window);
  }
  bool UnregisterClipboardHandler(IqzTavEditClipboard* clipboard, winlite::HWND window) {
    return m_clipboardFocus.Unregister(clipboard, window);
  }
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
  // The application's measurement template, which opens the measurement windows; set by the
  // application, null before.
  CqzMeasureMultiDocTemplate* m_measurements = nullptr;
  // The program's preferences on its "Preferences" key, installed as the store the readers ask.
  std::unique_ptr<CqzAXPreferenceExplorer> m_preferences;
  // The registered clipboard format "Tav Measure Document"; all bits set until GetInstance.
  unsigned m_clipboardFormat = ~0u;
  // Carries out the Edit menu's Cut, Copy, Paste and Delete on the window with the focus.
  CqzClipboardFocusHandler m_clipboardFocus;
  int m_fileVersion = 1;

 private:
  enum class Located { kFound, kNotFound, kWrongFile };

  CqzWorkspaceModel();
  static CqzLogger& Logger();
  // The kind the file's information gives; none after its failure was shown.
  static std::optional<short> ReadKind(const std::string& path);
  // Removes the item; the selection of it goes too.
  void EraseItem(const CqzMDICollectionItem* item);
  // Finds a loaded item's missing file next to the workspace, in the folder the user last found
  // one in, or by asking; the path becomes the one found.
  static Located LocateMissingFile(std::string& path, const std::string& workspaceFolder, std::string& lastFound);
  // Finds moved files and reopens the items stored open; false when one could not be reopened.
  bool ReopenLoadedItems(const std::string& workspacePath);
};
