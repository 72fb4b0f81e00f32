// qzStorageStreams.h - a root stream of the program's compound files written through an archive
#pragma once

#include <functional>

#include "com/comtypes.h"

struct IStorage;
namespace mfclite {
class CArchive;
}

// Creates the stream (replacing one of that name), lets the writer store into it and commits
// the root only if current. A stream that cannot be created throws CFileException (an archive's
// bad-schema CArchiveException for a missing file), a failed commit COleException.
void WriteStorageStream(IStorage* root, const OLECHAR* name, const std::function<void(mfclite::CArchive&)>& write);
