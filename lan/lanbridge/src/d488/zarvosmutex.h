// zarvosmutex.h - lanbridge's own copy of the run-time library's mutex wrapper; named mutexes
// are one mutex for every process that names them. Boolean results: false success, true failure.
#pragma once

struct ZarvMemOps;

namespace lanbridge {

struct ZarvOsMutex;

// Null when the block or the mutex cannot be made; a null name makes a mutex of its own.
ZarvOsMutex* ZarvOsMutexCreate(ZarvMemOps* table, const char* name);
bool ZarvOsMutexClose(ZarvMemOps* table, ZarvOsMutex* mutex);
// Waits without limit; a mutex its dead holder left counts as taken.
bool ZarvOsMutexLock(ZarvOsMutex* mutex);
bool ZarvOsMutexUnlock(ZarvOsMutex* mutex);

}  // namespace lanbridge
