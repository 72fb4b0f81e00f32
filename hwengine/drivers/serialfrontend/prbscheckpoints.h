// prbscheckpoints.h - the process's table of 2^31-1 PRBS checkpoints and its permutation file
#pragma once

#include <cstdint>
#include <iosfwd>
#include <unordered_map>
#include <memory>
#include <string>

// Window values of the 2^31-1 sequence at every `step`-th bit, with their bit positions (hashed:
// the search looks one up at every bit it runs).
struct PrbsCheckpoints {
  std::uint32_t exponent = 0;
  std::uint32_t step = 0;
  std::unordered_map<std::uint32_t, std::uint32_t> positions;
};

// Reads a permutation file: tokens up to "PERMUTATIONS", a word and the exponent, a word and
// the step, then (2^exponent - 1) / step + 1 pairs of window value and position; whatever
// follows them is not read. A file that ends early keeps the pairs read so far; an exponent
// above 31, a step of 0 or more pairs than a table may hold give an empty table.
PrbsCheckpoints ReadPrbsCheckpoints(std::istream& file);

// The permutation file below the serial tester's firmware server directory.
std::string PrbsPermutationFilePath();

// The shared table, loaded from PrbsPermutationFilePath() when it is still empty. The load is
// serialised, and one that finds no usable file is retried by the next caller.
std::shared_ptr<const PrbsCheckpoints> SharedPrbsCheckpoints();

// Empties the shared table, as unloading the firmware core does.
void ForgetPrbsCheckpoints();
