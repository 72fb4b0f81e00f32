// icon.cpp - icon resources read from XPM rows, loaded by module and id, and a window's icons
#include "winlite/icon.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "core.h"
#include "display/backend.h"
#include "display/image.h"

struct winlite::IconTag {
  display::Image image;
};

namespace winlite {

namespace {

struct IconResources {
  std::mutex lock;
  std::map<std::pair<HINSTANCE, int>, std::unique_ptr<IconTag>> byId;
};

IconResources& Icons() {
  static IconResources resources;
  return resources;
}

}  // namespace

bool AddIconResource(HINSTANCE module, int id, const std::vector<std::string>& xpm) {
  display::Image image;
  std::string error;
  int errorRow = 0;
  if (!display::ReadXpm(xpm, image, error, errorRow)) return false;
  IconResources& resources = Icons();
  std::lock_guard<std::mutex> hold(resources.lock);
  std::unique_ptr<IconTag>& kept = resources.byId[{module, id}];
  if (!kept) kept = std::make_unique<IconTag>();
  kept->image = std::move(image);
  return true;
}

HICON LoadIcon(HINSTANCE module, int id) {
  IconResources& resources = Icons();
  std::lock_guard<std::mutex> hold(resources.lock);
  const auto found = resources.byId.find({module, id});
  return found == resources.byId.end() ? nullptr : found->second.get();
}

const display::Image& IconImage(HICON icon) {
  static const display::Image none;
  return icon ? icon->image : none;
}

namespace core {

LRESULT SetWindowIcon(HWND hwnd, WPARAM kind, HICON icon) {
  Window* w = Find(hwnd);
  if (!w || kind > ICON_BIG) return 0;
  const HICON previous = std::exchange(w->icons[kind], icon);
  // The desktop shows one picture per window: the large icon, else the small one.
  if (w->surface) w->surface->SetIcon(IconImage(w->icons[ICON_BIG] ? w->icons[ICON_BIG] : w->icons[ICON_SMALL]));
  return LRESULT(previous);
}

LRESULT WindowIcon(HWND hwnd, WPARAM kind) {
  const Window* w = Find(hwnd);
  return w && kind <= ICON_BIG ? LRESULT(w->icons[kind]) : 0;
}

}  // namespace core

}  // namespace winlite
