// vectorfilewriter.h - writes segments as vector file text or as a Value Change Dump
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "basetypes/exstate.h"

class ConditionList;
class STSegment;

// One export: vector file text into a file or into a text (each element after a blank, no
// line ends), or Value Change Dumps into a file. Codings with a blank symbol write their rows
// in base h, so that the reader takes every row back. A file gets its text in large writes.
//   VectorFileWriter writer(file);
//   writer.WriteSegment(segment, "NAME", conditions);
class VectorFileWriter {
public:
  explicit VectorFileWriter(std::FILE* file) : file_(file) {}
  VectorFileWriter() = default;

  void WriteSegment(STSegment* segment, const std::string& name, ConditionList& conditions);
  // 0, or 2 with a condition for a coding other than "01" or too little memory.
  ExState WriteDump(STSegment* segment, ConditionList& conditions);
  const std::string& Text() const { return out_; }
  // True once the file took fewer bytes than a write gave it.
  bool WriteFailed() const { return writeFailed_; }

private:
  // Inline: a dump emits a few bytes for every change of a trace.
  void Emit(const char* text, std::size_t size) {
    out_.append(text, size);
    if (file_ != nullptr && out_.size() >= kWriteBytes) Flush();
  }
  void Emit(std::string_view text) { Emit(text.data(), text.size()); }
  // Text that goes out whole: into the text, or straight into the file after what it holds.
  void EmitBlock(const char* text, std::size_t size);
  void Flush();
  void Line(const std::string& line);
  void Indent() { prefix_ += "  "; }
  void Outdent() { prefix_.resize(prefix_.size() >= 2 ? prefix_.size() - 2 : 0); }
  void WriteVectors(STSegment* segment);
  void WriteParameters(STSegment* segment, ConditionList& conditions);

  // Text collected before it goes to the file.
  static constexpr std::size_t kWriteBytes = std::size_t{1} << 20;

  std::FILE* file_ = nullptr;
  std::string out_;  // the whole text, or what the file has not received yet
  std::string prefix_;
  bool writeFailed_ = false;
};
