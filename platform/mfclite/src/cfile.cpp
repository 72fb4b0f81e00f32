// cfile.cpp - the file on disk and the file in memory
#include "mfclite/cfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "memoryblock.h"

namespace mfclite {

namespace {

CFileException::Cause CauseOf(int osError) {
  switch (osError) {
    case ENOENT: return CFileException::fileNotFound;
    case EACCES:
    case EPERM: return CFileException::accessDenied;
    case ENOSPC: return CFileException::diskFull;
    case EINVAL: return CFileException::badSeek;
    case EIO: return CFileException::hardIO;
    default: return CFileException::genericException;
  }
}

}  // namespace

CFileException::CFileException(Cause cause, const std::string& fileName, int osError)
    : std::runtime_error(fileName + ": " + std::strerror(osError)), m_cause(cause), m_strFileName(fileName),
      m_lOsError(osError) {}

CFile::~CFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool CFile::Open(const std::string& path, unsigned flags, CFileException::Cause* error) {
  Close();
  int mode = flags & modeReadWrite ? O_RDWR : flags & modeWrite ? O_WRONLY : O_RDONLY;
  if (flags & modeCreate) mode |= (flags & modeNoTruncate) ? O_CREAT : O_CREAT | O_TRUNC;
  fd_ = ::open(path.c_str(), mode | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    if (error) *error = CauseOf(errno);
    return false;
  }
  path_ = path;
  return true;
}

void CFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void CFile::Throw(int osError) const { throw CFileException(CauseOf(osError), path_, osError); }

std::size_t CFile::Read(void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(errno);
    if (n == 0) break;
    done += std::size_t(n);
  }
  return done;
}

void CFile::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(errno);
    done += std::size_t(n);
  }
}

std::uint64_t CFile::Seek(std::int64_t offset, int from) {
  const off_t at = ::lseek(fd_, off_t(offset), from);
  if (at < 0) Throw(errno);
  return std::uint64_t(at);
}

std::uint64_t CFile::GetLength() {
  const off_t here = ::lseek(fd_, 0, SEEK_CUR);
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  if (here < 0 || end < 0 || ::lseek(fd_, here, SEEK_SET) < 0) Throw(errno);
  return std::uint64_t(end);
}

void CFile::SetLength(std::uint64_t length) {
  if (::ftruncate(fd_, off_t(length)) != 0) Throw(errno);
}

std::size_t CMemFile::Read(void* buffer, std::size_t count) { return ReadBlock(bytes_, position_, buffer, count); }

void CMemFile::Write(const void* buffer, std::size_t count) { WriteBlock(bytes_, position_, buffer, count); }

std::uint64_t CMemFile::Seek(std::int64_t offset, int from) { return SeekBlock(bytes_.size(), position_, offset, from); }

}  // namespace mfclite
