// compoundpeer.h - the program's compound files as outside readers see them: python3-olefile
// with incorrect structures counted as errors, its own command-line dump, and gsf's listing
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace compoundpeer {

// "ISSUES n", then "STORAGE path clsid" and "STREAM path size hex" (hex of the first 64 bytes),
// in olefile's order.
constexpr const char* kLister = R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
print("ISSUES", len(ole.parsing_issues))
for path in ole.listdir(streams=True, storages=True):
    name = "/".join(path)
    if ole.get_type(path) == olefile.STGTY_STORAGE:
        print("STORAGE", name, ole.getclsid(path) or "-")
    else:
        data = ole.openstream(path).read()
        print("STREAM", name, len(data), data[:64].hex())
)";

// A text stored as a measurement file's "Server" and "Server Port" hold it: VT_BSTR (08 00), the
// byte count 2 * len + 2, the UTF-16LE text and NUL.
inline std::string StoredText(const std::string& text) {
  std::string bytes = {8, 0};
  const std::uint32_t count = 2 * text.size() + 2;
  bytes.append(reinterpret_cast<const char*>(&count), 4);
  for (char c : text) bytes += {c, 0};
  return bytes + std::string(2, '\0');
}

// The bytes as lower-case hex digits, as the lister prints them.
inline std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

inline std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    const int result = pclose(pipe);
    if (status) *status = result;
  }
  return output;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lister's lines for the file; the script is written beside it and removed again.
inline std::vector<std::string> ListWithOlefile(const std::string& file) {
  const std::string script = file + ".list.py";
  std::ofstream(script) << kLister;
  std::vector<std::string> lines = Lines(RunCommand("/usr/bin/python3 " + script + " '" + file + "' 2>&1"));
  std::filesystem::remove(script);
  return lines;
}

// olefile's own dump of every stream succeeds.
inline bool OlefileDumpsEveryStream(const std::string& file) {
  int status = -1;
  RunCommand("/usr/bin/python3 -m olefile.olefile -c '" + file + "' 2>&1", &status);
  return status == 0;
}

// The paths gsf lists below the root (storages end in "/"), sorted.
inline std::vector<std::string> ListWithGsf(const std::string& file) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(RunCommand("gsf list '" + file + "' 2>&1"))) {
    // "<f|d> [date time] <size> <path>": the path follows the first field of digits only.
    std::istringstream fields(line);
    std::string kind, field, name;
    fields >> kind;
    if (kind != "f" && kind != "d") continue;
    while (fields >> field && field.find_first_not_of("0123456789") != std::string::npos) {
    }
    std::getline(fields >> std::ws, name);
    if (name != "*root*") names.push_back(kind == "d" ? name + "/" : name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace compoundpeer
