// datafile.cpp - data-file lines, problem texts and whole-file reading and writing
#include "datafile.h"

#include <fstream>
#include <iostream>
#include <sstream>

std::string FormatProblem(const std::string& file, const DataProblem& problem) {
  if (problem.line == 0) return file + ": " + problem.reason;
  return file + ":" + std::to_string(problem.line) + ": " + problem.reason;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void ForEachDataLine(const std::string& text,
                     const std::function<void(int, const std::string&)>& visit) {
  std::istringstream in(text);
  std::string content;
  int line = 0;
  while (std::getline(in, content)) {
    ++line;
    const std::string trimmed = Trim(content);
    if (!trimmed.empty() && trimmed[0] != '#') visit(line, trimmed);
  }
}

bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

bool WriteTextFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (out) return true;
  std::cerr << path << ": cannot write\n";
  return false;
}
