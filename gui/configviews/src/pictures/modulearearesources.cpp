// modulearearesources.cpp - the shared icons of the resource module "ModuleArea"
#include "configviews/modulearearesources.h"

#include <map>
#include <memory>
#include <string>

#include "oikit/ndresources.h"

NDIcon* ModuleAreaIcon(const char* name) {
  // Widgets refer to icons they do not own, so the icons stay until the program ends.
  static std::map<std::string, std::unique_ptr<NDIcon>> icons;
  auto found = icons.find(name);
  if (found == icons.end()) {
    NDRes* loaded = NDRes::LoadDetach("ModuleArea", name);
    auto* icon = dynamic_cast<NDIcon*>(loaded);
    if (icon == nullptr) NDResDelete(loaded);
    found = icons.emplace(name, std::unique_ptr<NDIcon>(icon)).first;
  }
  return found->second.get();
}
