// driverfixture.h - helpers for the driver tests: register words, call modes, module blocks
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "modulebus/module_bus.h"

// The register word of a float value.
inline std::uint32_t Bits(float value) {
  std::uint32_t word;
  std::memcpy(&word, &value, sizeof word);
  return word;
}

// The big-endian word at the offset of a block; 0xDEADBEEF past its end.
inline std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0xDEADBEEF;
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

// The access word (the driver's mode argument) of every register write of the module.
inline std::vector<unsigned long> WriteModes(const modulebus::SimModule& module) {
  std::vector<unsigned long> modes;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::WriteRegister) modes.push_back(call.word);
  return modes;
}

// Register writes the module was offered, also those it did not take while busy.
inline std::size_t WriteAttempts(const modulebus::SimModule& module, unsigned long reg) {
  std::size_t attempts = 0;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::WriteRegister && call.reg == reg) ++attempts;
  return attempts;
}

// The complex writes (command and sub-code, bytes) the module received, oldest first.
inline std::vector<modulebus::Call> ComplexWrites(const modulebus::SimModule& module) {
  std::vector<modulebus::Call> calls;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::WriteComplex) calls.push_back(call);
  return calls;
}

// The module answers the next block read of the command and sub-code with the bytes.
inline void AnswerBlock(modulebus::SimModule& module, unsigned long command, unsigned long subCode,
                        const std::vector<std::uint8_t>& bytes) {
  module.OnCommand(command, subCode, {{}, {}, {bytes}, {}});
}
