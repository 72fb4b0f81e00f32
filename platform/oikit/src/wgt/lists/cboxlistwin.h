// cboxlistwin.h - the drop-down list window of a combo box
#pragma once
#include "oikit/ndwin.h"

class NDCBox;

// A window without decorations below its combo box that shows the elements. While it is
// open it seizes the mouse and keys: a click on a row selects that element, a click
// elsewhere or Escape closes it, Up and Down move the highlight and Return selects.
class NDCBoxListWin : public NDWin {
public:
  static constexpr int kRowHeight = 19;
  NDCBoxListWin(NDCBox* box, int rows);
  int GetHighlight() const { return mHighlight; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

private:
  NDCBox* mBox;
  int mTop = 0;
  int mHighlight;
};
