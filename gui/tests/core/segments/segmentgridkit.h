// segmentgridkit.h - a segment grid in a window of its own on the real firmware server, and what
// its tests read back from it
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "basetypes/conditionlist.h"
#include "segmentkit.h"

class NDWin;
class PatternEdit;
class SegmentGridManager;

constexpr long kGridLength = 40;
constexpr long kGridWidth = 10;

class SegmentGridTest : public SegmentKitTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // A memory segment of its own, of the width and length, shown through the grid.
  void Open(const char* segment, long width = kGridWidth, long length = kGridLength);
  // The grid on the named segment, shown.
  void Show(const Dstring& name);
  // The vector under the first shown row of the address column and of the pattern view.
  std::pair<long, long> TopVectors();
  // The characters the pattern view draws, in drawing order.
  std::string PatternText();
  // Runs the command while the dialog that it opens gets the action done to it and then the
  // button pressed; a failure is added when no dialog ran.
  static int WithDialog(const std::function<int()>& command, std::function<void(NDWin&)> action,
                        const char* button);

  NDWin* window = nullptr;
  SegmentGridManager* grid = nullptr;
  PatternEdit* pattern = nullptr;
  ConditionList conditions;
};
