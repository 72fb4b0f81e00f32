// transaction_test.cpp - commit, revert, outside changes, overwriting, direct mode, and the
// errors of elements
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

// Follows changes from an open root to its file and checks when they arrive there, when they are
// dropped and which errors the elements give. Each test starts with a small file holding the
// stream "x", and X opens that file anew to see what is in it at that moment. A transacted root
// writes at Commit and goes back at Revert, a direct one writes at its release, and a transacted
// storage below a root hands its changes up to that root first. Streams and storages opened
// earlier are used after a revert or a removal to see that they have been cut off.
constexpr DWORD kWriter = STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
// For the tests that read the file while the writer is still open: beside the exclusive kWriter a
// reader would be refused.
constexpr DWORD kSharedWriter = STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE;
constexpr DWORD kReader = STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_NONE;

class CfbTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeFile("file.cfb", Pattern(10, 1)); }
  // A file holding the stream "x".
  void MakeFile(const std::string& name, const Bytes& x) {
    // Released at the end of the method, so the exclusive open does not stand in the way of the
    // test's own.
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(folder_.Name(name).c_str(), STGM_CREATE | kWriter, 0, root.Receive()),
              S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"x", x), S_OK);
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  HRESULT Open(DWORD mode, com::ComPtr<IStorage>& root) {
    return StgOpenStorage(folder_.Name("file.cfb").c_str(), nullptr, mode, nullptr, 0,
                          root.Receive());
  }
  Bytes X(DWORD mode = kReader) {
    com::ComPtr<IStorage> root;
    EXPECT_EQ(Open(mode, root), S_OK);
    // When the open has failed there is no root to read from; the empty bytes let the caller's
    // comparison go on without a null pointer.
    return root ? GetStream(root.Get(), u"x") : Bytes{};
  }

  TempFolder folder_;
};

TEST_F(CfbTransactionTest, ChangesReachTheFileAtCommitOnly) {
  com::ComPtr<IStorage> writer, before;
  ASSERT_EQ(Open(kSharedWriter, writer), S_OK);
  // Opened before the commit and read after it, to compare with X, which opens the file again each
  // time.
  ASSERT_EQ(Open(kReader, before), S_OK);
  ASSERT_EQ(PutStream(writer.Get(), u"x", Pattern(20, 2)), S_OK);
  EXPECT_EQ(X(), Pattern(10, 1));
  ASSERT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
  EXPECT_EQ(X(), Pattern(20, 2));
  EXPECT_EQ(GetStream(before.Get(), u"x"), Pattern(10, 1));  // a snapshot of its opening

  // Revert goes back to the file; what was opened before is reverted.
  com::ComPtr<IStream> open;
  ASSERT_EQ(writer->OpenStream(u"x", nullptr, kOpenElement, 0, open.Receive()), S_OK);
  // A change through the open stream belongs to the root's transaction, so the revert has to undo
  // this one as well.
  ASSERT_EQ(open->SetSize({3}), S_OK);
  ASSERT_EQ(writer->Revert(), S_OK);
  ULONG read = 0;
  std::uint8_t byte;
  // The stream "x" still exists, but this object was opened before the revert and stays dead;
  // opening it again, as the next line does, gives the committed bytes.
  EXPECT_EQ(open->Read(&byte, 1, &read), STG_E_REVERTED);
  EXPECT_EQ(GetStream(writer.Get(), u"x"), Pattern(20, 2));

  // A root released without commit leaves the file alone.
  ASSERT_EQ(PutStream(writer.Get(), u"y", Pattern(5, 5)), S_OK);
  // The open stream would keep the file held after the root is gone, so both are released before
  // the next open.
  open.Reset();
  writer.Reset();
  ASSERT_EQ(Open(kReader, writer), S_OK);
  HRESULT missing = S_OK;
  // The contents do not matter here; the last argument receives the reason why the stream could
  // not be read.
  GetStream(writer.Get(), u"y", &missing);
  EXPECT_EQ(missing, STG_E_FILENOTFOUND);
}

TEST_F(CfbTransactionTest, OnlyIfCurrentRefusesAfterAnOutsideChange) {
  com::ComPtr<IStorage> writer;
  ASSERT_EQ(Open(kWriter, writer), S_OK);
  ASSERT_EQ(PutStream(writer.Get(), u"x", Pattern(30, 3)), S_OK);
  EXPECT_EQ(writer->Commit(STGC_ONLYIFCURRENT), S_OK);
  EXPECT_EQ(writer->Commit(STGC_ONLYIFCURRENT), S_OK);  // its own commit is current

  // Another program puts a new file in its place.
  MakeFile("other.cfb", Pattern(40, 4));
  // The rename puts a different file under the name the writer has open, so its next commit would
  // replace someone else's work.
  std::filesystem::rename(folder_.File("other.cfb"), folder_.File("file.cfb"));
  ASSERT_EQ(PutStream(writer.Get(), u"x", Pattern(50, 5)), S_OK);
  EXPECT_EQ(writer->Commit(STGC_ONLYIFCURRENT), STG_E_NOTCURRENT);
  writer.Reset();
  // The refused commit and the release after it have left the other program's version in place.
  EXPECT_EQ(X(), Pattern(40, 4));

  // Another program writes into the file.
  ASSERT_EQ(Open(kWriter, writer), S_OK);
  Bytes file = ReadFile(folder_.File("file.cfb"));
  // One byte more is enough for the change to be noticed, though the storage inside the file stays
  // as it was.
  file.push_back(0);
  WriteFile(folder_.File("file.cfb"), file);
  EXPECT_EQ(writer->Commit(STGC_ONLYIFCURRENT), STG_E_NOTCURRENT);
  // STGC_DEFAULT does not ask whether the file is current, so the same root can still commit over
  // the outside change.
  EXPECT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
}

TEST_F(CfbTransactionTest, OverwriteWritesInPlace) {
  // The word struct is needed because a function of the same name would otherwise hide the type.
  struct stat before, after;
  ASSERT_EQ(stat(folder_.File("file.cfb").c_str(), &before), 0);
  {
    com::ComPtr<IStorage> writer;
    ASSERT_EQ(Open(kWriter, writer), S_OK);
    ASSERT_EQ(PutStream(writer.Get(), u"x", Pattern(7, 7)), S_OK);
    ASSERT_EQ(writer->Commit(STGC_OVERWRITE), S_OK);
  }
  ASSERT_EQ(stat(folder_.File("file.cfb").c_str(), &after), 0);
  // The same inode means that the bytes went into the existing file. A default commit puts a new
  // file in its place, which would have another inode.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(X(), Pattern(7, 7));
}

TEST_F(CfbTransactionTest, DirectRootWritesAtItsRelease) {
  {
    // There is no commit in this block: without STGM_TRANSACTED, leaving it releases the root, and
    // that writes the file.
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(folder_.Name("direct.cfb").c_str(),
                               STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, root.Receive()),
              S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"d", Pattern(9, 9)), S_OK);
  }
  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgOpenStorage(folder_.Name("direct.cfb").c_str(), nullptr, kReader, nullptr, 0,
                           root.Receive()),
            S_OK);
  EXPECT_EQ(GetStream(root.Get(), u"d"), Pattern(9, 9));
}

// A direct root opened for writing whose streams were opened for writing but only read leaves
// the file untouched at its release; one written to writes it.
TEST_F(CfbTransactionTest, ADirectRootThatChangedNothingLeavesTheFileAlone) {
  // The flag STGM_TRANSACTED is absent, so the release of such a root is what may write the file.
  constexpr DWORD kDirectWriter = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
  struct stat before {}, after {};
  ASSERT_EQ(stat(folder_.File("file.cfb").c_str(), &before), 0);
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(Open(kDirectWriter, root), S_OK);
    com::ComPtr<IStream> x;
    // Opened for writing on purpose: the right to write must not be taken for a change.
    ASSERT_EQ(root->OpenStream(u"x", nullptr, kDirectWriter, 0, x.Receive()), S_OK);
    char read[4] = {};
    ULONG count = 0;
    ASSERT_EQ(x->Read(read, sizeof read, &count), S_OK);
  }
  ASSERT_EQ(stat(folder_.File("file.cfb").c_str(), &after), 0);
  // A replaced file would show in the inode, one rewritten in place in the time of its last
  // change. The nanoseconds matter because the whole test can fit into one second.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(Open(kDirectWriter, root), S_OK);
    // This time there is a change, and again no commit: the release at the end of the block has to
    // bring it to the file.
    ASSERT_EQ(PutStream(root.Get(), u"x", Pattern(5, 3)), S_OK);
  }
  EXPECT_EQ(X(), Pattern(5, 3));
}

TEST_F(CfbTransactionTest, CreateReplacesAnExistingFileAtCommit) {
  com::ComPtr<IStorage> root;
  // Without STGM_CREATE an existing file is not replaced.
  EXPECT_EQ(StgCreateDocfile(folder_.Name("file.cfb").c_str(), kWriter, 0, root.Receive()),
            STG_E_FILEALREADYEXISTS);
  ASSERT_EQ(StgCreateDocfile(folder_.Name("file.cfb").c_str(), STGM_CREATE | kSharedWriter, 0,
                             root.Receive()),
            S_OK);
  // Creating over the file has not touched it yet, so a reader still finds the old stream; the
  // shared writer mode is what lets this reader in.
  EXPECT_EQ(X(), Pattern(10, 1));
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  HRESULT missing = S_OK;
  com::ComPtr<IStorage> reader;
  ASSERT_EQ(Open(kReader, reader), S_OK);
  GetStream(reader.Get(), u"x", &missing);
  // The new root was committed empty, so nothing of the old file is carried over into it.
  EXPECT_EQ(missing, STG_E_FILENOTFOUND);
  EXPECT_EQ(StgCreateDocfile(folder_.Name("no folder/file.cfb").c_str(), kWriter, 0, root.Receive()),
            STG_E_PATHNOTFOUND);
}

TEST_F(CfbTransactionTest, ElementErrors) {
  com::ComPtr<IStorage> writer, reader;
  ASSERT_EQ(Open(kWriter, writer), S_OK);
  com::ComPtr<IStream> stream, again;
  com::ComPtr<IStorage> storage;
  EXPECT_EQ(writer->OpenStream(u"y", nullptr, kOpenElement, 0, stream.Receive()), STG_E_FILENOTFOUND);
  // Elements are opened with exclusive sharing; another share mode is refused as a wrong flag,
  // even though the stream exists.
  EXPECT_EQ(writer->OpenStream(u"x", nullptr, STGM_READWRITE | STGM_SHARE_DENY_NONE, 0,
                               stream.Receive()),
            STG_E_INVALIDFLAG);
  // A stream of that name exists, but a storage does not, and the error is the same as for a name
  // that is not there at all.
  EXPECT_EQ(writer->OpenStorage(u"x", nullptr, kOpenElement, nullptr, 0, storage.Receive()),
            STG_E_FILENOTFOUND);
  // Found although the case differs. It stays open on purpose: the lines below depend on "x" being
  // in use.
  ASSERT_EQ(writer->OpenStream(u"X", nullptr, kOpenElement, 0, stream.Receive()), S_OK);
  EXPECT_EQ(writer->OpenStream(u"x", nullptr, kOpenElement, 0, again.Receive()), STG_E_ACCESSDENIED);
  EXPECT_EQ(writer->CreateStream(u"x", kOpenElement, 0, 0, again.Receive()), STG_E_FILEALREADYEXISTS);
  // An open element can't be renamed but can be destroyed, as the next line does. Its open stream
  // then answers as reverted.
  EXPECT_EQ(writer->RenameElement(u"x", u"z"), STG_E_ACCESSDENIED);
  ASSERT_EQ(writer->DestroyElement(u"x"), S_OK);
  ULONG written = 0;
  EXPECT_EQ(stream->Write("a", 1, &written), STG_E_REVERTED);
  EXPECT_EQ(writer->DestroyElement(u"x"), STG_E_FILENOTFOUND);
  ASSERT_EQ(PutStream(writer.Get(), u"y", Pattern(3, 3)), S_OK);
  // The slash is one of the characters that names of elements may not contain.
  EXPECT_EQ(writer->RenameElement(u"y", u"a/b"), STG_E_INVALIDNAME);
  ASSERT_EQ(writer->RenameElement(u"y", u"z"), S_OK);
  EXPECT_EQ(GetStream(writer.Get(), u"z"), Pattern(3, 3));
  ASSERT_EQ(writer->Commit(STGC_DEFAULT), S_OK);
  stream.Reset();  // it keeps the file open
  writer.Reset();

  // From here on the root is opened for reading, which limits everything below it: creating,
  // opening for writing, setting the class and committing are all denied.
  ASSERT_EQ(Open(STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_WRITE, reader), S_OK);
  EXPECT_EQ(reader->CreateStream(u"w", kCreateElement, 0, 0, stream.Receive()), STG_E_ACCESSDENIED);
  EXPECT_EQ(reader->OpenStream(u"z", nullptr, kOpenElement, 0, stream.Receive()), STG_E_ACCESSDENIED);
  EXPECT_EQ(reader->SetClass(GUID_NULL), STG_E_ACCESSDENIED);
  EXPECT_EQ(reader->Commit(STGC_DEFAULT), STG_E_ACCESSDENIED);
  // Opening for reading works, and the refusal then comes from the stream itself when something is
  // written.
  ASSERT_EQ(reader->OpenStream(u"z", nullptr, kReadElement, 0, stream.Receive()), S_OK);
  EXPECT_EQ(stream->Write("a", 1, &written), STG_E_ACCESSDENIED);
}

TEST_F(CfbTransactionTest, CopyToAndMoveElementTo) {
  com::ComPtr<IStorage> writer, inner, target;
  ASSERT_EQ(Open(kWriter, writer), S_OK);
  ASSERT_EQ(writer->CreateStorage(u"inner", kCreateElement, 0, 0, inner.Receive()), S_OK);
  ASSERT_EQ(PutStream(inner.Get(), u"deep", Pattern(6000, 6)), S_OK);
  inner.Reset();
  // Into a storage below itself: the copy takes what was there before it began.
  ASSERT_EQ(writer->CreateStorage(u"copy", kCreateElement, 0, 0, target.Receive()), S_OK);
  // The target lies inside the source. A copy that went on reading while it wrote would meet its
  // own output and copy "copy" into itself again and again. Zero and the null pointers leave
  // nothing out of the copy.
  ASSERT_EQ(writer->CopyTo(0, nullptr, nullptr, target.Get()), S_OK);
  EXPECT_EQ(GetStream(target.Get(), u"x"), Pattern(10, 1));
  // Storages are copied with what is in them, so the stream one level further down must be there
  // too.
  ASSERT_EQ(target->OpenStorage(u"inner", nullptr, kReadElement, nullptr, 0, inner.Receive()), S_OK);
  EXPECT_EQ(GetStream(inner.Get(), u"deep"), Pattern(6000, 6));
  inner.Reset();
  // Moved under a new name: it appears in the target as "moved", and the source no longer has "x".
  ASSERT_EQ(writer->MoveElementTo(u"x", target.Get(), u"moved", STGMOVE_MOVE), S_OK);
  EXPECT_EQ(GetStream(target.Get(), u"moved"), Pattern(10, 1));
  HRESULT missing = S_OK;
  GetStream(writer.Get(), u"x", &missing);
  EXPECT_EQ(missing, STG_E_FILENOTFOUND);
}

TEST_F(CfbTransactionTest, ATransactedSubStorageReachesItsParentAtItsCommitOnly) {
  constexpr DWORD kTransactedElement = kOpenElement | STGM_TRANSACTED;
  const CLSID kind = {0x1B2C3D4E, 0x5F60, 0x4172, {0x83, 0x94, 0xA5, 0xB6, 0xC7, 0xD8, 0xE9, 0xFA}};
  {
    com::ComPtr<IStorage> root, sub;
    ASSERT_EQ(Open(kWriter, root), S_OK);
    ASSERT_EQ(root->CreateStorage(u"sub", kTransactedElement | STGM_CREATE, 0, 0, sub.Receive()), S_OK);
    ASSERT_EQ(PutStream(sub.Get(), u"a", Pattern(5, 1)), S_OK);
    com::ComPtr<IStream> open;
    ASSERT_EQ(sub->OpenStream(u"a", nullptr, kOpenElement, 0, open.Receive()), S_OK);
    // The storage has not been committed yet, so it goes back to the state it was created in,
    // without "a".
    ASSERT_EQ(sub->Revert(), S_OK);
    ULONG read = 0;
    std::uint8_t byte = 0;
    EXPECT_EQ(open->Read(&byte, 1, &read), STG_E_REVERTED);
    HRESULT failure = S_OK;
    GetStream(sub.Get(), u"a", &failure);
    EXPECT_EQ(failure, STG_E_FILENOTFOUND) << "reverted to the empty storage it was created as";
    ASSERT_EQ(PutStream(sub.Get(), u"b", Pattern(700, 2)), S_OK);
    ASSERT_EQ(sub->SetClass(kind), S_OK);
    // This hands "b" and the class id to the root. They reach the file with the root's commit
    // below, so the inner commit has to come first.
    ASSERT_EQ(sub->Commit(STGC_DEFAULT), S_OK);
    ASSERT_EQ(PutStream(sub.Get(), u"c", Pattern(3, 3)), S_OK);  // never committed
    // Releasing the storage drops "c", which came after its last commit, before the root commits.
    sub.Reset();
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  com::ComPtr<IStorage> root, sub;
  ASSERT_EQ(Open(kReader, root), S_OK);
  ASSERT_EQ(root->OpenStorage(u"sub", nullptr, kReadElement, nullptr, 0, sub.Receive()), S_OK);
  EXPECT_EQ(GetStream(sub.Get(), u"b"), Pattern(700, 2));
  HRESULT failure = S_OK;
  // The root's commit did not take along what the storage below it had left uncommitted.
  GetStream(sub.Get(), u"c", &failure);
  EXPECT_EQ(failure, STG_E_FILENOTFOUND);
  STATSTG stat{};
  ASSERT_EQ(sub->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.clsid, kind);
}

TEST_F(CfbTransactionTest, ADestroyedTransactedSubStorageIsReverted) {
  com::ComPtr<IStorage> root, sub;
  ASSERT_EQ(Open(kWriter, root), S_OK);
  ASSERT_EQ(root->CreateStorage(u"sub", kOpenElement | STGM_TRANSACTED, 0, 0, sub.Receive()), S_OK);
  // Destroying is allowed while the storage is open. What is still held is then cut off, and both
  // its commit and new streams in it answer as reverted.
  ASSERT_EQ(root->DestroyElement(u"sub"), S_OK);
  EXPECT_EQ(sub->Commit(STGC_DEFAULT), STG_E_REVERTED);
  EXPECT_EQ(PutStream(sub.Get(), u"a", Pattern(2, 1)), STG_E_REVERTED);
}

}  // namespace
