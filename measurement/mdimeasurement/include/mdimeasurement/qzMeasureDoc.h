// qzMeasureDoc.h - one measurement's document and its file (*.mcp)
#pragma once

#include <memory>
#include <string>

#include "com/comtypes.h"
#include "mdimeasurement/qzMeasureItem.h"
#include "mfclite/coledocument.h"

class CqzLogger;
class CqzMeasureView;
class IqzMDI;

// The text of a failed call: the code's message text (the module's table, null: the program's,
// then the system's), then the description, source and interface id of the thread's error
// information. Empty for a success code.
std::string FormatHResultText(HRESULT result, HMODULE module = nullptr);

// The measurement file: "Contents" names the control and the measurement, the storage
// "QZ Measurement Control" holds the control's own state (class id first) and
// "QZ File Information" marks the file as a measurement. The control is reached only through
// the view.
//   CqzMeasureDoc doc;
//   doc.SetView(&view);
//   doc.DoSave("/data/Eye 1.mcp", true);
class CqzMeasureDoc : public mfclite::COleDocument {
 public:
  CqzMeasureDoc();
  ~CqzMeasureDoc() override;

  static constexpr unsigned kViewInBrowser = 32835;

  void SetView(CqzMeasureView* view) { view_ = view; }
  CqzMeasureView* GetMeasureView() const { return view_; }
  // The open window the document belongs to; null while it is being opened.
  void SetWindow(IqzMDI* window) { window_ = window; }
  IqzMDI* GetWindow() const { return window_; }

  // Class-id text, control name and measurement name.
  void Serialize(mfclite::CArchive& archive) override;
  // "Sample.mcp" is shown as "Sample"; the view's caption follows.
  void SetTitle(const std::string& title) override;
  // A document in its window records its new path as the workspace's item of it.
  void SetPathName(const std::string& path, bool addToMru = true) override;
  // A new measurement counts as unsaved from the start.
  bool OnNewDocument() override;
  // Loads the control from the file's storage; a failure is thrown as a CqzException.
  bool OnOpenDocument(const std::string& path) override;
  void SaveToStorage() override;
  // Writes the control's storage and the information record into the root storage.
  void SaveControlStorage();
  // Save (the path given) and Save As (an empty path asks for one); refused while the control
  // works offline, and onto another workspace item's file. A web-page name exports the
  // measurement instead and leaves the document as it was.
  bool DoSave(const std::string& path, bool replace);
  // Save: under the path, or asking for one.
  bool DoFileSave() override { return DoSave(GetPathName(), true); }
  // Renames the measurement; a saved one's file moves to the name in its folder (a file there
  // is replaced only when the user agrees) and the document holds it again. A failure is shown
  // and the document stays on its old file.
  bool Rename(const std::string& name);
  // The clipboard form: the item record, then the control block (storing), or the control
  // created and loaded from it (loading).
  void ClipboardSerialize(mfclite::CArchive& archive);
  // The data of the measurement clipboard format as one block; empty when it cannot be made.
  std::string CreateClipboardData();
  // Cuts the title before "(LOCALHOST)" or "(localhost)"; false when it has neither.
  bool StripLocalHostSuffix();
  // Asks for a web-page name (the chosen path in the out value) and has the control write the
  // page; false on cancel, for another extension than htm or html, or when the write failed.
  bool ExportWebPage(std::string& path);
  // View from Browser: the exported page opened in the desktop's browser.
  void OnViewInBrowser();
  // Opens the file's root storage, creating the file when it cannot be opened; a failure is
  // shown and answers false.
  bool ReopenStorage(const std::string& path);
  // A failure that is no framework exception is shown as "Failed to save measurement".
  void ReportSaveLoadException(const std::string& path, mfclite::CException* failure, bool saving) override;

  CqzMeasureItem m_item;
  bool m_bSilent = false;

 private:
  std::unique_ptr<CqzLogger> m_logger;
  CqzMeasureView* view_ = nullptr;
  IqzMDI* window_ = nullptr;
};
