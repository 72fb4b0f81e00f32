// coledocument.cpp - the save and open steps of a document kept in a compound file
#include "mfclite/coledocument.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/moduletables.h"
#include "mfclite/carchive.h"
#include "mfclite/colestreamfile.h"
#include "mfclite/cwaitcursor.h"
#include "mfclite/cwnd.h"
#include "winlite/msgbox.h"

namespace mfclite {

namespace {

// Keeps a document in a compound file. The root storage in m_lpRootStg stays open between loading
// and saving, and Serialize moves the data through an archive over the Contents stream.
// OnNewDocument starts on a storage in memory, OnOpenDocument on one in a file; OnSaveDocument
// writes into the current storage or builds a new file beside the target and renames it. Failures
// while loading or saving travel as exceptions and end in ReportFailure, but a save with an empty
// path passes them on to its caller.
std::function<void(const std::string& path)>& RecentFiles() {
  // Empty until SetRecentFileHandler is called, which is why SetPathName tests it before calling
  // it.
  static std::function<void(const std::string& path)> handler;
  return handler;
}

const OLECHAR kContentsStream[] = u"Contents";
constexpr DWORD kOpenReadWrite = STGM_READWRITE | STGM_TRANSACTED | STGM_SHARE_DENY_WRITE;
constexpr DWORD kOpenReadOnly = STGM_READ | STGM_TRANSACTED | STGM_SHARE_DENY_WRITE;
constexpr DWORD kCreateElement = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

void Check(HRESULT result) {
  if (FAILED(result)) AfxThrowOleException(result);
}

// A name beside the path that no file has yet; the caller removes what it leaves there.
std::string TemporaryBeside(const std::string& path) {
  std::vector<char> name(path.begin(), path.end());
  const char suffix[] = ".saving-XXXXXX";
  // sizeof counts the closing null as well, so 14 visible characters append 15; mkstemp needs a
  // terminated name.
  name.insert(name.end(), suffix, suffix + sizeof suffix);
  // mkstemp replaces the X characters and creates the file, which reserves the name. Lying in the
  // target's own directory keeps the later rename within one directory.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) AfxThrowOleException(STG_E_ACCESSDENIED);
  ::close(fd);
  return name.data();
}

}  // namespace

bool COleException::GetErrorMessage(char* buffer, unsigned size, unsigned*) const {
  std::string text;
  com::FormatMessageText(nullptr, static_cast<DWORD>(m_sc), {}, text);
  // Without a buffer the call only tells whether there is a text. With one, snprintf cuts a longer
  // text to size - 1 characters and still terminates it.
  if (buffer == nullptr || size == 0) return !text.empty();
  std::snprintf(buffer, size, "%s", text.c_str());
  return !text.empty();
}

void AfxThrowOleException(HRESULT sc) { throw new COleException(sc); }

HRESULT OpenDocumentStorage(const std::string& path, IStorage** storage) {
  const std::u16string name = com::Utf16FromUtf8(path);
  *storage = nullptr;
  HRESULT result = StgOpenStorage(name.c_str(), nullptr, kOpenReadWrite, nullptr, 0, storage);
  // A file that does not open for writing is tried again for reading only, so a write-protected
  // document can still be viewed. The result returned is then that of the second attempt.
  if (FAILED(result) || *storage == nullptr) result = StgOpenStorage(name.c_str(), nullptr, kOpenReadOnly, nullptr, 0, storage);
  // Success thus implies a storage, and callers need not test the pointer as well.
  if (SUCCEEDED(result) && *storage == nullptr) result = E_FAIL;
  return result;
}

COleDocument::COleDocument() = default;

COleDocument::~COleDocument() { ReleaseRootStorage(); }

void COleDocument::Serialize(CArchive&) {}

void SetRecentFileHandler(std::function<void(const std::string& path)> handler) { RecentFiles() = std::move(handler); }

void COleDocument::SetPathName(const std::string& path, bool addToMru) {
  path_ = path;
  const std::size_t slash = path.find_last_of('/');
  SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
  if (addToMru && !path.empty() && RecentFiles()) RecentFiles()(path);
}

void COleDocument::ReleaseRootStorage() {
  if (m_lpRootStg) m_lpRootStg->Release();
  m_lpRootStg = nullptr;
}

void COleDocument::SetRootStorage(IStorage* storage) {
  // The new reference is taken before the old one is dropped; otherwise passing the storage
  // already held could destroy it in between.
  if (storage) storage->AddRef();
  ReleaseRootStorage();
  m_lpRootStg = storage;
}

bool COleDocument::OnNewDocument() {
  DeleteContents();
  path_.clear();
  SetModifiedFlag(false);
  ILockBytes* bytes = nullptr;
  IStorage* storage = nullptr;
  HRESULT result = CreateILockBytesOnMemory(&bytes);
  if (SUCCEEDED(result)) result = StgCreateDocfileOnILockBytes(bytes, kCreateElement, 0, &storage);
  if (bytes) bytes->Release();
  if (FAILED(result)) {
    ReportFailure("", std::make_exception_ptr(new COleException(result)), true);
    return false;
  }
  SetRootStorage(storage);
  // SetRootStorage has taken its own reference, so the one from the creation is given back and the
  // document remains the owner.
  storage->Release();
  return true;
}

bool COleDocument::OnOpenDocument(const std::string& path) {
  DeleteContents();
  try {
    IStorage* storage = nullptr;
    Check(OpenDocumentStorage(path, &storage));
    SetRootStorage(storage);
    storage->Release();
    IStream* stream = nullptr;
    // A file without this stream, or with an empty one, still opens successfully: Serialize is not
    // called and the document stays as DeleteContents left it.
    if (SUCCEEDED(m_lpRootStg->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) {
      COleStreamFile file(stream);
      stream->Release();
      if (file.GetLength() > 0) {
        CArchive archive(file, CArchive::load);
        Serialize(archive);
      }
    }
  } catch (...) {
    // Serialize may have stopped halfway, so both the storage and the partly loaded contents are
    // dropped before the failure is shown.
    ReleaseRootStorage();
    DeleteContents();
    ReportFailure(path, std::current_exception(), false);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

void COleDocument::SaveToStorage() {
  if (!m_lpRootStg) AfxThrowOleException(E_FAIL);
  IStream* stream = nullptr;
  Check(m_lpRootStg->CreateStream(kContentsStream, kCreateElement, 0, 0, &stream));
  {
    COleStreamFile file(stream);
    stream->Release();
    CArchive archive(file, CArchive::store);
    Serialize(archive);
  }
  // The archive and then the stream file are destroyed at the closing brace above, so neither is
  // still at work on the stream when the storage is committed. A storage opened as transacted
  // keeps its changes out of the file until this call.
  Check(m_lpRootStg->Commit(STGC_ONLYIFCURRENT));
}

bool COleDocument::OnSaveDocument(const std::string& path) {
  // An empty path leaves the flag as the caller set it and writes into the current storage. An
  // untitled document has an empty path_, so its first save under a name takes the new-file route.
  if (!path.empty()) m_bSameAsLoad = !path_.empty() && ::strcasecmp(path.c_str(), path_.c_str()) == 0;
  IStorage* setAside = nullptr;
  std::string temporary;
  bool result = true;
  try {
    if (!path.empty() && !m_bSameAsLoad) {
      temporary = TemporaryBeside(path);
      IStorage* created = nullptr;
      const std::u16string name = com::Utf16FromUtf8(temporary);
      Check(StgCreateDocfile(name.c_str(), kOpenReadWrite | STGM_CREATE, 0, &created));
      // The old storage is set aside with its reference intact, so that a failure in a later step
      // can put it back.
      setAside = m_lpRootStg;
      m_lpRootStg = created;
    }
    SaveToStorage();
    if (setAside) {
      // The file takes the new bytes only now that every step has succeeded; the storage stays
      // open on it without reading back what it has just written.
      Check(StgRenameRootFile(m_lpRootStg, com::Utf16FromUtf8(path).c_str()));
      // After the rename nothing is left under the temporary name, and the empty string tells the
      // handler below that there is no file to remove.
      temporary.clear();
      // m_bRemember chooses the storage the document goes on with: the new file, or the previous
      // storage when only a copy was wanted.
      if (m_bRemember) {
        setAside->Release();
      } else {
        ReleaseRootStorage();
        m_lpRootStg = setAside;
      }
      setAside = nullptr;
    }
    if (!path.empty() && m_bRemember) SetModifiedFlag(false);
  } catch (...) {
    if (setAside) {
      ReleaseRootStorage();
      m_lpRootStg = setAside;
    }
    if (!temporary.empty()) std::remove(temporary.c_str());
    // Both flags apply to a single save, so they return to true on this way out too, and before
    // the rethrow, which skips the reset at the end.
    m_bSameAsLoad = m_bRemember = true;
    if (path.empty()) throw;
    ReportFailure(path, std::current_exception(), true);
    result = false;
  }
  m_bSameAsLoad = m_bRemember = true;
  return result;
}

bool COleDocument::SaveModified() {
  if (!IsModified()) return true;
  const int answer = winlite::MessageBox(AfxGetMainHwnd(), "Save changes to " + GetTitle() + "?", AfxGetAppName(),
                                         winlite::MB_YESNOCANCEL | winlite::MB_ICONWARNING);
  if (answer == winlite::IDCANCEL) return false;
  // Answering no lets the caller go on without saving; answering yes does so only if DoFileSave
  // succeeds.
  return answer != winlite::IDYES || DoFileSave();
}

bool COleDocument::SaveUnderPath(const std::string& path, bool replace) {
  {
    CWaitCursor wait;
    if (!OnSaveDocument(path)) return false;
  }
  if (replace) SetPathName(path, true);
  SetModifiedFlag(false);
  return true;
}

void COleDocument::ReportFailure(const std::string& path, std::exception_ptr failure, bool saving) {
  try {
    std::rethrow_exception(failure);
  } catch (CException* exception) {
    ReportSaveLoadException(path, exception, saving);
    // AfxThrowOleException throws a pointer from new, so whoever catches it without passing it on
    // has to dispose of it.
    exception->Delete();
  } catch (...) {
    // Exceptions thrown by value, such as the CFileException of COleStreamFile, do not match the
    // pointer handler and get the general message.
    ReportSaveLoadException(path, nullptr, saving);
  }
}

void COleDocument::ReportSaveLoadException(const std::string& path, CException* failure, bool saving) {
  if (failure != nullptr) {
    failure->ReportError();
    return;
  }
  const std::string text = saving ? "Failed to save document." : "Failed to open document.";
  winlite::MessageBox(AfxGetMainHwnd(), path.empty() ? text : text + "\n" + path, AfxGetAppName(), winlite::MB_OK | winlite::MB_ICONWARNING);
}

}  // namespace mfclite
