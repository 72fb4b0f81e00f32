// loopgridsplitter.h - the bar between two blocks (horizontal) or two ports (vertical) of the
// loop grid that the user drags to choose how many vectors or digits show
#pragma once

#include "oikit/ndwgt.h"

class LoopGridManager;

class LoopGridSplitter : public NDWgt {
public:
  explicit LoopGridSplitter(bool horizontal) : mHorizontal(horizontal) {}
  bool IsHorizontal() const { return mHorizontal; }
  // A press starts the drag, which the grid follows.
  void NfyMouseClick(NDEventRec* event) override;

private:
  bool mHorizontal;
};
