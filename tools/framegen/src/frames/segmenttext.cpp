// segmenttext.cpp - the segment file's header, vector lines and closing lines, and the
// generation log's echo of what was written
#include "framegen/segmenttext.h"

#include <array>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

constexpr std::size_t kWritePiece = std::size_t(1) << 20;

// Adds the text to the segment file, written once a large piece has gathered.
void Write(SegmentFile& file, std::string_view text) {
  file.pending.append(text);
  if (file.pending.size() >= kWritePiece) file.Flush();
}

// Serial files hold one bit to a line and XAUI files four, one for each lane.
void WriteHeader(SegmentFile& file, const std::string& name, bool serial) {
  std::string header = ":vectorVariablesDefinitions:\n\n{\n  :paraPatternVar:\n\n  {\n     :name: " + name +
                       "\n     :statePar: { {A \"01\"} }\n     :stateSet: A\n";
  if (serial) header += "     :base: h\n";
  header += std::string("     :vectorWidth: ") + (serial ? "1" : "4") + "\n     :vectors:\n\n     {\n";
  Write(file, header);
}

// Prints the counts as they stand, so callers must run Count before Finish.
void WriteClosing(SegmentFile& file) {
  Write(file, "     }\n     :parameters:\n\n     {\n       { _Type (MEMORY) }\n     }     # " +
                  std::to_string(file.segment) + " lines in segment\n   }\n}          # " +
                  std::to_string(file.block) + " lines in block\n");
}

// The file opened (truncated by the first write, else kept open or opened to append) and its
// header written as the first write asks; false when it cannot be opened.
bool Open(SegmentFile& file, const std::string& path, const std::string& name, bool first, bool serial) {
  if (first || !file.file || file.path != path) {
    // Text still pending belongs to the old file and must go out before the handle is replaced.
    file.Flush();
    file.file.reset(std::fopen(path.c_str(), first ? "wb" : "ab"));
    if (!file.file) return false;
    if (first) file.failed = false;
    // The text goes out in large pieces of its own.
    std::setvbuf(file.file.get(), nullptr, _IONBF, 0);
    file.path = path;
  }
  if (first) {
    file.segment = file.block = 0;
    WriteHeader(file, name, serial);
  }
  return true;
}

// The closing lines of the last write; the file is closed. 0, or -1 when a write or the close
// of the file failed.
int Finish(SegmentFile& file, bool last) {
  // Writes are deferred, so an error may show only in a later call; failed stays set until a first
  // write opens a file again.
  if (last) {
    WriteClosing(file);
    file.Flush();
    // release() gives up the handle so that it is closed just once and the result of fclose can be
    // checked.
    if (std::fclose(file.file.release()) != 0) file.failed = true;
  }
  return file.failed ? -1 : 0;
}

// "0\n" or "1\n" for each bit of a byte, most significant first.
using ByteLines = std::array<std::array<char, 16>, 256>;
// Byte 0xA0 becomes "1\n0\n1\n0\n0\n0\n0\n0\n", 16 characters without a terminator.
constexpr ByteLines MakeByteLines() {
  ByteLines lines{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (int bit = 0; bit < 8; ++bit) {
      lines[byte][std::size_t(2 * bit)] = (byte >> (7 - bit)) & 1u ? '1' : '0';
      lines[byte][std::size_t(2 * bit + 1)] = '\n';
    }
  return lines;
}
constexpr ByteLines kByteLines = MakeByteLines();

// Whole bytes are copied from the table and the remaining bits added singly: 66 bits give 8 copies
// of 16 characters and 2 lines more, 132 characters in all.
void WriteBitLines(SegmentFile& file, const unsigned char* bytes, int bits) {
  const int whole = bits / 8;
  std::string& text = file.pending;
  const std::size_t start = text.size();
  text.resize(start + std::size_t(whole) * 16);
  for (int i = 0; i < whole; ++i) std::memcpy(&text[start + std::size_t(i) * 16], kByteLines[bytes[i]].data(), 16);
  for (int bit = whole * 8; bit < bits; ++bit) text += (bytes[bit / 8] >> (7 - bit % 8)) & 1 ? "1\n" : "0\n";
  if (text.size() >= kWritePiece) file.Flush();
}

void Count(SegmentFile& file, int lines) {
  file.segment += lines;
  file.block += lines;
}

}  // namespace

// Hands over the pending text while the file is still held; closing lines are not added here.
SegmentFile::~SegmentFile() { Flush(); }

void SegmentFile::Flush() {
  if (file && !pending.empty() && std::fwrite(pending.data(), 1, pending.size(), file.get()) != pending.size())
    failed = true;
  // Cleared even after a failed write or without a file, so text is never written twice; the
  // failure lives on in failed.
  pending.clear();
}

// Lane 3 comes first on each line, so a 1 on lane 0 alone reads "0001". Nothing is written, and -1
// is returned, without bits or a path or when the file does not open. The log echo follows even if
// writing failed.
int WriteXauiText(const LaneSet& bitLanes, int bits, const std::string& path, SegmentFile& file,
                  const std::string& name, bool first, bool last, std::FILE* log, int symbolBits) {
  if (bits <= 0 || path.empty()) return -1;
  if (!Open(file, path, name, first, false)) return -1;
  std::string text;
  // Four lane characters and a line break for each bit.
  text.reserve(std::size_t(bits) * 5);
  for (int bit = 0; bit < bits; ++bit) {
    for (int lane = 3; lane >= 0; --lane) text += char(bitLanes[std::size_t(lane)][std::size_t(bit)]);
    text += '\n';
  }
  Write(file, text);
  Count(file, bits);
  const int finished = Finish(file, last);
  if (log) LogXauiText(log, bitLanes, bits, first, symbolBits);
  return finished;
}

int WriteSerialText(const BitStream& stream, const std::string& path, SegmentFile& file, const std::string& name,
                    bool first, bool last, std::FILE* log) {
  if (stream.bits <= 0 || path.empty()) return -1;
  if (!Open(file, path, name, first, true)) return -1;
  WriteBitLines(file, stream.bytes.data(), stream.bits);
  Count(file, stream.bits);
  const int finished = Finish(file, last);
  if (log) LogSerialText(log, stream, first);
  return finished;
}

int WriteBitPatternText(const unsigned char* bytes, int length, const std::string& path, SegmentFile& file,
                        const std::string& name, bool first, bool last) {
  if (!bytes || length <= 0 || path.empty()) return -1;
  if (!Open(file, path, name, first, true)) return -1;
  WriteBitLines(file, bytes, length * 8);
  Count(file, length * 8);
  return Finish(file, last);
}

// Here the lanes run from 0 to 3, the reverse of the segment file. Each symbol is read with its
// first bit as the most significant, and bits too few for a whole symbol at the end are left out.
void LogXauiText(std::FILE* log, const LaneSet& bitLanes, int bits, bool first, int symbolBits) {
  if (first) std::fputs("Log of generated Frame (XAUI):\n\n", log);
  const char* format = symbolBits == 8 ? "%2X " : "%3X ";
  for (int column = 0; column + symbolBits <= bits; column += symbolBits) {
    for (const auto& lane : bitLanes) {
      unsigned symbol = 0;
      for (int bit = 0; bit < symbolBits; ++bit) symbol = symbol << 1 | (lane[std::size_t(column + bit)] == '1');
      std::fprintf(log, format, symbol);
    }
    std::fputc('\n', log);
  }
  std::fputs("\n\n", log);
}

// Prints the two leading bits of each 66-bit block as they are, then its eight bytes in hex. Bytes
// travel least significant bit first, so line bits 10000000 print as 01. A partial block at the
// end is left out.
void LogSerialText(std::FILE* log, const BitStream& stream, bool first) {
  if (first) std::fputs("Log of generated Frame (10G):\n\n", log);
  auto bit = [&](int k) { return (stream.bytes[std::size_t(k / 8)] >> (7 - k % 8)) & 1; };
  std::string line;
  for (int start = 0; start + 66 <= stream.bits; start += 66) {
    line += bit(start) ? '1' : '0';
    line += bit(start + 1) ? '1' : '0';
    line += ' ';
    char hex[3];
    for (int byte = 0; byte < 8; ++byte) {
      unsigned value = 0;
      for (int k = 0; k < 8; ++k) value |= unsigned(bit(start + 2 + 8 * byte + k)) << k;
      std::snprintf(hex, sizeof hex, "%02X", value);
      line += hex;
    }
    line += "  ";
    // A block takes 21 characters, so the line passes 80 at the fourth and goes out with four
    // blocks; the last print takes any that remain.
    if (line.size() > 80) {
      std::fprintf(log, "%s\n", line.c_str());
      line.clear();
    }
  }
  std::fprintf(log, "%s\n\n", line.c_str());
}

void WriteGenerationHeader(std::FILE* log) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  char time[16];
  std::strftime(date, sizeof date, "%m/%d/%y", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  std::fprintf(log, "Date:\t\t\t\t%s Time:\t\t\t\t%s\n", date, time);
}
