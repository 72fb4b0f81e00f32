// filestream.cpp - a stream on a file
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "com/streambase.h"

namespace com::detail {
namespace {

class CFileStream : public CStreamBase {
 public:
  CFileStream(int fd, DWORD mode) : fd_(fd), mode_(mode) {}
  ~CFileStream() override { close(fd_); }
  HRESULT Clone(IStream**) override { return E_NOTIMPL; }
  HRESULT Commit(DWORD) override { return fsync(fd_) == 0 ? S_OK : STG_E_WRITEFAULT; }

 protected:
  long long ReadAt(std::uint64_t offset, void* buffer, ULONG size) override {
    std::size_t done = 0;
    while (done < size) {
      ssize_t got = pread(fd_, static_cast<char*>(buffer) + done, size - done,
                          static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
  }
  HRESULT WriteAt(std::uint64_t offset, const void* buffer, ULONG size) override {
    std::size_t done = 0;
    while (done < size) {
      ssize_t put = pwrite(fd_, static_cast<const char*>(buffer) + done, size - done,
                           static_cast<off_t>(offset + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return errno == EBADF ? STG_E_ACCESSDENIED : STG_E_WRITEFAULT;
      done += static_cast<std::size_t>(put);
    }
    return S_OK;
  }
  std::uint64_t Size() override {
    struct stat info {};
    return fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  }
  HRESULT Resize(std::uint64_t size) override {
    return ftruncate(fd_, static_cast<off_t>(size)) == 0 ? S_OK : STG_E_WRITEFAULT;
  }
  DWORD Mode() const override { return mode_; }

 private:
  int fd_;
  DWORD mode_;
};

}  // namespace
}  // namespace com::detail

HRESULT CreateStreamOnFile(const char* path, DWORD mode, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  if (!path) return E_INVALIDARG;
  int flags = O_CLOEXEC;
  switch (mode & 0x3) {
    case STGM_READ: flags |= O_RDONLY; break;
    case STGM_WRITE: flags |= O_WRONLY; break;
    case STGM_READWRITE: flags |= O_RDWR; break;
    default: return E_INVALIDARG;
  }
  if (mode & STGM_CREATE) flags |= O_CREAT | O_TRUNC;
  int fd = open(path, flags, 0644);
  if (fd < 0) return errno == ENOENT ? STG_E_FILENOTFOUND : STG_E_ACCESSDENIED;
  *stream = new (std::nothrow) com::detail::CFileStream(fd, mode);
  if (*stream) return S_OK;
  close(fd);
  return E_OUTOFMEMORY;
}
