// modulememory.cpp - memory tables, chunk headers and the memory read and load loops
#include "core/moduleio/modulememory.h"

#include <algorithm>
#include <cstdint>
#include <strings.h>
#include <vector>

#include "basetypes/dataitem.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

struct MemoryRow {
  unsigned long commandRegister;
  const char* name;
};

constexpr MemoryRow kMemories[kMemoryCount] = {
    {64, "DataRam"},        {65, "RecvRam"},         {67, "InstRam"},   {69, "QualRam"},
    {73, "CeInstrDecRam"},  {70, "BoardRom"},        {71, "ChanRom"},   {72, "ProgDevice"},
    {74, "CeFeedbackRam"},  {76, "CeSequencerRam"},  {64, "UbDataRam"}, {69, "UbMaskRam"},
    {65, "UbRecvRam"},      {67, "UbSeqRam"},        {73, "UbInstRam"}};

struct WidthRow {
  unsigned long code;
  const char* name;
};

constexpr WidthRow kWidths[kWidthCount] = {{1, "Byte"}, {2, "Word"},  {3, "Word4"},
                                           {4, "ISP"},  {6, "Word2"}, {7, "Word5"}};

constexpr unsigned long kHeaderBytes = 32;
constexpr unsigned long kReadChunkBytes = 61400;
constexpr unsigned long kLoadChunkBytes = 61408;
constexpr unsigned long kChunkSeconds = 30;
// The first chunk opens the access, the others continue it.
constexpr unsigned long kFirstChunkMode = 999;
constexpr unsigned long kNextChunkMode = 2;
constexpr unsigned long kReadRegister = 0;
constexpr unsigned long kLoadRegister = 1;
constexpr unsigned long kEndOfAccess = 2;

// Eight big-endian words: width code, memory parameter, chunk length, chunk start, four zeros.
void PutHeader(std::uint8_t* header, const MemoryRequest& request, unsigned long chunk,
               unsigned long start) {
  const std::uint32_t words[8] = {static_cast<std::uint32_t>(kWidths[request.width].code),
                                  static_cast<std::uint32_t>(request.parameter),
                                  static_cast<std::uint32_t>(chunk),
                                  static_cast<std::uint32_t>(start), 0, 0, 0, 0};
  for (int w = 0; w < 8; ++w)
    for (int b = 0; b < 4; ++b)
      header[w * 4 + b] = static_cast<std::uint8_t>(words[w] >> (24 - 8 * b));
}

ExState EndAccess(ModuleIo& io, Instrument& instrument, const MemoryRequest& request,
                  unsigned long mode, ConditionList& conditions) {
  return io.WrDataInRegWithWait(instrument, kMemories[request.memory].commandRegister,
                                DataItem(kEndOfAccess), mode, conditions, kChunkSeconds);
}

}  // namespace

const char* MemoryName(unsigned long memory) {
  return memory < kMemoryCount ? kMemories[memory].name : nullptr;
}

const char* WidthName(unsigned long width) {
  return width < kWidthCount ? kWidths[width].name : nullptr;
}

bool FindMemory(const char* name, unsigned long& memory) {
  for (memory = 0; memory < kMemoryCount; ++memory)
    if (strcasecmp(name, kMemories[memory].name) == 0) return true;
  return false;
}

bool FindWidth(const char* name, unsigned long& width) {
  for (width = 0; width < kWidthCount; ++width)
    if (strcasecmp(name, kWidths[width].name) == 0) return true;
  return false;
}

ExState ReadModuleMemory(ModuleIo& io, Instrument& instrument, const MemoryRequest& request,
                         std::string& bytes, bool& complete, ConditionList& conditions) {
  const unsigned long command = kMemories[request.memory].commandRegister;
  ExState result = 0;
  unsigned long remaining = request.length;
  unsigned long start = request.start;
  unsigned long mode = kFirstChunkMode;
  std::vector<std::uint8_t> block(ModuleIo::kBlockBytes);
  while (remaining > 0) {
    const unsigned long chunk = std::min(remaining, kReadChunkBytes);
    std::uint8_t header[kHeaderBytes];
    PutHeader(header, request, chunk, start);
    result = std::max(result, io.WrCplxDataWithWait(instrument, command, kReadRegister,
                                                    kHeaderBytes, header, mode, conditions,
                                                    kChunkSeconds));
    mode = kNextChunkMode;
    if (result >= 2) break;
    unsigned long received = block.size();
    result = std::max(result, io.RdBlkDataWithWait(instrument, received, block.data(),
                                                   kNextChunkMode, conditions, kChunkSeconds));
    if (result >= 2) break;
    if (received > kHeaderBytes)
      bytes.append(reinterpret_cast<const char*>(block.data()) + kHeaderBytes,
                   received - kHeaderBytes);
    start += chunk;
    remaining -= chunk;
  }
  complete = remaining == 0;
  return std::max(result, EndAccess(io, instrument, request, mode, conditions));
}

ExState LoadModuleMemory(ModuleIo& io, Instrument& instrument, const MemoryRequest& request,
                         const std::string& bytes, ConditionList& conditions) {
  const unsigned long command = kMemories[request.memory].commandRegister;
  ExState result = 0;
  unsigned long remaining = request.length;
  unsigned long start = request.start;
  unsigned long offset = 0;
  unsigned long mode = kFirstChunkMode;
  std::vector<std::uint8_t> buffer;
  while (remaining > 0) {
    const unsigned long chunk = std::min(remaining, kLoadChunkBytes);
    buffer.assign(kHeaderBytes + chunk, 0);
    PutHeader(buffer.data(), request, chunk, start);
    std::copy_n(bytes.data() + offset, chunk, buffer.begin() + kHeaderBytes);
    result = std::max(result, io.WrCplxDataWithWait(instrument, command, kLoadRegister,
                                                    buffer.size(), buffer.data(), mode,
                                                    conditions, kChunkSeconds));
    mode = kNextChunkMode;
    if (result >= 2) break;
    start += chunk;
    offset += chunk;
    remaining -= chunk;
  }
  return std::max(result, EndAccess(io, instrument, request, mode, conditions));
}
