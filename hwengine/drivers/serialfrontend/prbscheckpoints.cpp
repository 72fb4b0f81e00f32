// prbscheckpoints.cpp - reading the permutation file into the shared checkpoint table
#include "drivers/serialfrontend/prbscheckpoints.h"

#include "portlayer/io_config.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <mutex>

namespace {

constexpr std::uint32_t kMaxTableExponent = 31;
// Far above any sensible step, small enough that a hostile file cannot exhaust memory.
constexpr std::uint64_t kMaxCheckpoints = std::uint64_t{1} << 24;

std::mutex sharedMutex;
std::shared_ptr<const PrbsCheckpoints> shared;

bool SkipToPermutations(std::istream& file) {
  std::string token;
  while (file >> token)
    if (token == "PERMUTATIONS") return true;
  return false;
}

bool ReadNamedNumber(std::istream& file, std::uint32_t& number) {
  std::string name;
  return static_cast<bool>(file >> name >> number);
}

}  // namespace

PrbsCheckpoints ReadPrbsCheckpoints(std::istream& file) {
  PrbsCheckpoints table;
  if (!SkipToPermutations(file)) return table;
  if (!ReadNamedNumber(file, table.exponent) || !ReadNamedNumber(file, table.step) ||
      table.exponent > kMaxTableExponent || table.step == 0)
    return {};
  const std::uint64_t pairs = ((std::uint64_t{1} << table.exponent) - 1) / table.step + 1;
  if (pairs > kMaxCheckpoints) return {};
  table.positions.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(pairs, 1u << 18)));
  std::uint32_t key = 0;
  std::uint32_t position = 0;
  for (std::uint64_t i = 0; i < pairs && file >> key >> position; ++i)
    table.positions.emplace(key, position);
  return table;
}

std::string PrbsPermutationFilePath() {
  char directory[1024] = {};
  IoConfig().Read_Lumivane_FirmwareServerDirectory(directory);
  return std::string(directory) + "/data/PRBS31_1-2.ptrn";
}

std::shared_ptr<const PrbsCheckpoints> SharedPrbsCheckpoints() {
  std::lock_guard<std::mutex> lock(sharedMutex);
  if (!shared || shared->positions.empty()) {
    std::ifstream file(PrbsPermutationFilePath());
    if (file) shared = std::make_shared<const PrbsCheckpoints>(ReadPrbsCheckpoints(file));
  }
  return shared;
}

void ForgetPrbsCheckpoints() {
  std::lock_guard<std::mutex> lock(sharedMutex);
  shared.reset();
}
