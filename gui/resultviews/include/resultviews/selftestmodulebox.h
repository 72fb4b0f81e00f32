// selftestmodulebox.h - the self test window's module box: each element drawn as its module's
// icon and name. Named "SelfTestModulesCBox" in window layouts.
#pragma once

#include <string>

#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "panelcore/vyrkitclass.h"

// One module of the system as the boxes list it; entry 0 stands for all modules. The icon is
// a name in the kit module "selftest".
struct SelfTestModule {
  std::string icon;
  Dstring name;
  unsigned short clockgroup = 0;
  unsigned short module = 0;
  Dstring model;
  bool shown = false;
  bool selected = false;
};

// An element whose client data is a SelfTestModule is drawn from it; others as the kit draws them.
class SelfTestModulesCBox : public VyrKitClass<SelfTestModulesCBox, NDCBox> {
  friend class VyrKitClass<SelfTestModulesCBox, NDCBox>;

public:
  SelfTestModulesCBox();
  static void CppRegister();
  static NDPFld OiFields[];

  // The 16 x 16 icon 4 pixels right of the left edge and 2 below the top, the name from 24
  // pixels on; a selected element inverted except for its icon.
  void NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected) override;

protected:
  SelfTestModulesCBox(NDRClas* klass, const NDResConstruct* construct);
};
