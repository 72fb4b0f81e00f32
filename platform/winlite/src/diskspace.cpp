// diskspace.cpp - free disk space from statvfs
#include "winlite/diskspace.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <mutex>

namespace winlite {

namespace {

struct QueryHolder {
  std::mutex lock;
  DiskFiguresQuery query;
};

QueryHolder& Holder() {
  static QueryHolder holder;
  return holder;
}

bool RealFigures(const std::string& path, DiskFigures& figures) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return false;
  figures = {info.f_bavail, info.f_frsize, info.f_blocks};
  return true;
}

DWORD Cut(unsigned long long value) { return DWORD(std::min<unsigned long long>(value, 0xFFFFFFFFull)); }

}  // namespace

bool GetDiskFreeSpace(const std::string& rootPath, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                      DWORD* freeClusters, DWORD* totalClusters) {
  DiskFiguresQuery query;
  {
    std::lock_guard<std::mutex> hold(Holder().lock);
    query = Holder().query;
  }
  DiskFigures figures{};
  if (!(query ? query(rootPath, figures) : RealFigures(rootPath, figures))) return false;
  if (sectorsPerCluster) *sectorsPerCluster = 1;
  if (bytesPerSector) *bytesPerSector = Cut(figures.blockSize);
  if (freeClusters) *freeClusters = Cut(figures.availableBlocks);
  if (totalClusters) *totalClusters = Cut(figures.totalBlocks);
  return true;
}

DiskFiguresQuery SetDiskFiguresQuery(DiskFiguresQuery query) {
  std::lock_guard<std::mutex> hold(Holder().lock);
  std::swap(Holder().query, query);
  return query;
}

}  // namespace winlite
