// confinedfile.h - client-named files opened beneath their confining folder through descriptors
#pragma once

#include <cstdio>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

// How opening a client's name beneath its folder ended.
enum class Confined {
  kOpened,
  // A name never allowed: empty, absolute, with a ".." part or a NUL, or with a link on its
  // way or at its end, wherever the link points and whether it leads anywhere or not.
  kRefused,
  // An allowed name that cannot be opened; errno says why.
  kFailed,
};

// The file is reached from a descriptor of the folder one part at a time, no link followed, and
// is then used through the descriptor that was checked: a link swapped in after a check is
// never followed. The folder itself (from the installation's settings) is trusted as named.
//
//   std::FILE* file = nullptr;
//   if (OpenConfinedRead(directory, name, file) == Confined::kRefused) ... outside
Confined OpenConfinedRead(const std::string& directory, const std::string& name, std::FILE*& file);

// A folder beneath directory for listing; an empty name lists directory itself.
Confined OpenConfinedListing(const std::string& directory, const std::string& name, DIR*& listing);

// The status of the entry itself; an empty name gives directory's own.
Confined StatConfined(const std::string& directory, const std::string& name, struct stat& status);

// A file to append to, created when missing, written in place (a log that grows run by run).
Confined OpenConfinedAppend(const std::string& directory, const std::string& name, std::FILE*& file);

// A new file for a client's name: written under a temporary name created exclusively beside
// the name, and put in place under the name only by Commit, so that a reader never meets a
// half-written file and a link planted at the name is replaced, never written through. Not
// committed, the temporary is removed. A device or a FIFO under the name is written in place.
//
//   ConfinedWrite file;
//   if (file.Open(directory, name) != Confined::kOpened) ... refuse
//   std::fputs(text, file.Stream());
//   if (!(file.Close() && file.Commit())) ... cannot write
class ConfinedWrite {
public:
  enum Former { kReplaceFormer, kKeepFormerAsBackup };

  ConfinedWrite() = default;
  ConfinedWrite(const ConfinedWrite&) = delete;
  ConfinedWrite& operator=(const ConfinedWrite&) = delete;
  ~ConfinedWrite();

  // With kKeepFormerAsBackup a file already under the name becomes name.bak at once, replacing
  // an older backup.
  Confined Open(const std::string& directory, const std::string& name, Former former = kReplaceFormer);
  std::FILE* Stream() const { return stream_; }
  // Flushes and closes the stream; true when every byte reached the temporary file.
  bool Close();
  // Closes the stream if still open and moves the temporary under the name; true when it is
  // there (whatever Close found).
  bool Commit();
  // Removes the temporary; the name stays as it was.
  void Abandon();

  // The temporary beside name's last part for one attempt; another attempt takes another name.
  static std::string TemporaryName(const std::string& last, unsigned attempt);

private:
  Confined OpenInPlace(int holder, const std::string& last);

  bool inPlace_ = false;  // a device or FIFO under the name, written as it is
  int folder_ = -1;
  std::string last_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};
