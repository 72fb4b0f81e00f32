// diskspace.h - the free space of the drive that holds a path, as Win32 hands it out
#pragma once

#include <functional>
#include <string>

#include "winlite/wintypes.h"

namespace winlite {

// Free space as free clusters x sectors per cluster x bytes per sector, each 32 bits: the
// available blocks of the file system as clusters of one sector of the block size (clusters
// beyond 32 bits are cut to the largest count). False with errno set when the path is not there.
bool GetDiskFreeSpace(const std::string& rootPath, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                      DWORD* freeClusters, DWORD* totalClusters);

// The file system's figures (available blocks, block size, total blocks) for tests; empty: the
// real ones. Returns the one it replaces.
struct DiskFigures {
  unsigned long long availableBlocks;
  unsigned long long blockSize;
  unsigned long long totalBlocks;
};
using DiskFiguresQuery = std::function<bool(const std::string& path, DiskFigures& figures)>;
DiskFiguresQuery SetDiskFiguresQuery(DiskFiguresQuery query);

}  // namespace winlite
