// widgettemplate.h - a detached copy of a widget template of a kit resource module, for panels
// that build their rows and columns at run time
#pragma once

#include "oikit/ndres.h"

namespace panelcore {

// The copy, owned by the caller; a default widget of the class when the module lacks the
// template or it is of another class.
//   auto* label = panelcore::LoadTemplate<NDTArea>("ber", "TAreaTermLabelTemplate");
template <class Widget>
Widget* LoadTemplate(const char* module, const char* name) {
  NDRes* made = NDRes::LoadDetach(module, name);
  if (auto* widget = dynamic_cast<Widget*>(made)) return widget;
  delete made;
  return new Widget();
}

}  // namespace panelcore
