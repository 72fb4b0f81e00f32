// layoutlookup.cpp - the widget of a dotted name wherever the layout nests its first part
#include "panelcore/layoutlookup.h"

#include <cstring>
#include <string>

#include "oikit/ndwgt.h"

namespace {

// The first widget of that name in the panel or the panels it holds.
NDWgt* FindInPanel(const NDPanel& panel, const char* name) {
  for (int i = 0; i < panel.GetWgtCount(); ++i) {
    NDWgt* wgt = panel.GetWgt(i);
    if (std::strcmp(wgt->GetName(), name) == 0) return wgt;
    if (wgt->IsPanel())
      if (NDWgt* found = FindInPanel(*static_cast<NDPanel*>(wgt), name)) return found;
  }
  return nullptr;
}

}  // namespace

NDWgt* FindLayoutWgt(const NDPanel& root, const char* path) {
  if (NDWgt* wgt = root.GetNamedWgt(path)) return wgt;
  const char* dot = std::strchr(path, '.');
  if (dot == nullptr) return FindInPanel(root, path);
  const std::string head(path, static_cast<std::size_t>(dot - path));
  NDWgt* start = FindInPanel(root, head.c_str());
  return start != nullptr && start->IsPanel() ? static_cast<NDPanel*>(start)->GetNamedWgt(dot + 1) : nullptr;
}
