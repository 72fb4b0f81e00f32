// download_blocks.h - sending a BIOS file to a module in download blocks of whole S-records
#pragma once

#include <cstddef>
#include <string>

namespace flashtool {

class UpdateEngine;
struct UpdateEntry;

// Packed record bytes one block carries before it is closed; the record that passes this
// is still the block's last.
inline constexpr std::size_t kBlockBudget = 60348;
inline constexpr std::size_t kBlockHeaderBytes = 32;
// The longest S-record line: "S", the type, the count and 255 bytes in hexadecimal.
inline constexpr std::size_t kLongestRecordText = 514;
// Lines longer than this are warned about (and still sent).
inline constexpr std::size_t kWarnedRecordText = 110;

// Reads the entry's file on to the next block and sends it (command 77, parameter 1) with the
// status word (0 for the first block of a file, 2 for the others). True when a block went or
// the file had no record left (more-data false). A failed write, a token longer than any
// S-record or a record shorter than its count byte promises fail the entry (failed set,
// more-data false) with the reason logged.
bool SendNextBlock(UpdateEngine& engine, UpdateEntry& entry, unsigned long statusWord,
                   std::string& error);

}  // namespace flashtool
