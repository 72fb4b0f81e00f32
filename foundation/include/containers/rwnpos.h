// rwnpos.h - the position that container searches give when nothing was found
#pragma once

#include <cstddef>

// All 32 bits set: searches of the containers and container strings that find
// nothing answer this position.
inline constexpr std::size_t RW_NPOS = 4294967295u;
