// pdfreading.h - what poppler's tools read from a printed PDF file: the output of a command, a
// field of pdfinfo and the bottom edge of a word as pdftotext places it
#pragma once

#include <cstdio>
#include <memory>
#include <string>

inline std::string Output(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  return output;
}

// The value of one "Name:   value" line of pdfinfo.
inline std::string InfoField(const std::string& info, const std::string& name) {
  const std::size_t at = info.find(name + ":");
  if (at == std::string::npos) return "";
  std::size_t start = info.find_first_not_of(' ', at + name.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// The bottom edge (in points from the page's top) of the first occurrence of the word in the
// file; -1 when pdftotext does not find it.
inline double WordBottom(const std::string& pdf, const std::string& word) {
  const std::string boxes = Output("pdftotext -bbox '" + pdf + "' - 2>&1");
  const std::size_t at = boxes.find(">" + word + "</word>");
  if (at == std::string::npos) return -1;
  const std::size_t yMax = boxes.rfind("yMax=\"", at);
  return yMax == std::string::npos ? -1 : std::stod(boxes.substr(yMax + 6));
}
