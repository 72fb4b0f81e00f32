// qzStoredLists.h - the lists inside a stored port or terminal record: a terminal's points as a
// count and each point's own record, and a port's terminals as a count and their id pairs
#pragma once

#include <cstdint>
#include <vector>

#include "qzframework/persist/qzStreamFields.h"

namespace NqzPersist {

// Point gives PersistSave(stream) and PersistLoad(stream).
template <class Point>
HRESULT SavePoints(IStream* stream, const std::vector<Point>& points) {
  HRESULT result = Write(stream, std::int32_t(points.size()));
  for (const Point& point : points)
    if (SUCCEEDED(result)) result = point.PersistSave(stream);
  return result;
}

// A negative count, or one whose points of pointSize bytes cannot fit into what is left, is a
// corrupt file refused before anything is allocated; points then hold what was read up to a
// failure.
template <class Point>
HRESULT LoadPoints(IStream* stream, std::vector<Point>& points, std::uint64_t pointSize) {
  std::int32_t count = 0;
  HRESULT result = Read(stream, count);
  if (FAILED(result)) return result;
  if (count < 0) return kDocfileCorrupt;
  result = CheckCountFits(stream, std::uint64_t(count), pointSize);
  if (FAILED(result)) return result;
  points.clear();
  points.reserve(std::size_t(count));
  for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
    Point point;
    result = point.PersistLoad(stream);
    if (SUCCEEDED(result)) points.push_back(point);
  }
  return result;
}

// Terminals holds pointers to terminals with GetPortId() and GetTerminalId().
template <class Terminals>
HRESULT SaveTerminalIds(IStream* stream, const Terminals& terminals) {
  HRESULT result = Write(stream, std::int32_t(terminals.size()));
  for (const auto* terminal : terminals) {
    if (SUCCEEDED(result)) result = Write(stream, terminal->GetPortId());
    if (SUCCEEDED(result)) result = Write(stream, terminal->GetTerminalId());
  }
  return result;
}

// find(port id, terminal id) gives the terminal or null; attach(terminal) takes each one found,
// a pair that names none is skipped.
template <class Find, class Attach>
HRESULT LoadTerminalIds(IStream* stream, Find find, Attach attach) {
  std::int32_t count = 0;
  HRESULT result = Read(stream, count);
  if (SUCCEEDED(result) && count < 0) result = kDocfileCorrupt;
  if (SUCCEEDED(result)) result = CheckCountFits(stream, std::uint64_t(count), 8);
  for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
    std::int32_t portId = 0, terminalId = 0;
    result = Read(stream, portId);
    if (SUCCEEDED(result)) result = Read(stream, terminalId);
    if (SUCCEEDED(result))
      if (auto* terminal = find(portId, terminalId)) attach(terminal);
  }
  return result;
}

}  // namespace NqzPersist
