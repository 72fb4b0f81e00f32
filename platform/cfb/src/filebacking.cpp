// filebacking.cpp - reading a file whole, and committing by renaming a complete new file over it
#include "filebacking.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "accessmode.h"
#include "cfb/storage.h"
#include "reader.h"
#include "sharetable.h"
#include "writer.h"

namespace cfb {
namespace {

// What tells whether someone changed the file since it was read or written here.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  explicit Identity(const struct stat& status = {})
      : device(status.st_dev), inode(status.st_ino), size(status.st_size),
        modified(status.st_mtim) {}
  // Size and time catch a change in place, device and inode a file replaced by another.
  bool operator==(const Identity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

// Reads errno, so it must be called before another system call can change it.
HRESULT WriteFault() { return errno == ENOSPC ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT; }

// Collects small pieces into large writes; large pieces go straight through.
class FileSink : public Sink {
 public:
  explicit FileSink(int file) : file_(file) { buffer_.reserve(kBuffer); }
  HRESULT Put(const void* bytes, std::size_t size) override {
    // With 1,000,000 bytes waiting, a piece of 100,000 would pass 1,048,576, so the buffer is
    // written out first. This also keeps the order when a large piece then bypasses the buffer.
    if (buffer_.size() + size > kBuffer && !Flush()) return WriteFault();
    if (size >= kBuffer) return WriteAll(bytes, size) ? S_OK : WriteFault();
    auto* from = static_cast<const std::uint8_t*>(bytes);
    buffer_.insert(buffer_.end(), from, from + size);
    return S_OK;
  }
  // Must be called after the last Put, or the bytes still in the buffer never reach the file; the
  // destructor does not write them.
  bool Flush() {
    bool done = WriteAll(buffer_.data(), buffer_.size());
    buffer_.clear();
    return done;
  }

 private:
  static constexpr std::size_t kBuffer = 1 << 20;
  bool WriteAll(const void* bytes, std::size_t size) {
    auto* at = static_cast<const char*>(bytes);
    // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // with the rest.
    while (size > 0) {
      ssize_t put = write(file_, at, size);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      at += put;
      size -= static_cast<std::size_t>(put);
    }
    return true;
  }
  int file_;
  std::vector<std::uint8_t> buffer_;
};

HRESULT WriteAndSync(int file, const Entry& root, std::uint64_t& written) {
  FileSink sink(file);
  HRESULT result = WriteCompoundFile(root, sink, &written);
  if (FAILED(result)) return result;
  // fsync covers only what has reached the kernel, so the buffer is flushed first.
  if (!sink.Flush() || fsync(file) != 0) return WriteFault();
  return S_OK;
}

// Syncing the folder makes a rename in it durable. Failure is ignored, as the file is already in
// place.
void SyncFolder(const std::string& path) {
  int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// A complete new file beside the target, renamed over it: the target is either the old or the
// new file at every moment. The new file is locked before it replaces the old one.
HRESULT ReplaceFile(const std::string& path, const Entry& root, Identity& identity) {
  // The temporary file lies in the target's folder because rename can't cross file systems.
  // mkostemp replaces the six X's with a unique ending.
  std::string temporary = path + ".XXXXXX";
  int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return errno == EACCES ? STG_E_ACCESSDENIED : WriteFault();
  struct stat status;
  // A renamed file brings its own permissions, so those of the old file are carried over. If there
  // is none, 0600 applies.
  mode_t permissions = stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0600;
  std::uint64_t written = 0;
  HRESULT result = fchmod(file, permissions) == 0 ? WriteAndSync(file, root, written) : WriteFault();
  if (SUCCEEDED(result) && !ShareTable::LockLikewise(path, file))
    result = STG_E_SHAREVIOLATION;
  // The contents were synced before this point, so the name never leads to a half-written file.
  if (SUCCEEDED(result) && rename(temporary.c_str(), path.c_str()) != 0) result = WriteFault();
  if (FAILED(result)) {
    unlink(temporary.c_str());
    close(file);
    return result;
  }
  SyncFolder(path);
  // Taken from the descriptor after the rename, so a later STGC_ONLYIFCURRENT compares against the
  // new file.
  fstat(file, &status);
  identity = Identity(status);
  // The descriptor goes to the share table and is not closed here, unlike on the failure path.
  ShareTable::ReplaceLock(path, file);
  return S_OK;
}

// Writes over the existing file in place, so a failure midway can leave it partly new. ReplaceFile
// avoids this at the cost of room for a second file.
HRESULT OverwriteFile(const std::string& path, const Entry& root, Identity& identity) {
  int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) return STG_E_ACCESSDENIED;
  std::uint64_t written = 0;
  HRESULT result = WriteAndSync(file, root, written);
  // Cuts off the rest of a longer old file: with 8192 bytes before and 3072 written, the last 5120
  // go.
  if (SUCCEEDED(result) && ftruncate(file, static_cast<off_t>(written)) != 0) result = WriteFault();
  struct stat status;
  if (SUCCEEDED(result) && fstat(file, &status) == 0) identity = Identity(status);
  close(file);
  return result;
}

class FileSource : public ByteSource {
 public:
  FileSource(int file, std::uint64_t size) : file_(file), size_(size) {}
  std::uint64_t Size() override { return size_; }
  // Returns fewer bytes than asked at the end of the file or on a read error; the caller can't
  // tell the two apart from the count.
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) override {
    auto* at = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
      ssize_t got = pread(file_, at + done, size - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

 private:
  int file_;
  std::uint64_t size_;
};

class FileBacking : public Backing {
 public:
  FileBacking(std::string path, DWORD mode) : path_(std::move(path)), mode_(mode) {
    struct stat status;
    if (stat(path_.c_str(), &status) == 0) identity_ = Identity(status);
  }
  // Gives back the share mode that OpenFileBacking entered. path_ must therefore follow a rename.
  ~FileBacking() override { ShareTable::Leave(path_, mode_); }

  HRESULT Load(std::shared_ptr<Entry>& root) override {
    int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return STG_E_FILENOTFOUND;
    struct stat status;
    HRESULT result = STG_E_READFAULT;
    if (fstat(file, &status) == 0) {
      // The identity comes from the opened file and not the path, so it describes the bytes that
      // are read next.
      identity_ = Identity(status);
      FileSource source(file, static_cast<std::uint64_t>(status.st_size));
      result = ReadCompoundFile(source, root);
    }
    close(file);
    return result;
  }

  HRESULT Store(const Entry& root, DWORD flags) override {
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // Tested before anything is written: a missing file or a different identity stops the commit.
    if (flags & STGC_ONLYIFCURRENT) {
      struct stat status;
      if (stat(path_.c_str(), &status) != 0 || !(Identity(status) == identity_))
        return STG_E_NOTCURRENT;
    }
    if (flags & STGC_OVERWRITE) return OverwriteFile(path_, root, identity_);
    return ReplaceFile(path_, root, identity_);
  }

  // The lock stays on the file, which keeps its identity: a later Commit only if current
  // still finds it current.
  HRESULT Rename(const std::string& path) override {
    // The share table moves first, so a conflict there stops the rename. If the rename itself
    // fails, the entry is moved back.
    HRESULT result = ShareTable::Move(path_, path);
    if (FAILED(result)) return result;
    if (rename(path_.c_str(), path.c_str()) != 0) {
      result = errno == ENOENT ? STG_E_PATHNOTFOUND : STG_E_ACCESSDENIED;
      ShareTable::Move(path, path_);
      return result;
    }
    SyncFolder(path);
    path_ = path;
    return S_OK;
  }

 private:
  std::string path_;
  DWORD mode_;
  Identity identity_;
};

}  // namespace

HRESULT OpenFileBacking(const std::string& path, DWORD mode, std::unique_ptr<Backing>& backing) {
  // The share mode is entered before the object exists; from then on its destructor leaves it.
  HRESULT result = ShareTable::Enter(path, mode);
  if (FAILED(result)) return result;
  backing = std::make_unique<FileBacking>(path, mode);
  return S_OK;
}

HRESULT CreateEmptyFile(const std::string& path) {
  // O_EXCL makes the check for an existing file and the creation one step, so no file is ever
  // overwritten.
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0)
    return errno == EEXIST   ? STG_E_FILEALREADYEXISTS
           : errno == ENOENT ? STG_E_PATHNOTFOUND
                             : STG_E_ACCESSDENIED;
  Entry root;
  root.storage = true;
  std::uint64_t written = 0;
  HRESULT result = WriteAndSync(file, root, written);
  close(file);
  // A partly written file is removed, so that a new attempt doesn't find the name taken.
  if (FAILED(result)) unlink(path.c_str());
  return result;
}

}  // namespace cfb
