// pointer.cpp - system cursors, the current cursor and the pointer's clip rectangle
#include "winlite/pointer.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core.h"
#include "display/backend.h"
#include "winlite/window.h"

namespace winlite {

namespace {

constexpr int kShapes = 11;

struct PointerState {
  std::mutex lock;
  HCURSOR current = nullptr;
  std::optional<RECT> clip;
};

PointerState& Pointer() {
  static PointerState state;
  return state;
}

// Cursors of modules' resources are numbered from here; system cursors are their shape + 1.
constexpr std::uintptr_t kFirstResourceCursor = 0x10000;

struct CursorResources {
  std::mutex lock;
  std::map<std::pair<HINSTANCE, int>, std::size_t> byId;
  std::vector<int> shapes;  // by cursor number from kFirstResourceCursor
};

CursorResources& Resources() {
  static CursorResources resources;
  return resources;
}

}  // namespace

void AddCursorResource(HINSTANCE module, int id, int shape) {
  if (!module || shape < 0 || shape >= kShapes) return;
  CursorResources& resources = Resources();
  std::lock_guard<std::mutex> hold(resources.lock);
  const auto known = resources.byId.find({module, id});
  if (known != resources.byId.end()) {
    resources.shapes[known->second] = shape;
    return;
  }
  resources.byId.emplace(std::make_pair(module, id), resources.shapes.size());
  resources.shapes.push_back(shape);
}

HCURSOR LoadCursor(HINSTANCE instance, int id) {
  if (instance) {
    CursorResources& resources = Resources();
    std::lock_guard<std::mutex> hold(resources.lock);
    const auto known = resources.byId.find({instance, id});
    if (known == resources.byId.end()) return nullptr;
    return reinterpret_cast<HCURSOR>(kFirstResourceCursor + known->second);
  }
  if (id < 0 || id >= kShapes) return nullptr;
  return reinterpret_cast<HCURSOR>(std::uintptr_t(id) + 1);
}

int CursorShape(HCURSOR cursor) {
  const auto number = reinterpret_cast<std::uintptr_t>(cursor);
  if (number < kFirstResourceCursor) return cursor ? int(number - 1) : -1;
  CursorResources& resources = Resources();
  std::lock_guard<std::mutex> hold(resources.lock);
  const std::size_t index = number - kFirstResourceCursor;
  return index < resources.shapes.size() ? resources.shapes[index] : -1;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous;
  {
    PointerState& state = Pointer();
    std::lock_guard<std::mutex> hold(state.lock);
    previous = state.current;
    state.current = cursor;
  }
  const int shape = cursor ? CursorShape(cursor) : IDC_ARROW;
  for (HWND top : TopLevelWindows()) {
    const core::Window* window = core::Find(top);
    if (window && window->thread == std::this_thread::get_id()) SetWindowCursor(top, shape);
  }
  return previous;
}

HCURSOR GetCursor() {
  PointerState& state = Pointer();
  std::lock_guard<std::mutex> hold(state.lock);
  return state.current;
}

bool ClipCursor(const RECT* screen) {
  PointerState& state = Pointer();
  std::lock_guard<std::mutex> hold(state.lock);
  if (screen) state.clip = *screen;
  else state.clip.reset();
  return true;
}

bool GetClipCursor(RECT* screen) {
  PointerState& state = Pointer();
  std::lock_guard<std::mutex> hold(state.lock);
  if (!state.clip || !screen) return false;
  *screen = *state.clip;
  return true;
}

namespace core {

POINT ClipPointer(HWND top, POINT client) {
  RECT clip;
  if (!GetClipCursor(&clip) || clip.right <= clip.left || clip.bottom <= clip.top) return client;
  const POINT origin = ClientToScreen(top, {0, 0});
  const int x = std::clamp(client.x + origin.x, clip.left, clip.right - 1);
  const int y = std::clamp(client.y + origin.y, clip.top, clip.bottom - 1);
  return {x - origin.x, y - origin.y};
}

}  // namespace core

}  // namespace winlite
