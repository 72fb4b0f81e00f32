// measuredoc.cpp - one measurement's document: its file, title, save rules and web-page export
#include "mdimeasurement/qzMeasureDoc.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>

#include "cfb/storage.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/errorinfo.h"
#include "com/moduletables.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mdiwindows/qzRenameFile.h"
#include "mfclite/carchive.h"
#include "mfclite/csharedfile.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzLogger.h"
#include "winlite/msgbox.h"
#include "winlite/shellexecute.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSaveFileDialog.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Keeps one measurement in a compound file: a short record with the control's class and the names,
// and a substorage that the view's control loads from and saves to. Opening reads the record
// through the base class and then the control; saving writes them in the same order, and the
// clipboard form reuses the record with the control's image behind it. The view must be set before
// any of these. Failures around the control's storage pass through Guarded and reach the caller as
// a CqzException.
constexpr char kDocSource[] = "MDIMeasurement/qzMeasDoc";
const OLECHAR kControlStorage[] = u"QZ Measurement Control";
constexpr char kMeasureDocExtension[] = "mcp";
// STGM_CREATE replaces an element of the same name, so saving again into the same root does not
// fail on the control storage already there.
constexpr DWORD kCreateElement = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

bool IsWebPage(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means that the dot belongs to a directory: "/a.html/run" is no web
  // page, while "/a/Run.HTM" is one, since case is ignored.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  const std::string extension = path.substr(dot + 1);
  return ::strcasecmp(extension.c_str(), "htm") == 0 || ::strcasecmp(extension.c_str(), "html") == 0;
}

}  // namespace

std::string FormatHResultText(HRESULT result, HMODULE module) {
  // Values from zero up are success codes, S_FALSE included, and give an empty text.
  if (result >= 0) return {};
  std::string text;
  com::FormatMessageText(module, static_cast<DWORD>(result), {}, text);
  IErrorInfo* info = nullptr;
  // GetErrorInfo also takes the error object away from the thread, so a second call for the same
  // failure would find no description.
  if (GetErrorInfo(0, &info) == S_OK && info) {
    BSTR description = nullptr, source = nullptr;
    GUID iid{};
    info->GetDescription(&description);
    info->GetSource(&source);
    info->GetGUID(&iid);
    const std::string said = description ? com::Utf8FromBstr(description) : std::string();
    if (!said.empty()) {
      // A GUID in braces takes 38 characters and the terminator, so 40 are enough.
      OLECHAR iidText[40] = {};
      StringFromGUID2(iid, iidText, 40);
      text += "Description: " + said + "\nFrom: " + (source ? com::Utf8FromBstr(source) : std::string()) +
              "\nInterface: " + com::Utf8FromUtf16(iidText);
    }
    SysFreeString(description);
    SysFreeString(source);
    info->Release();
  }
  return text;
}

namespace {

// Runs the step; a raised HRESULT becomes a CqzException with the text, the code's text and
// the code; anything but a CqzException becomes one with the text alone.
template <class Step>
void Guarded(const char* failedText, const char* afterCode, int line, Step step) {
  try {
    step();
  } catch (CqzException*) {
    throw;
  } catch (HRESULT result) {
    const std::string text = std::string(failedText) + "\n" + FormatHResultText(result) + afterCode;
    // The exception is thrown as a pointer: whoever catches it for good has to call Delete. The
    // code stays in it beside the text.
    throw new CqzException(text, kDocSource, line, result);
  } catch (mfclite::CException* other) {
    other->Delete();
    throw new CqzException(failedText, kDocSource, line, 0);
  } catch (...) {
    throw new CqzException(failedText, kDocSource, line, 0);
  }
}

}  // namespace

CqzMeasureDoc::CqzMeasureDoc() : m_logger(std::make_unique<CqzLogger>("qzMeasureDoc")) { m_logger->Log(2, "Created"); }

CqzMeasureDoc::~CqzMeasureDoc() { m_logger->Log(3, "Destroyed"); }

void CqzMeasureDoc::Serialize(mfclite::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_item.control.clsidText << m_item.control.name << m_item.name;
    m_logger->Log(0, "Saving");
    return;
  }
  archive >> m_item.control.clsidText >> m_item.control.name >> m_item.name;
  // Only the class id's text is stored, so the binary id is derived again on loading.
  // OnOpenDocument takes an id that is still all zeros as the sign of a file without a record.
  m_item.control.clsid = CLSID{};
  CLSIDFromString(com::Utf16FromUtf8(m_item.control.clsidText).c_str(), &m_item.control.clsid);
  m_logger->Log(0, "Restoring");
}

// Storing and loading share one layout, the record first and then the control's block. Loading
// depends on that order, as the view needs the class id text that Serialize has just read.
void CqzMeasureDoc::ClipboardSerialize(mfclite::CArchive& archive) {
  Serialize(archive);
  if (!view_) mfclite::AfxThrowOleException(E_POINTER);
  if (archive.IsLoading()) {
    view_->LoadControlFromArchive(archive, m_item.control.clsidText);
    return;
  }
  if (!view_->m_controlWnd) mfclite::AfxThrowOleException(E_POINTER);
  view_->m_controlWnd->SaveControlToArchive(archive);
}

std::string CqzMeasureDoc::CreateClipboardData() {
  mfclite::CSharedFile file(4096);
  try {
    // The archive lives only inside the try block, so it is finished with the file before Detach
    // takes the bytes.
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    ClipboardSerialize(archive);
  } catch (mfclite::CException* failure) {
    failure->Delete();
    return {};
  } catch (...) {
    return {};
  }
  return file.Detach();
}

void CqzMeasureDoc::SetTitle(const std::string& title) {
  std::string shown = title;
  const std::size_t dot = shown.rfind('.');
  // Only an extension at the last dot is cut, together with what follows it: "Run.mcp" becomes
  // "Run", while "Run.mcp v1.2" stays whole because its last dot is a later one.
  if (dot != std::string::npos && shown.find(std::string(".") + kMeasureDocExtension, dot) != std::string::npos)
    shown.resize(dot);
  COleDocument::SetTitle(shown);
  if (view_) {
    view_->SetTitle(shown);
    // The control's property pages are titled as the measurement.
    view_->SetPropertiesTitle(shown);
  }
}

void CqzMeasureDoc::SetPathName(const std::string& path, bool addToMru) {
  COleDocument::SetPathName(path, addToMru);
  // A document that has no window yet leaves the workspace model alone.
  if (window_ && HasWorkspaceModel()) GetWorkspaceModel()->UpdateItem(path, this);
}

bool CqzMeasureDoc::StripLocalHostSuffix() {
  std::string title = GetTitle();
  std::size_t at = title.find("(LOCALHOST)");
  if (at == std::string::npos) at = title.find("(localhost)");
  if (at == std::string::npos) return false;
  // Everything from the marker on goes, so "Run(LOCALHOST) 2" becomes "Run"; just the two
  // spellings above are recognised.
  title.resize(at);
  SetTitle(title);
  return true;
}

bool CqzMeasureDoc::OnNewDocument() {
  try {
    if (!COleDocument::OnNewDocument()) return false;
    // A new measurement is in no file yet, so it counts as unsaved from the start.
    SetModifiedFlag(true);
    // Setting the title to itself looks idle, but it passes the base class's title on to the view
    // and the property pages.
    SetTitle(GetTitle());
    return true;
  } catch (...) {
    shell::Report(shell::kUnknownException, kDocSource, __LINE__);
    return false;
  }
}

// Failure has two forms: false when the base class cannot open the file, and a thrown CqzException
// when the control cannot be loaded. A caller has to handle both.
bool CqzMeasureDoc::OnOpenDocument(const std::string& path) {
  if (!COleDocument::OnOpenDocument(path)) return false;
  Guarded("Failed to load control", "", __LINE__, [&] {
    IStorage* control = nullptr;
    const HRESULT opened =
        m_lpRootStg->OpenStorage(kControlStorage, nullptr, STGM_SHARE_EXCLUSIVE | STGM_READWRITE, nullptr, 0, &control);
    if (FAILED(opened)) throw opened;
    // A file without its record takes the control's class from the storage, the title from the
    // file name.
    const bool noRecord = m_item.control.clsid == CLSID{};
    if (noRecord) SetPathName(path, true);
    try {
      if (!view_) throw E_POINTER;
      // The item is handed over only when the file had no record, so that a record already read is
      // not replaced.
      view_->LoadControl(control, noRecord ? &m_item : nullptr, m_bSilent ? 1 : 0);
    } catch (...) {
      control->Release();
      throw;
    }
    control->Release();
  });
  // Reached only after the control has loaded, since a failure leaves by exception before it.
  SetModifiedFlag(false);
  return true;
}

void CqzMeasureDoc::SaveToStorage() {
  COleDocument::SaveToStorage();
  SaveControlStorage();
}

void CqzMeasureDoc::SaveControlStorage() {
  Guarded("Failed to save control.", "\n", __LINE__, [&] {
    IStorage* control = nullptr;
    const HRESULT created = m_lpRootStg->CreateStorage(kControlStorage, kCreateElement, 0, 0, &control);
    if (FAILED(created)) throw created;
    try {
      if (!view_) throw E_POINTER;
      view_->SaveControl(control);
      SqzFileInformation information;
      information.kind = SqzFileInformation::kMeasurement;
      // This goes into the root storage, beside the control's substorage and not inside it.
      CqzWorkspaceModel::WriteFileInformation(m_lpRootStg, information);
    } catch (mfclite::COleException* failed) {
      // The code is read before Delete ends the exception, then thrown as a bare HRESULT so that
      // Guarded can add its text; its handler for other exceptions would keep neither text nor
      // code.
      const HRESULT result = failed->m_sc;
      failed->Delete();
      control->Release();
      throw result;
    } catch (...) {
      control->Release();
      throw;
    }
    control->Release();
  });
}

bool CqzMeasureDoc::DoSave(const std::string& path, bool replace) {
  BOOL offline = FALSE;
  // Saving is refused only when the view answers and says offline; a missing view or a failed
  // query lets the save go on.
  if (view_ && SUCCEEDED(view_->IsOfflineMode(&offline)) && offline) {
    shell::ShowMessage(
        "Saving a measurement in offline mode is not allowed.\nA valid connection must exist with the firmware "
        "server\nto properly save all settings and data.",
        winlite::MB_OK);
    return false;
  }
  std::string target = path;
  // An empty path means that the user is asked for a name, while a given path skips the dialog and
  // the checks tied to it.
  if (target.empty()) {
    StripLocalHostSuffix();
    if (!AskSaveFileName(GetTitle(), "Save Measurement", {{"Measurement (*.mcp)", "*.mcp"}, {"All Files (*.*)", "*.*"}},
                         kMeasureDocExtension, target))
      return false;
    // A web page is an export: the document keeps its file and its modified flag.
    if (IsWebPage(target)) return view_ && view_->SaveControlAsHTML(target);
    // The document's own path is let through, so saving over itself works; another file that is
    // already an item of the workspace is refused. Case is ignored in the comparison.
    if (::strcasecmp(target.c_str(), GetPathName().c_str()) != 0 && HasWorkspaceModel() &&
        GetWorkspaceModel()->FindItem(target)) {
      shell::ShowMessage("Unable to perform save operation.\nFile already exists within workspace", winlite::MB_OK);
      return false;
    }
  }
  // Save As writes beside the target and renames over it only after every step succeeded, so a
  // failure leaves the user's file as it was and nothing to delete.
  return SaveUnderPath(target, replace);
}

bool CqzMeasureDoc::Rename(const std::string& name) {
  // Without a file there is nothing to move, so the new name only changes the title and the item.
  if (GetPathName().empty()) {
    SetTitle(name);
    m_item.name = name;
    return true;
  }
  const std::string old = GetPathName();
  const std::string target = RenamedPath(old, name);
  if (!ConfirmReplace(target)) return false;
  // The open root storage holds the file, so it is let go before the move; from here on each way
  // out has to give the document a root storage again.
  ReleaseRootStorage();
  try {
    MoveReplacing(old, target, kDocSource);
    IStorage* storage = nullptr;
    const HRESULT opened = mfclite::OpenDocumentStorage(target, &storage);
    if (FAILED(opened)) mfclite::AfxThrowOleException(opened);
    SetRootStorage(storage);
    storage->Release();
  } catch (mfclite::CException* failure) {
    failure->ReportError();
    failure->Delete();
    // The path and the item's name have not been changed yet, so going back only needs the storage
    // under the old path.
    ReopenStorage(old);
    return false;
  } catch (...) {
    shell::Report(shell::kUnknownException, kDocSource, __LINE__);
    ReopenStorage(old);
    return false;
  }
  SetPathName(target, false);
  m_item.name = name;
  return true;
}

bool CqzMeasureDoc::ReopenStorage(const std::string& path) {
  try {
    IStorage* storage = nullptr;
    if (FAILED(mfclite::OpenDocumentStorage(path, &storage))) {
      // If the file cannot be opened, a new empty compound file at the path serves as the root
      // storage. It is transacted, so changes reach the file only with a commit.
      const HRESULT created = StgCreateDocfile(com::Utf16FromUtf8(path).c_str(),
                                               STGM_READWRITE | STGM_TRANSACTED | STGM_SHARE_DENY_WRITE | STGM_CREATE, 0,
                                               &storage);
      if (FAILED(created)) mfclite::AfxThrowOleException(created);
    }
    SetRootStorage(storage);
    storage->Release();
    return true;
  } catch (mfclite::CException* failure) {
    failure->Delete();
  } catch (...) {
  }
  // Only the two handlers lead here, as success returns from inside the try block.
  shell::Report(shell::kUnknownException, kDocSource, __LINE__);
  return false;
}

void CqzMeasureDoc::ReportSaveLoadException(const std::string& path, mfclite::CException* failure, bool saving) {
  // Only a failed save that brings no exception gets the measurement's own message; everything
  // else is reported by the base class.
  if (failure || !saving) {
    COleDocument::ReportSaveLoadException(path, failure, saving);
    return;
  }
  CqzException("Failed to save measurement", kDocSource, __LINE__, 0).ReportError();
}

bool CqzMeasureDoc::ExportWebPage(std::string& path) {
  if (!AskSaveFileName(GetTitle(), "Save Measurement", {{"Web Page (*.htm; *.html) ", "*.htm;*.html"}}, "html", path))
    return false;
  // True means that the page has been written, and path then names it. A chosen name that ends in
  // neither htm nor html gives false without an export, and OnViewInBrowser then opens nothing.
  return IsWebPage(path) && view_ && view_->SaveControlAsHTML(path);
}

void CqzMeasureDoc::OnViewInBrowser() {
  std::string page;
  if (ExportWebPage(page)) winlite::ShellExecute(nullptr, "open", page.c_str(), "", "", winlite::SW_SHOWNORMAL);
}
