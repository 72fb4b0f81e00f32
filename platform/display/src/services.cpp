// services.cpp - the real clock, the queue pump, the memory clipboard and screen lookup; no
// printer by default
#include <algorithm>
#include <chrono>
#include <utility>

#include "display/backend.h"
#include "display/services.h"

namespace display {

std::int64_t RealClock::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void QueuePump::Click(int surface, Point at, int button, int clicks) {
  for (auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
    InputEvent e;
    e.kind = kind;
    e.surface = surface;
    e.at = at;
    e.button = button;
    e.clicks = clicks;
    Inject(e);
  }
}

void QueuePump::Drag(int surface, Point from, Point to, int button) {
  for (auto [kind, at] : {std::pair{InputEvent::Kind::MouseDown, from}, std::pair{InputEvent::Kind::MouseMove, to},
                          std::pair{InputEvent::Kind::MouseUp, to}}) {
    InputEvent e;
    e.kind = kind;
    e.surface = surface;
    e.at = at;
    e.button = button;
    Inject(e);
  }
}

void QueuePump::Move(int surface, Point at) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseMove;
  e.surface = surface;
  e.at = at;
  Inject(e);
}

void QueuePump::Key(int surface, int key, int modifiers, char32_t ch) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.surface = surface;
  e.key = key;
  e.modifiers = modifiers;
  e.ch = ch;
  Inject(e);
}

void QueuePump::Type(int surface, const std::string& text) {
  for (char c : text) Key(surface, 0, 0, char32_t(static_cast<unsigned char>(c)));
}

WaitResult QueuePump::Wait(std::int64_t deadlineMs, InputEvent& out) {
  if (!queue_.empty()) {
    out = queue_.front();
    queue_.pop_front();
    return WaitResult::Event;
  }
  if (woken_.exchange(false)) return WaitResult::Woken;
  if (deadlineMs < 0) return WaitResult::Idle;
  if (deadlineMs > clock_.NowMs()) clock_.Set(deadlineMs);
  return WaitResult::Deadline;
}

void DiscardInput(std::deque<InputEvent>& queue, bool mouse, bool keys) {
  std::erase_if(queue, [&](const InputEvent& e) {
    const bool isMouse = e.kind == InputEvent::Kind::MouseDown || e.kind == InputEvent::Kind::MouseUp ||
                         e.kind == InputEvent::Kind::MouseMove;
    return (mouse && isMouse) || (keys && e.kind == InputEvent::Kind::Key);
  });
}

void Clipboard::NotifyChanged() {
  for (auto& listener : listeners_) listener();
}

void MemoryClipboard::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  NotifyChanged();
}

int Screens::ScreenAt(Point p) const {
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i].Contains(p)) return int(i);
  return -1;
}

}  // namespace display

namespace display {

std::unique_ptr<PrintTarget> Backend::CreatePrinterTarget(const std::string&) { return nullptr; }

std::unique_ptr<Surface> Backend::CreateSurface(int id, const Rect& box, const std::string& title) {
  SurfaceSpec spec;
  spec.id = id;
  spec.box = box;
  spec.title = title;
  return CreateSurface(spec);
}

const char* RoleName(SurfaceRole role) {
  switch (role) {
    case SurfaceRole::Frame: return "frame";
    case SurfaceRole::Dialog: return "dialog";
    case SurfaceRole::Popup: return "popup";
    case SurfaceRole::ToolTip: return "tooltip";
    case SurfaceRole::Child: return "child";
  }
  return "?";
}

Rect CentredBox(const Rect& box, const Rect& owner, const Rect& screen) {
  Rect centred{owner.x + (owner.w - box.w) / 2, owner.y + (owner.h - box.h) / 2, box.w, box.h};
  centred.x = std::max(screen.x, std::min(centred.x, screen.x + screen.w - box.w));
  centred.y = std::max(screen.y, std::min(centred.y, screen.y + screen.h - box.h));
  return centred;
}

}  // namespace display
