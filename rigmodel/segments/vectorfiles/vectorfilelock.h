// vectorfilelock.h - the lock that serialises every vector file import and export
#pragma once

#include <mutex>

// Recursive: an operation may call another while holding it.
std::recursive_mutex& VectorFileLock();
