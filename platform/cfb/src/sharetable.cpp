// sharetable.cpp - share modes in an in-process table, and flock between processes
#include "sharetable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "accessmode.h"

namespace cfb {
namespace {

// Decides whether a file may be opened beside the opens that exist already. One table, keyed by
// path and guarded by a mutex that each ShareTable method holds throughout, keeps a locked
// descriptor and the modes of the opens for each file. Enter and Leave pair up with the same path
// and mode: the first open takes the lock, and the last to leave closes it. LockLikewise and
// ReplaceLock carry the lock over when another file takes the path's place, and Move gives the
// record a new key.
struct FileShares {
  int lock = -1;
  bool exclusive = false;
  std::vector<DWORD> modes;
};

std::mutex& SharesLock() {
  static std::mutex lock;
  return lock;
}
std::map<std::string, FileShares>& Shares() {
  static std::map<std::string, FileShares> table;
  return table;
}

// Checked both ways, so that the order of the opens does not matter: a reader conflicts with an
// open that denies reading, whichever came first.
bool OpenConflict(DWORD a, DWORD b) {
  return (ModeReads(a) && ModeDeniesRead(b)) || (ModeWrites(a) && ModeDeniesWrite(b)) ||
         (ModeReads(b) && ModeDeniesRead(a)) || (ModeWrites(b) && ModeDeniesWrite(a));
}

}  // namespace

HRESULT ShareTable::Enter(const std::string& path, DWORD mode) {
  std::lock_guard guard(SharesLock());
  auto& table = Shares();
  auto found = table.find(path);
  if (found == table.end()) {
    int lock = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) return errno == EACCES ? STG_E_ACCESSDENIED : STG_E_FILENOTFOUND;
    // LOCK_NB turns a lock held elsewhere into an error at once; waiting would keep the mutex and
    // block every other open.
    if (flock(lock, (ModeWrites(mode) ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
      close(lock);
      return STG_E_SHAREVIOLATION;
    }
    table[path] = FileShares{lock, ModeWrites(mode), {mode}};
    return S_OK;
  }
  // flock treats descriptors opened separately as rivals even within one process, so later opens
  // share the first one's descriptor.
  FileShares& shares = found->second;
  for (DWORD other : shares.modes)
    if (OpenConflict(mode, other)) return STG_E_SHAREVIOLATION;
  if (ModeWrites(mode) && !shares.exclusive) {
    // Changing the kind of a flock may drop it for a moment: on failure the shared lock is
    // taken again.
    if (flock(shares.lock, LOCK_EX | LOCK_NB) != 0) {
      flock(shares.lock, LOCK_SH | LOCK_NB);
      return STG_E_SHAREVIOLATION;
    }
    shares.exclusive = true;
  }
  shares.modes.push_back(mode);
  return S_OK;
}

void ShareTable::Leave(const std::string& path, DWORD mode) {
  std::lock_guard guard(SharesLock());
  auto& table = Shares();
  auto found = table.find(path);
  if (found == table.end()) return;
  auto& modes = found->second.modes;
  auto at = std::find(modes.begin(), modes.end(), mode);
  if (at != modes.end()) modes.erase(at);
  if (!modes.empty()) return;
  close(found->second.lock);
  table.erase(found);
}

bool ShareTable::LockLikewise(const std::string& path, int replacement) {
  std::lock_guard guard(SharesLock());
  auto found = Shares().find(path);
  if (found == Shares().end()) return false;
  return flock(replacement, (found->second.exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

// Takes over the descriptor: the table keeps it, or it is closed when the path has no record. The
// caller must not close it.
void ShareTable::ReplaceLock(const std::string& path, int replacement) {
  std::lock_guard guard(SharesLock());
  auto found = Shares().find(path);
  if (found == Shares().end()) {
    close(replacement);
    return;
  }
  close(found->second.lock);
  found->second.lock = replacement;
}

HRESULT ShareTable::Move(const std::string& from, const std::string& to) {
  std::lock_guard guard(SharesLock());
  auto& table = Shares();
  if (table.count(to)) return STG_E_SHAREVIOLATION;
  auto found = table.find(from);
  if (found == table.end()) return S_OK;
  table.emplace(to, std::move(found->second));
  table.erase(found);
  return S_OK;
}

}  // namespace cfb
