// coledocument.h - a document kept in a compound file: its root storage, "Contents" and the
// save and open steps of the framework's storage documents
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "com/comtypes.h"
#include "mfclite/cexception.h"

struct IStorage;

namespace mfclite {

class CArchive;

// A failed storage call, thrown as a pointer like the framework's other exceptions.
class COleException : public CException {
 public:
  explicit COleException(HRESULT sc) : m_sc(sc) {}
  const char* GetRuntimeClassName() const override { return "COleException"; }
  bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const override;
  HRESULT m_sc;
};
[[noreturn]] void AfxThrowOleException(HRESULT sc);

// The application's recent-file lists: a path set with its add flag goes to the handler; none
// (the default, and an empty function) keeps no list.
void SetRecentFileHandler(std::function<void(const std::string& path)> handler);

// A document whose file is a compound file held open (transacted, deny-write) while the
// document lives. Derived documents serialize their record into "Contents" and add their own
// elements in SaveToStorage.
//   class CMyDoc : public COleDocument { void Serialize(CArchive& ar) override; };
//   doc.OnSaveDocument("/tmp/a.dat");  // Save As: written beside, renamed over the file at the end
class COleDocument {
 public:
  COleDocument();
  virtual ~COleDocument();
  COleDocument(const COleDocument&) = delete;
  COleDocument& operator=(const COleDocument&) = delete;

  virtual void Serialize(CArchive& archive);
  virtual void SetTitle(const std::string& title) { title_ = title; }
  // The path; the title becomes the path's file name.
  virtual void SetPathName(const std::string& path, bool addToMru = true);
  virtual void DeleteContents() {}
  virtual bool IsModified() const { return modified_; }
  virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  // Empty contents, no path, unmodified, a temporary root storage in memory.
  virtual bool OnNewDocument();
  // Opens the root storage read-write (read-only when that is refused) and reads "Contents"
  // when it is not empty; false after the report of a failure.
  virtual bool OnOpenDocument(const std::string& path);
  // Saves into the held storage (the path it came from, or an empty path) or, for another path,
  // into a new file written under a temporary name beside it and renamed over it once every
  // step succeeded. An empty path lets a failure pass to the caller; otherwise it is reported
  // and the result is false. The old storage stays the document's on a failure.
  virtual bool OnSaveDocument(const std::string& path);
  // The last step of Save and Save As: OnSaveDocument under a wait cursor; on success the
  // document takes the path when replace is set and is unmodified.
  bool SaveUnderPath(const std::string& path, bool replace);
  // Before the document closes: an unmodified one goes on at once; otherwise asks "Save changes
  // to <title>?" (a box over the main window) and saves on Yes (through DoFileSave); false for
  // Cancel or a failed save.
  virtual bool SaveModified();
  // The Save command: under the path, or asking for one when there is none.
  virtual bool DoFileSave() { return SaveUnderPath(GetPathName(), true); }
  // "Contents" through Serialize, then the root storage committed only if current.
  virtual void SaveToStorage();
  // Shows the failure: an exception through its own report, else a framework text.
  virtual void ReportSaveLoadException(const std::string& path, CException* failure, bool saving);

  const std::string& GetTitle() const { return title_; }
  const std::string& GetPathName() const { return path_; }
  IStorage* GetRootStorage() const { return m_lpRootStg; }
  // Releases the root storage; the document holds none afterwards.
  void ReleaseRootStorage();
  // Makes the storage (with a reference of its own) the root storage.
  void SetRootStorage(IStorage* storage);

  // The save goes to the file the storage came from.
  bool m_bSameAsLoad = true;
  // A Save As keeps the new file; false only for a save of a copy.
  bool m_bRemember = true;

 protected:
  IStorage* m_lpRootStg = nullptr;

 private:
  void ReportFailure(const std::string& path, std::exception_ptr failure, bool saving);
  std::string title_;
  std::string path_;
  bool modified_ = false;
};

// Opens a compound file read-write, transacted and deny-write, read-only and transacted when
// that is refused; the second result when both fail.
HRESULT OpenDocumentStorage(const std::string& path, IStorage** storage);

}  // namespace mfclite
