// segeditfixture.h - test helper: an instrument handle with segment editor commands and answers
#pragma once

#include <string>
#include <vector>

#include "../../modelfixture.h"

// The model on the two default systems with the handle _GEN on SYS1; commands are written
// without the handle (":EDIT:SEGM1:..." becomes ":_GEN:EDIT:SEGM1:...").
class SegEditFixture : public ModelFixture {
protected:
  void SetUp() override;

  // Runs the command under the handle; the status.
  int Edit(const std::string& command, const char* handle = "_GEN");
  // The answer of a query under the handle, or "status N: tokens" when it failed.
  std::string Ask(const std::string& query, const char* handle = "_GEN");
  // The tokens the handle's error queue holds, emptied.
  std::vector<std::string> Errors(const char* handle = "_GEN") { return ErrorTokens(handle); }
  // Creates LocalSegments/<name> in a new editor with coding, width traces and length vectors
  // and writes the hexadecimal rows (the whole pattern, packed); its editor number.
  std::string MakeSegment(const std::string& name, const std::string& coding, unsigned width,
                          unsigned length, const std::string& hexRows);
  // The whole pattern of editor n, hexadecimal.
  std::string Pattern(const std::string& editor = "1");
};
