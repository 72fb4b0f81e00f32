// pickrootscbox.h - the roots combo of the file picker: each element drawn as its icon and
// its text, indented by its level below the root
#pragma once

#include "oikit/ndcbox.h"
#include "panelcore/vyrkitclass.h"

// An element whose client data is a PickRootElement is drawn from it; others as the kit draws
// them. Named "PickRootsCBox" in window layouts.
class PickRootsCBox : public VyrKitClass<PickRootsCBox, NDCBox> {
  friend class VyrKitClass<PickRootsCBox, NDCBox>;

public:
  PickRootsCBox();
  static void CppRegister();
  static NDPFld OiFields[];

  // The 16 x 16 icon at x = indent + 4, y = 2; the text with backslashes from x = indent + 24
  // to the right edge; a selected element inverted except for its icon.
  void NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected) override;

protected:
  PickRootsCBox(NDRClas* klass, const NDResConstruct* construct);
};
