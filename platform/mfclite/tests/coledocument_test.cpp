// coledocument_test.cpp - a document in a compound file: its record in "Contents" written and
// read again, Save As that leaves the old file whole when a step fails, files that are refused
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "mfclite/carchive.h"
#include "mfclite/coledocument.h"
#include "mfclite/colestreamfile.h"
#include "mfclite/cwnd.h"
#include "winlite/msgbox.h"

namespace {

// A document whose whole content is one string. Its flag makes a save fail late, to test what is
// undone.
class NoteDoc : public mfclite::COleDocument {
 public:
  void Serialize(mfclite::CArchive& archive) override {
    if (archive.IsStoring())
      archive << note;
    else
      archive >> note;
  }
  void SaveToStorage() override {
    // The base class runs first, so the record has already been written to the storage when the
    // exception is thrown.
    COleDocument::SaveToStorage();
    if (failAfterContents) mfclite::AfxThrowOleException(STG_E_MEDIUMFULL);
  }
  std::string note;
  bool failAfterContents = false;
};

// Gives each test an empty folder of its own and replaces message boxes with a handler that notes
// their text and owner and returns answer_.
class COleDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "coledoc.XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    folder_ = ::mkdtemp(pattern.data());
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      owners_.push_back(request.owner);
      return answer_;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be removed before the fixture is destroyed.
    winlite::SetMessageBoxHandler(nullptr);
    std::filesystem::remove_all(folder_);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }
  // Lists everything in the folder, so a temporary file left behind by a save shows up. The order
  // of entries is unspecified, which is why a test with two files compares sets.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    return names;
  }

  std::filesystem::path folder_;
  std::vector<std::string> boxes_;
  std::vector<winlite::HWND> owners_;
  int answer_ = winlite::IDOK;
};

TEST_F(COleDocumentTest, SavedRecordIsReadBackFromContents) {
  {
    NoteDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Far longer than the next note, so the second save must also shorten the stream and not only
    // overwrite its start.
    doc.note = std::string(300, 'n');
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(File("a.doc")));
    EXPECT_FALSE(doc.IsModified());
    // The document holds the file it was saved to; a later plain save writes into it.
    doc.SetPathName(File("a.doc"));
    doc.note = "second";
    ASSERT_TRUE(doc.OnSaveDocument(File("a.doc")));
  }
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"a.doc"});
  // "Contents" holds the archive string of the note: its length byte and its bytes.
  IStorage* storage = nullptr;
  ASSERT_EQ(mfclite::OpenDocumentStorage(File("a.doc"), &storage), S_OK);
  IStream* stream = nullptr;
  ASSERT_EQ(storage->OpenStream(u"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
  {
    // The block ends the file object before the stream under it is released.
    mfclite::COleStreamFile file(stream);
    EXPECT_EQ(file.GetLength(), 7u);
    char bytes[8] = {};
    // Eight bytes are asked for and seven come back: one length byte of 6 and the six letters,
    // with no tail of the first note.
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 7u);
    // The escape ends at the s because that is not a hex digit; a note starting with a letter from
    // a to f would be taken into it.
    EXPECT_EQ(std::string(bytes, 7), "\x06second");
  }
  stream->Release();
  storage->Release();
  NoteDoc again;
  ASSERT_TRUE(again.OnOpenDocument(File("a.doc")));
  EXPECT_EQ(again.note, "second");
  EXPECT_NE(again.GetRootStorage(), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(COleDocumentTest, FailedSaveAsLeavesTheTargetFileWholeAndTheDocumentOnItsStorage) {
  NoteDoc original;
  ASSERT_TRUE(original.OnNewDocument());
  original.note = "users file";
  ASSERT_TRUE(original.OnSaveDocument(File("target.doc")));
  // Lets go of the target file, so that the save below fails through failAfterContents and not
  // because the file is held open.
  original.ReleaseRootStorage();
  const std::string before = Read(File("target.doc"));

  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  IStorage* held = doc.GetRootStorage();
  doc.note = "replacement";
  doc.failAfterContents = true;
  EXPECT_FALSE(doc.OnSaveDocument(File("target.doc")));
  EXPECT_EQ(boxes_.size(), 1u);
  // The document is back on the very storage it had before, with both save flags true again.
  EXPECT_EQ(doc.GetRootStorage(), held);
  EXPECT_TRUE(doc.m_bSameAsLoad);
  EXPECT_TRUE(doc.m_bRemember);
  EXPECT_EQ(Read(File("target.doc")), before);
  // The failed attempt leaves no temporary file beside the target.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"target.doc"});

  // With an empty path the failure goes to the caller.
  try {
    doc.OnSaveDocument("");
    ADD_FAILURE() << "no exception";
  } catch (mfclite::COleException* failure) {
    EXPECT_EQ(failure->m_sc, STG_E_MEDIUMFULL);
    // The exception is thrown as a pointer, so whoever catches it has to delete it.
    failure->Delete();
  }
}

// A copy (remember flag false) is written under the path while the document stays on its
// storage; a Save As keeps the new file open, so that nobody else may write it.
TEST_F(COleDocumentTest, SaveAsHoldsTheNewFileAndACopyLeavesTheDocumentOnItsStorage) {
  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  IStorage* held = doc.GetRootStorage();
  doc.note = "copied";
  // The flag holds for one save only: it is true again afterwards, which makes the later save to
  // kept.doc a Save As.
  doc.m_bRemember = false;
  ASSERT_TRUE(doc.OnSaveDocument(File("copy.doc")));
  EXPECT_EQ(doc.GetRootStorage(), held);
  EXPECT_TRUE(doc.m_bRemember);
  NoteDoc copy;
  ASSERT_TRUE(copy.OnOpenDocument(File("copy.doc")));
  EXPECT_EQ(copy.note, "copied");
  copy.ReleaseRootStorage();

  ASSERT_TRUE(doc.OnSaveDocument(File("kept.doc")));
  STATSTG stat{};
  ASSERT_EQ(doc.GetRootStorage()->Stat(&stat, STATFLAG_DEFAULT), S_OK);
  // The storage's own name shows that the document has moved to the new file. Stat allocates that
  // name, and the caller frees it.
  EXPECT_EQ(com::Utf8FromUtf16(stat.pwcsName), File("kept.doc"));
  CoTaskMemFree(stat.pwcsName);
  IStorage* writer = nullptr;
  // The writer denies nothing to others, so the refusal comes from the way the document holds the
  // file open.
  EXPECT_EQ(StgOpenStorage(com::Utf16FromUtf8(File("kept.doc")).c_str(), nullptr,
                           STGM_READWRITE | STGM_TRANSACTED | STGM_SHARE_DENY_NONE, nullptr, 0, &writer),
            STG_E_SHAREVIOLATION);
  const std::vector<std::string> names = FolderNames();
  EXPECT_EQ((std::set<std::string>(names.begin(), names.end())), (std::set<std::string>{"copy.doc", "kept.doc"}));
}

// A Save As onto a file that another document of this program holds open fails and leaves
// that file as it was.
TEST_F(COleDocumentTest, SaveAsOntoAFileHeldOpenHereFailsAndLeavesIt) {
  NoteDoc owner;
  ASSERT_TRUE(owner.OnNewDocument());
  owner.note = "owner";
  // This Save As leaves the owner's storage open on held.doc, which is what blocks the second
  // document.
  ASSERT_TRUE(owner.OnSaveDocument(File("held.doc")));
  const std::string before = Read(File("held.doc"));
  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  IStorage* held = doc.GetRootStorage();
  doc.note = "other";
  EXPECT_FALSE(doc.OnSaveDocument(File("held.doc")));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(doc.GetRootStorage(), held);
  EXPECT_EQ(Read(File("held.doc")), before);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"held.doc"});
}

TEST_F(COleDocumentTest, SavingUnderAPathTakesItOnlyWhenReplacing) {
  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  doc.SetModifiedFlag();
  // Saving a copy leaves the path empty but still clears the modified flag.
  ASSERT_TRUE(doc.SaveUnderPath(File("copy.doc"), false));
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_FALSE(doc.IsModified());
  doc.SetModifiedFlag();
  ASSERT_TRUE(doc.SaveUnderPath(File("kept.doc"), true));
  EXPECT_EQ(doc.GetPathName(), File("kept.doc"));
  EXPECT_EQ(doc.GetTitle(), "kept.doc");
  doc.failAfterContents = true;
  doc.SetModifiedFlag();
  // A failed save keeps both the earlier path and the modified flag, so the changes still count as
  // unsaved.
  EXPECT_FALSE(doc.SaveUnderPath(File("other.doc"), true));
  EXPECT_EQ(doc.GetPathName(), File("kept.doc"));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(COleDocumentTest, APathTakenWithItsAddFlagGoesToTheRecentFiles) {
  std::vector<std::string> recent;
  mfclite::SetRecentFileHandler([&recent](const std::string& path) { recent.push_back(path); });
  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_TRUE(doc.SaveUnderPath(File("copy.doc"), false));
  // Neither a path set with the flag false nor an empty path is reported, and the copy saved above
  // sets no path at all.
  doc.SetPathName(File("quiet.doc"), false);
  doc.SetPathName("");
  ASSERT_TRUE(doc.SaveUnderPath(File("kept.doc"), true));
  doc.SetPathName(File("named.doc"));
  // The handler refers to the local list, so it is removed before the test ends; after.doc then
  // goes unreported.
  mfclite::SetRecentFileHandler(nullptr);
  doc.SetPathName(File("after.doc"));
  EXPECT_EQ(recent, (std::vector<std::string>{File("kept.doc"), File("named.doc")}));
}

TEST_F(COleDocumentTest, AModifiedDocumentAsksBeforeItCloses) {
  NoteDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_TRUE(doc.OnSaveDocument(File("asked.doc")));
  doc.SetPathName(File("asked.doc"));
  // Without changes the answer is true and no question is asked.
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_TRUE(boxes_.empty());
  doc.SetModifiedFlag();
  // The order matters: Cancel and No leave the document modified, so the next case is asked again.
  // Yes saves and clears the flag, so it comes last.
  const struct {
    int answer;
    bool goesOn;
    bool stillModified;
  } cases[] = {{winlite::IDCANCEL, false, true}, {winlite::IDNO, true, true}, {winlite::IDYES, true, false}};
  for (const auto& c : cases) {
    answer_ = c.answer;
    boxes_.clear();
    EXPECT_EQ(doc.SaveModified(), c.goesOn) << c.answer;
    // The question names the document by its title, not by its full path.
    EXPECT_EQ(boxes_, std::vector<std::string>{"Save changes to asked.doc?"});
    EXPECT_EQ(doc.IsModified(), c.stillModified) << c.answer;
  }
  // The question is a dialog over the application's main window once there is one.
  mfclite::CWnd main;
  // A made-up handle, used only to compare with the owner the box is given; it is cleared again
  // before main goes out of scope.
  main.m_hWnd = reinterpret_cast<winlite::HWND>(std::uintptr_t{0x5150});
  mfclite::AfxSetMainWnd(&main);
  doc.SetModifiedFlag();
  answer_ = winlite::IDNO;
  owners_.clear();
  EXPECT_TRUE(doc.SaveModified());
  mfclite::AfxSetMainWnd(nullptr);
  EXPECT_EQ(owners_, std::vector<winlite::HWND>{main.m_hWnd});
  main.m_hWnd = nullptr;
}

TEST_F(COleDocumentTest, RefusedFilesOpenNothing) {
  std::ofstream(File("plain.txt")) << "just text";
  // Three kinds of failure: a file that is not a compound file, a file that does not exist, and a
  // folder that does not exist. Each one shows a single message and leaves no root storage.
  for (const std::string& path : {File("plain.txt"), File("missing.doc"), File("no/such/folder.doc")}) {
    NoteDoc doc;
    boxes_.clear();
    EXPECT_FALSE(doc.OnOpenDocument(path)) << path;
    EXPECT_EQ(doc.GetRootStorage(), nullptr);
    EXPECT_EQ(boxes_.size(), 1u) << path;
  }
}

}  // namespace
