// loopgridsplitter.h - the bar between two blocks (horizontal) or two ports (vertical) of the
// loop grid that the user drags to choose how many vectors or digits show
#pragma once

#include <memory>

#include "oikit/ndwgt.h"

class LoopGridManager;
class NDCursor;

class LoopGridSplitter : public NDWgt {
public:
  explicit LoopGridSplitter(bool horizontal);
  ~LoopGridSplitter() override;
  bool IsHorizontal() const { return mHorizontal; }
  // The pointer over the splitter and a press on it go to the grid, which follows the drag.
  void NfySetCursor(NDEventRec* event) override;
  void NfyMouseClick(NDEventRec* event) override;
  // The GUI's split cursor of the splitter's direction; null (the arrow) without one.
  const NDCursor* Cursor();

private:
  bool mHorizontal;
  std::unique_ptr<NDCursor> mCursor;
};
