// reducedsets.cpp - emptying the reduced sets, and the cell storage one set leaves the next
#include <mutex>

#include "wobblegauge/qzSPECJITReducedSets.h"

namespace {

// The largest cell storage a destroyed set left. Never destroyed itself: sets with static
// storage may end after it.
struct SpareCells {
  std::mutex mutex;
  CqzSPECJITReducedSets::CellSet cells;
};

SpareCells& Spare() {
  static SpareCells* const spare = new SpareCells;
  return *spare;
}

}  // namespace

CqzSPECJITReducedSets::~CqzSPECJITReducedSets() {
  if (cellSet.capacity() == 0) return;
  SpareCells& spare = Spare();
  const std::lock_guard<std::mutex> lock(spare.mutex);
  if (cellSet.capacity() > spare.cells.capacity()) spare.cells.swap(cellSet);
}

void CqzSPECJITReducedSets::Clear() {
  cellSet.clear();
  fullLogEnvelope.clear();
  fullLinearEnvelope.clear();
  zoomLogEnvelope.clear();
  zoomLinearEnvelope.clear();
}

void CqzSPECJITReducedSets::MakeRoomForCells(std::size_t count) {
  if (cellSet.capacity() < count) {
    SpareCells& spare = Spare();
    const std::lock_guard<std::mutex> lock(spare.mutex);
    if (spare.cells.capacity() > cellSet.capacity()) spare.cells.swap(cellSet);
  }
  cellSet.clear();
  cellSet.reserve(count);
}
