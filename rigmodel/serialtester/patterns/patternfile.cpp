// patternfile.cpp - pattern files opened through the confined-file helper
#include "serialtester/patterns/patternfile.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "basetypes/confinedfile.h"
#include "seqbank/userpattern.h"

// Connects UserPattern to the confined-file calls, which take a folder and a name apart, so full
// paths are first split at their last slash: "/a/b.ptrn" becomes "/a/" and "b.ptrn", while a bare
// name gets "./". The state query only stats the file; reading and saving hand an open stream to
// the pattern and turn failures into thrown Ptrn codes.
PatternFile PatternFile::AtPath(const std::string& path) {
  const std::size_t last = path.rfind('/');
  if (last == std::string::npos) return {"./", path};
  return {path.substr(0, last + 1), path.substr(last + 1)};
}

PatternFilePresence PatternFileState(const PatternFile& file) {
  struct stat status {};
  const Confined found = StatConfined(file.folder, file.name, status);
  // An empty name would stat the folder itself, so it counts as refused even when the stat
  // succeeds.
  if (found == Confined::kRefused || (found == Confined::kOpened && file.name.empty()))
    return PatternFilePresence::kRefused;
  return found == Confined::kOpened && S_ISREG(status.st_mode) ? PatternFilePresence::kPresent
                                                               : PatternFilePresence::kMissing;
}

void OpenPatternFile(UserPattern& pattern, const PatternFile& file) {
  std::FILE* stream = nullptr;
  if (OpenConfinedRead(file.folder, file.name, stream) != Confined::kOpened) throw PtrnOpenFail;
  // Closes the stream on every way out, also when openPattern throws.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closing(stream, &std::fclose);
  pattern.openPattern(stream, file.Path().c_str());
}

void SavePatternFile(UserPattern& pattern, const PatternFile& file) {
  ConfinedWrite written;
  const Confined opened = written.Open(file.folder, file.name);
  if (opened == Confined::kRefused) throw PtrnOpenFail;
  if (opened != Confined::kOpened) throw PtrnOpenFailed;
  pattern.savePattern(written.Stream(), file.Path().c_str());
  // Commit runs only after a successful Close, so a file whose last bytes failed to flush is not
  // put in place.
  if (!(written.Close() && written.Commit())) throw PtrnWriteDataFailed;
}
