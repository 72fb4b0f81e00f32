// arcvault.h - archive files of named members: create, test, position and extract
#pragma once

#include <cstdint>

// An archive holds members in the order they were added, each a name and the bytes of a file.
// Every call names the folder it reads from or writes to; nothing depends on the process's
// working directory. Every call but CleanMemory takes an error cell as its last argument: it is
// set to 0 on success and to one of the codes below on failure, and Get_last_error() answers the
// calling thread's last code. Handles are process-wide and may be used by one thread at a time.
//   int error = 0;
//   const int archive = arcvault::OpenArchive(arcvault::kCreate, "/slots/a.sett", &error);
//   arcvault::AddFile(archive, "/record", "Data", 0, 0, 1024, &error);
//   arcvault::CloseArchive(archive, &error);  // only now the file appears under its name
//   arcvault::CleanMemory();
namespace arcvault {

enum Mode : int { kCreate = 1, kExtract = 2, kTest = 3 };

enum Error : int {
  kNoError = 0,
  kBadHandle = 1,    // not a handle of an open archive, or the wrong mode for the call
  kOpenFailed = 2,   // the archive or a member's file cannot be opened or created
  kNotArchive = 3,   // the file is not an archive of this library
  kDamaged = 4,      // a member is cut short or its bytes do not match its checksum
  kNoMember = 5,     // no further member, or none of that name
  kTooLarge = 6,     // the member exceeds the caller's size limit
  kWriteFailed = 7,  // a file cannot be written completely
  kBadName = 8,      // a member name that is empty, too long or holds a path separator
};

// Opens an archive: kCreate writes a new one (it replaces the file at path when it is closed
// without error), kExtract and kTest read one. Returns a handle, 0 on failure.
int OpenArchive(int mode, const char* path, int* error);
// Appends the file folder/name as the member name. The two reserved values and the buffer size
// are accepted for the caller's convenience and not used.
int AddFile(int handle, const char* folder, const char* name, int reserved1, int reserved2,
            int bufferSize, int* error);
// Reads the next member and checks its bytes; nonzero when it is sound.
int TestNextFile(int handle, int* error);
// Positions on the first member of that name; nonzero when found.
int SetArchivePointer(int handle, const char* name, int* error);
// Writes the member at the position to folder/name, replacing a file of that name only once the
// whole member has been written and checked. A member larger than maxBytes (0: any size) is
// refused before anything is written. Moves the position to the next member.
int ExtractNextFile(int handle, const char* folder, const char* name, std::uint64_t maxBytes,
                    int* error);
// Closes the archive; for a created archive, nonzero only when every byte reached the file.
int CloseArchive(int handle, int* error);
// Releases the buffers of the calling thread's archives that have been closed.
void CleanMemory();
// The calling thread's last error code.
int Get_last_error();

}  // namespace arcvault
