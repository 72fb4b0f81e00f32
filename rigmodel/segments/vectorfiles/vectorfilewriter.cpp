// vectorfilewriter.cpp - writes segments as vector file text or as a Value Change Dump
#include "segments/vectorfiles/vectorfilewriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "segments/editor/patternlayout.h"
#include "segments/vectorfiles/vectordumpchanges.h"
#include "segments/vectorfiles/vectorrowbits.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

// Trace bytes read from the segment before they become vector rows.
constexpr std::uint64_t kVectorReadBlockBytes = std::uint64_t{1} << 20;

// Reads a segment's trace rows a block of vectors at a time (no copy of the whole pattern) and
// hands its vectors out as vector rows, 64 at a time.
//   VectorRowSource source(segment->GetByteStream(), VectorRowShape(width, bits), length);
//   const std::uint64_t* rows = source.Rows(64);  // vectors 64 to 127
class VectorRowSource {
public:
  VectorRowSource(STByteStream& stream, const VectorRowShape& shape, std::uint64_t length)
      : stream_(stream), shape_(shape), rowBytes_((length * shape.bits + 7) / 8) {
    const std::uint64_t bytesPer64 = std::max<std::uint64_t>(1, shape.width * shape.bits * 8);
    const std::uint64_t wanted = std::max<std::uint64_t>(1, kVectorReadBlockBytes / bytesPer64);
    blockVectors_ = 64 * std::min(wanted, (length + 63) / 64);
    piece_ = blockVectors_ * shape.bits / 8;
    block_.reset(new (std::nothrow) unsigned char[shape.width * piece_]);
    rows_.reset(new (std::nothrow) std::uint64_t[64 * shape.words]);
  }
  bool Ok() const { return block_ && rows_; }

  // The rows of the 64 vectors from first (a multiple of 64) on; those past the end are 0.
  const std::uint64_t* Rows(std::uint64_t first) {
    const std::uint64_t index = first / blockVectors_;
    if (index != loaded_) {
      const std::uint64_t offset = index * piece_;
      const std::uint64_t bytes = std::min(piece_, rowBytes_ - offset);
      for (std::uint64_t t = 0; t < shape_.width; ++t) {
        unsigned char* piece = block_.get() + t * piece_;
        ReadStreamSpan(stream_, t * rowBytes_ + offset, bytes, piece);
        std::memset(piece + bytes, 0, piece_ - bytes);
      }
      loaded_ = index;
    }
    TraceBytesToVectorRows(shape_, block_.get() + first % blockVectors_ * shape_.bits / 8, piece_,
                           rows_.get());
    return rows_.get();
  }

private:
  STByteStream& stream_;
  VectorRowShape shape_;
  std::uint64_t rowBytes_;
  std::uint64_t blockVectors_;
  std::uint64_t piece_;
  std::uint64_t loaded_ = ~std::uint64_t{0};
  std::unique_ptr<unsigned char[]> block_;
  std::unique_ptr<std::uint64_t[]> rows_;
};

// The characters of eight traces of one bit each, trace 8 g + 7 first, for every byte value.
struct VectorCharOctets {
  VectorCharOctets(char zero, char one) {
    for (unsigned value = 0; value < 256; ++value)
      for (unsigned i = 0; i < 8; ++i) text[value][i] = ((value >> (7 - i)) & 1u) != 0 ? one : zero;
  }
  char text[256][8];
};

// The characters of one vector row as FormatVectorRow writes it.
std::size_t VectorRowChars(const VectorRowShape& shape, bool hex) {
  return hex ? (shape.width * shape.bits + 3) / 4 : shape.width;
}

// A vector row as text: trace W-1 at the left, each state its coding character ('?' past the
// coding), or in hexadecimal, trace 0 in the lowest bit. out receives VectorRowChars characters.
void FormatVectorRow(const VectorRowShape& shape, const std::string& coding, bool hex,
                     const VectorCharOctets* octets, const std::uint64_t* row, char* out) {
  if (hex) {
    for (std::uint64_t q = (shape.width * shape.bits + 3) / 4; q-- > 0;)
      *out++ = "0123456789ABCDEF"[(row[q / 16] >> (q % 16 * 4)) & 15u];
    return;
  }
  std::uint64_t t = shape.width;
  if (octets != nullptr) {
    for (; t % 8 != 0; --t) *out++ = octets->text[(row[(t - 1) / 64] >> ((t - 1) % 64)) & 1u][7];
    for (; t != 0; t -= 8, out += 8)
      std::memcpy(out, octets->text[(row[(t - 8) / 64] >> ((t - 8) % 64)) & 255u], 8);
    return;
  }
  for (; t-- > 0;) {
    unsigned state = 0;
    for (unsigned b = 0; b < shape.bits; ++b) {
      const std::uint64_t p = t * shape.bits + b;
      state |= static_cast<unsigned>((row[p / 64] >> (p % 64)) & 1u) << b;
    }
    *out++ = state < coding.size() ? coding[state] : '?';
  }
}

// A number parameter printed as the writer's format gives it; unsigned values as signed
// decimals.
template <class Stored, class Printed>
std::string VectorParameterText(const STSegment* segment, const STCString& name, const char* format) {
  Stored stored{};
  segment->GetParameter(name, stored);
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<Printed>(stored));
  return text;
}

std::string CurrentDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  return text;
}

// "#<time>" with its line end: a time mark of a dump.
std::string VectorDumpTime(std::uint64_t time) {
  char text[24] = "#";
  char* end = std::to_chars(text + 1, text + sizeof text - 1, time).ptr;
  *end++ = '\n';
  return std::string(text, end);
}

}  // namespace

void VectorFileWriter::Flush() {
  if (file_ == nullptr) return;
  if (!out_.empty() && std::fwrite(out_.data(), 1, out_.size(), file_) != out_.size())
    writeFailed_ = true;
  out_.clear();
}

void VectorFileWriter::EmitBlock(const char* text, std::size_t size) {
  if (file_ == nullptr) {
    out_.append(text, size);
    return;
  }
  Flush();
  if (size != 0 && std::fwrite(text, 1, size, file_) != size) writeFailed_ = true;
}

void VectorFileWriter::Line(const std::string& line) {
  if (file_ == nullptr) {
    Emit(" ", 1);
    Emit(line);
  } else {
    Emit(prefix_);
    Emit(line);
    Emit("\n", 1);
  }
}

void VectorFileWriter::WriteSegment(STSegment* segment, const std::string& name,
                                    ConditionList& conditions) {
  prefix_.clear();
  Line(":vectorVariablesDefinitions:");
  Line("{");
  Indent();
  Line(":paraPatternVar:");
  Line("{");
  Indent();
  Line(":name: " + name);
  if (segment->GetLength() != 0) WriteVectors(segment);
  if (segment->NrOfParaEntries() != 0) WriteParameters(segment, conditions);
  Outdent();
  Line("}");
  Outdent();
  Line("}");
  Flush();
}

// Rows show trace W-1 at the left. A coding with a blank symbol cannot stand in a row, so its
// rows are written in hexadecimal, trace 0 in the lowest bit.
void VectorFileWriter::WriteVectors(STSegment* segment) {
  const std::string coding = segment->GetCoding().c_str();
  const std::uint64_t width = segment->GetWidth();
  const std::uint64_t length = segment->GetLength();
  if (width == 0 || coding.empty()) return;
  const unsigned bits = coding.size() == 1 ? 0 : segment->GetCoding_bitsUsed();
  const VectorRowShape shape(width, bits);
  VectorRowSource source(segment->GetByteStream(), shape, length);
  if (!source.Ok()) return;
  const bool hex = coding.find(' ') != std::string::npos;
  Line(":statePar: {  {A \"" + coding + "\"}  }");
  Line(":stateSet: A");
  if (hex) Line(":base: h");
  Line(":vectorWidth: " + std::to_string(width));
  Line(":vectors:");
  Line("{");
  Indent();
  const std::unique_ptr<VectorCharOctets> octets(
      bits == 1 && !hex ? new VectorCharOctets(coding[0], coding[1]) : nullptr);
  // Rows are formatted in place into a block of whole lines that goes out in one piece: a row
  // starts with a blank in a text and ends with a line end in a file.
  const std::size_t chars = VectorRowChars(shape, hex);
  const std::size_t lineChars = chars + 1;
  const std::size_t blockLines = std::max<std::size_t>(1, kWriteBytes / lineChars);
  const std::size_t rowAt = file_ == nullptr ? 1 : 0;
  std::vector<char> block(blockLines * lineChars);
  for (std::size_t l = 0; l < blockLines; ++l) {
    char* line = block.data() + l * lineChars;
    if (file_ == nullptr) line[0] = ' ';
    else line[chars] = '\n';
    // Without bits every state is the coding's only one.
    if (bits == 0) std::fill_n(line + rowAt, chars, coding[0]);
  }
  std::size_t used = 0;
  for (std::uint64_t first = 0; first < length; first += 64) {
    const std::uint64_t* rows = bits == 0 ? nullptr : source.Rows(first);
    const std::uint64_t count = std::min<std::uint64_t>(64, length - first);
    for (std::uint64_t r = 0; r < count; ++r) {
      if (bits != 0)
        FormatVectorRow(shape, coding, hex, octets.get(), rows + r * shape.words,
                        block.data() + used * lineChars + rowAt);
      if (++used == blockLines) {
        EmitBlock(block.data(), used * lineChars);
        used = 0;
      }
    }
  }
  EmitBlock(block.data(), used * lineChars);
  Outdent();
  Line("}");
}

void VectorFileWriter::WriteParameters(STSegment* segment, ConditionList& conditions) {
  Line(":parameters:");
  Line("{");
  Indent();
  STCStringList names;
  segment->ListOfParaNames(names);
  const std::size_t count = std::min<std::size_t>(names.length(), segment->NrOfParaEntries());
  for (std::size_t i = 0; i < count; ++i) {
    const STCString& name = names[i];
    const std::string head = std::string("{ ") + name.c_str() + " ";
    std::string value;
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
        i = count;
        continue;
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
  const VectorRowShape shape(width, 1);
  VectorRowSource source(segment->GetByteStream(), shape, length);
  VectorDumpChanges changes(width);
  if (!source.Ok() || !changes.Ok()) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("KESS_OUT_OF_MEMORY");
    loader.ConditionDone();
    return 2;
  }
  Emit("$comment\n\tSimple .vcd export.\n"
       "\tPlease edit signal names, module name and time scale manually.\n$end\n");
  Emit("$date\n\t" + CurrentDateText() + "\n$end\n");
  Emit("$version\n\tVelmora 38605 Version 5.6\n$end\n$timescale\n\t1ns\n$end\n");
  Emit("$scope module segment $end\n");
  for (std::uint64_t t = 0; t < width; ++t) {
    const std::string number = std::to_string(t);
    Emit(std::string("$var wire 1 n").append(number).append(" trace").append(number).append(" $end\n"));
  }
  Emit("$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n");
  const std::size_t words = shape.words;
  const std::uint64_t* start = source.Rows(0);
  std::vector<std::uint64_t> previous(start, start + words);
  for (std::uint64_t t = 0; t < width; ++t) {
    Emit(((previous[t / 64] >> (t % 64)) & 1u) != 0 ? "1" : "0", 1);
    Emit(changes.Identifier(t));
  }
  Emit("$end\n");
  Flush();
  // Only the traces whose state differs from the vector before: set bits of the difference.
  for (std::uint64_t first = 0; first < length; first += 64) {
    const std::uint64_t* rows = source.Rows(first);
    const std::uint64_t count = std::min<std::uint64_t>(64, length - first);
    for (std::uint64_t r = first == 0 ? 1 : 0; r < count; ++r) {
      const std::uint64_t* row = rows + r * words;
      bool marked = false;
      for (std::size_t w = 0; w < words; ++w) {
        const std::uint64_t changed = row[w] ^ previous[w];
        previous[w] = row[w];
        if (changed == 0) continue;
        if (!marked) changes.Time(first + r);
        marked = true;
        changes.Word(w, row[w], changed);
      }
      if (changes.Full() && !changes.WriteTo(file_)) writeFailed_ = true;
    }
  }
  if (!changes.WriteTo(file_)) writeFailed_ = true;
  Emit(VectorDumpTime(length));
  Emit("$dumpoff\n");
  for (std::uint64_t t = 0; t < width; ++t) {
    Emit("x", 1);
    Emit(changes.Identifier(t));
  }
  Emit("$end\n");
  Flush();
  return 0;
}
