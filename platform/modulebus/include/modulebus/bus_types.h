// bus_types.h - plain records of the simulated module bus: modules, reactions, logged calls
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace modulebus {

// The largest block a module takes or answers in one transfer, in bytes.
inline constexpr std::size_t kMaxBlockBytes = 61440;

// Module status words as the transport reports them.
inline constexpr unsigned long kStatusDone = 1;
inline constexpr unsigned long kStatusBusy = 2;
inline constexpr unsigned long kStatusOther = 3;
inline constexpr unsigned long kStatusError = 4;

// One module on the bus, as open and the frame list see it.
struct ModuleSpec {
  std::string interface;      // "VXI0", "GPIB-VXI1", ...
  unsigned long address = 0;  // logical address on that interface
  unsigned long manufacturer = 4095;
  unsigned long model = 0;
  unsigned long cage = 0;
  unsigned long slot = 0;
  int a24Mode = 0;  // access mode open hands back; 0 leaves the caller's mode
};

// What a module does when one of its triggers fires (a command word written to a register,
// or a complex write of a command with that parameter). Everything is queued behind what is
// already scripted and serves the calls that follow the triggering one.
struct Reaction {
  std::vector<unsigned long> statuses;                         // module statuses
  std::vector<std::pair<unsigned long, std::uint32_t>> reads;  // register, word for its next read
  std::vector<std::vector<std::uint8_t>> blocks;               // answers of the next block reads
  std::vector<std::string> errors;                             // texts for the error queue
};

// The transport operations, as the call log names them.
enum class Op {
  Open,
  Close,
  Lock,
  Unlock,
  ReadRegister,
  WriteRegister,
  ReadBlock,
  WriteComplex,
  ReadErrorQueue,
  ReadModuleStatus,
  QueryExpectedStatus,
  ReadA24,
  WriteA24,
  Read16,
  Write16,
  ReadModuleInfo,
  ReadFrameInfo,
  ListInstruments
};

// One logged transport call. Fields that an operation does not use stay 0 or empty.
struct Call {
  Op op = Op::Open;
  std::string interface;  // module (or frame) addressed
  unsigned long address = 0;
  unsigned long reg = 0;    // register, A24 address, or command of a complex write
  unsigned long value = 0;  // word written or read; expected status; parameter of a complex write
  unsigned long word = 0;   // count (access word) handed with a register access or block read
  std::vector<std::uint8_t> data;  // bytes of a complex write or of a block read
  unsigned long status = 0;        // module status reported
  bool ok = true;                  // false when the call failed
};

// One register write as tests usually check it.
struct RegisterWrite {
  unsigned long reg = 0;
  std::uint32_t value = 0;
  bool operator==(const RegisterWrite&) const = default;
};

// One instrument of a frame: manufacturer, model code, cage, slot, logical address.
struct FrameEntry {
  std::int32_t manufacturer = 0;
  std::int32_t model = 0;
  std::int32_t cage = 0;
  std::int32_t slot = 0;
  std::int32_t address = 0;
};

}  // namespace modulebus
