// datafile.h - shared pieces of the build-time generators: data-file lines, problems and files
#pragma once

#include <functional>
#include <string>

// A reason why a line of a data file cannot be used; line 0 concerns the whole file.
struct DataProblem {
  int line = 0;
  std::string reason;
};

// "file:line: reason" (or "file: reason" for whole-file problems).
std::string FormatProblem(const std::string& file, const DataProblem& problem);

// The text without leading and trailing blanks, tabs and carriage returns.
std::string Trim(const std::string& text);

// Calls visit(line number, trimmed line) for every line that is neither blank nor a comment
// (first non-blank character '#'); lines count from 1.
void ForEachDataLine(const std::string& text,
                     const std::function<void(int, const std::string&)>& visit);

// Whole-file reading and writing; a failure is reported on stderr as "<path>: cannot read"
// or "<path>: cannot write".
bool ReadTextFile(const std::string& path, std::string& text);
bool WriteTextFile(const std::string& path, const std::string& content);
