// vectorfilewriter.cpp - writes segments as vector file text or as a Value Change Dump
#include "vectorfilewriter.h"

#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

// The segment's W trace rows of rowBytes each, trace 0 first; empty when they do not fit.
std::unique_ptr<unsigned char[]> ReadVectorTraceRows(STSegment* segment, std::uint64_t rowBytes) {
  // The rows lie one after another, so trace t starts at t * rowBytes; both callers round rowBytes
  // up to whole bytes and index with that step.
  const std::uint64_t total = std::uint64_t{segment->GetWidth()} * rowBytes;
  // Nothrow turns a lack of memory into a null pointer that the callers test. The trailing ()
  // clears the buffer, so bytes the stream does not fill read as state 0.
  std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[total + 1]());
  if (!rows) return rows;
  STByteStream& stream = segment->GetByteStream();
  // Reading starts at byte 0 wherever an earlier access left the stream's read pointer.
  stream.setPointer(STByteStream::kRead, 0);
  stream.get(rows.get(), total);
  return rows;
}

// States are packed without gaps, first vector first and highest bit first. With 2 bits, vector 5
// takes bit positions 10 and 11, which are shifts 5 and 4 of byte 1. With 0 bits the row is not
// touched and the state is 0.
unsigned VectorStateAt(const unsigned char* row, std::uint64_t vector, unsigned bits) {
  unsigned state = 0;
  for (unsigned b = 0; b < bits; ++b) {
    const std::uint64_t p = vector * bits + b;
    state = state * 2 + ((row[p / 8] >> (7 - p % 8)) & 1u);
  }
  return state;
}

// A number parameter printed as the writer's format gives it; unsigned values as signed
// decimals.
template <class Stored, class Printed>
std::string VectorParameterText(const STSegment* segment, const STCString& name, const char* format) {
  // Stored must be the type GetParameter fills, Printed the type the format expects after the cast
  // to a variable argument. The value starts at zero.
  Stored stored{};
  segment->GetParameter(name, stored);
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<Printed>(stored));
  return text;
}

std::string VectorDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  return text;
}

}  // namespace

// Without a file the line goes to text_ behind a blank instead of a line end, and the indentation
// is dropped.
void VectorFileWriter::Line(const std::string& line) {
  if (file_ == nullptr) {
    text_ += " " + line;
  } else {
    std::fputs(prefix_.c_str(), file_);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
  }
}

// Rows differ from Line only in a file, where they start at the left margin without the prefix.
void VectorFileWriter::Row(const std::string& row) {
  if (file_ == nullptr) {
    text_ += " " + row;
  } else {
    std::fputs(row.c_str(), file_);
    std::fputc('\n', file_);
  }
}

void VectorFileWriter::WriteSegment(STSegment* segment, const std::string& name,
                                    ConditionList& conditions) {
  // Indentation restarts here for each segment, while text_ is not cleared, so segments written
  // one after another in memory are appended.
  prefix_.clear();
  Line(":vectorVariablesDefinitions:");
  Line("{");
  Indent();
  Line(":paraPatternVar:");
  Line("{");
  Indent();
  Line(":name: " + name);
  // A segment without vectors or without parameters gets no such section, but its name and braces
  // are still written.
  if (segment->GetLength() != 0) WriteVectors(segment);
  if (segment->NrOfParaEntries() != 0) WriteParameters(segment, conditions);
  Outdent();
  Line("}");
  Outdent();
  Line("}");
}

// Rows show trace W-1 at the left. A coding with a blank symbol cannot stand in a row, so its
// rows are written in hexadecimal, trace 0 in the lowest bit.
void VectorFileWriter::WriteVectors(STSegment* segment) {
  const std::string coding = segment->GetCoding().c_str();
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  // This return and the one for missing memory come before the first Line, so a section is written
  // whole or not at all.
  if (width == 0 || coding.empty()) return;
  // A coding of one symbol needs no stored bits: rowBytes becomes 0 and each state reads as 0, the
  // index of that symbol.
  const unsigned bits = coding.size() == 1 ? 0 : segment->GetCoding_bitsUsed();
  const std::uint64_t rowBytes = (length * bits + 7) / 8;
  const std::unique_ptr<unsigned char[]> rows = ReadVectorTraceRows(segment, rowBytes);
  if (!rows) return;
  const bool hex = coding.find(' ') != std::string::npos;
  Line(":statePar: {  {A \"" + coding + "\"}  }");
  Line(":stateSet: A");
  // The base line tells a reader that the rows are hexadecimal digits and not symbols of the
  // coding, so it must appear just when the hex branch below runs.
  if (hex) Line(":base: h");
  Line(":vectorWidth: " + std::to_string(width));
  Line(":vectors:");
  Line("{");
  Indent();
  std::string row;
  for (std::uint64_t v = 0; v < length; ++v) {
    row.clear();
    if (hex) {
      // One digit holds 4 bits, rounded up: 3 traces of 2 bits make 6 bits and 2 digits. The row
      // starts as zeros, and only set bits are added to it.
      const std::uint64_t digits = (width * bits + 3) / 4;
      row.assign(digits, '0');
      for (std::uint64_t t = 0; t < width; ++t) {
        const unsigned state = VectorStateAt(rows.get() + t * rowBytes, v, bits);
        for (unsigned b = 0; b < bits; ++b) {
          if (((state >> b) & 1u) == 0) continue;
          // Bit b of trace t has weight 2^p, counted from the right end of the row. For trace 2,
          // bit 1 of 2 bits, p is 5: the second digit from the right gets the value 2 added.
          const std::uint64_t p = t * bits + b;
          char& digit = row[digits - 1 - p / 4];
          const unsigned value = (digit <= '9' ? digit - '0' : digit - 'A' + 10) | (1u << (p % 4));
          digit = static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
        }
      }
    } else {
      // The test comes before the decrement, so the unsigned counter runs from width - 1 down to 0
      // and stops without wrapping.
      for (std::uint64_t t = width; t-- > 0;) {
        const unsigned state = VectorStateAt(rows.get() + t * rowBytes, v, bits);
        // Bits can encode more states than the coding has symbols: with 3 symbols in 2 bits, state
        // 3 is shown as '?'.
        row.push_back(state < coding.size() ? coding[state] : '?');
      }
    }
    Row(row);
  }
  Outdent();
  Line("}");
}

void VectorFileWriter::WriteParameters(STSegment* segment, ConditionList& conditions) {
  Line(":parameters:");
  Line("{");
  Indent();
  STCStringList names;
  segment->ListOfParaNames(names);
  // The smaller of the two counts bounds the loop, so names is not indexed past its end.
  const std::size_t count = std::min<std::size_t>(names.length(), segment->NrOfParaEntries());
  for (std::size_t i = 0; i < count; ++i) {
    const STCString& name = names[i];
    const std::string head = std::string("{ ") + name.c_str() + " ";
    std::string value;
    // The stored type picks both the type read and the suffix printed, which keeps the types apart
    // in the text: unsigned 5 gives 5U, signed 5 gives 5, float 1.5 gives 1.500000F.
    switch (segment->TypeOfParameter(name)) {
      case STSegment::kText: {
        STCString parameter;
        segment->GetParameter(name, parameter);
        value = parameter.c_str();
        break;
      }
      case STSegment::kUnsigned:
        value = VectorParameterText<unsigned long, int>(segment, name, "%dU");
        break;
      case STSegment::kSigned:
        value = VectorParameterText<long, int>(segment, name, "%d");
        break;
      case STSegment::kFloat:
        value = VectorParameterText<float, double>(segment, name, "%fF");
        break;
      case STSegment::kDouble:
        value = VectorParameterText<double, double>(segment, name, "%fL");
        break;
      case STSegment::kNoParameter:
        // Ends the whole loop, since continue inside the switch goes on to the for statement; the
        // closing brace of the section is still written.
        i = count;
        continue;
      // An unknown type is reported and only this parameter is left out; the ones after it are
      // still written.
      default: {
        ConditionListLoader loader(conditions);
        loader.ConditionToken("DB_VECTOR_EXPORT_UNRECOGNISED_TYPE");
        loader.ConditionDone();
        continue;
      }
    }
    Line(head + value + " }");
  }
  Outdent();
  Line("}");
}

// Time is the vector index in nanoseconds. The end time mark comes before "$dumpoff" so that
// the last states keep their length.
ExState VectorFileWriter::WriteDump(STSegment* segment, ConditionList& conditions) {
  const std::string coding = segment->GetCoding().c_str();
  // The rest of the method reads one bit per vector, so other codings are refused before anything
  // is written.
  if (coding != SegCoding01 && coding != UploadSegCoding01) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("DB_VECTOR_EXPORT_UNSUPPORTED_CODING_ONLY_01_SUPPORTED");
    loader.ConditionArgument(coding.c_str());
    loader.ConditionDone();
    return 2;
  }
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  if (width == 0 || length == 0) return 0;
  const std::uint64_t rowBytes = (length + 7) / 8;
  const std::unique_ptr<unsigned char[]> rows = ReadVectorTraceRows(segment, rowBytes);
  if (!rows) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("KESS_OUT_OF_MEMORY");
    loader.ConditionDone();
    return 2;
  }
  // The dump is printed straight to file_, which must be set; the text kept in memory by Line
  // plays no part here.
  std::FILE* out = file_;
  std::fprintf(out, "$comment\n\tSimple .vcd export.\n"
                    "\tPlease edit signal names, module name and time scale manually.\n$end\n");
  std::fprintf(out, "$date\n\t%s\n$end\n", VectorDateText().c_str());
  std::fprintf(out, "$version\n\tVelmora 38605 Version 5.6\n$end\n$timescale\n\t1ns\n$end\n");
  std::fprintf(out, "$scope module segment $end\n");
  // The identifier n and the trace number declared here must be the one used in the value lines
  // further down.
  for (std::uint64_t t = 0; t < width; ++t)
    std::fprintf(out, "$var wire 1 n%llu trace%llu $end\n", static_cast<unsigned long long>(t),
                 static_cast<unsigned long long>(t));
  std::fprintf(out, "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n");
  // Each trace gets its state at time 0, the base from which the loop below writes changes only.
  for (std::uint64_t t = 0; t < width; ++t)
    std::fprintf(out, "%dn%llu\n", VectorStateAt(rows.get() + t * rowBytes, 0, 1),
                 static_cast<unsigned long long>(t));
  std::fprintf(out, "$end\n");
  for (std::uint64_t v = 1; v < length; ++v) {
    bool marked = false;
    for (std::uint64_t t = 0; t < width; ++t) {
      const unsigned char* row = rows.get() + t * rowBytes;
      const unsigned state = VectorStateAt(row, v, 1);
      if (state == VectorStateAt(row, v - 1, 1)) continue;
      // The time mark is written once per vector, before its first change, and not at all when no
      // trace changes. For one trace with states 0, 1, 1 the marks are #0, #1 and the end mark #3.
      if (!marked) std::fprintf(out, "#%llu\n", static_cast<unsigned long long>(v));
      marked = true;
      std::fprintf(out, "%un%llu\n", state, static_cast<unsigned long long>(t));
    }
  }
  std::fprintf(out, "#%llu\n$dumpoff\n", static_cast<unsigned long long>(length));
  for (std::uint64_t t = 0; t < width; ++t)
    std::fprintf(out, "xn%llu\n", static_cast<unsigned long long>(t));
  std::fprintf(out, "$end\n");
  return 0;
}
