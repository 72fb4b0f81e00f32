// loopgridwidgets.h - how the loop grid makes its children: from a template of a kit module
// when there is one, else plain
#pragma once

#include "oikit/ndres.h"

namespace loopgrid {

constexpr const char* kModule = "LoopGridEdit";
constexpr const char* kEditorModule = "dataedit";
// Width of the scroll bars and arrow buttons.
constexpr int kBar = 16;

template <class Wgt>
Wgt* MakeWgt(const char* module, const char* name) {
  NDRes* made = NDRes::LoadDetach(module, name);
  if (auto* wgt = dynamic_cast<Wgt*>(made)) return wgt;
  delete made;
  return new Wgt();
}

}  // namespace loopgrid
