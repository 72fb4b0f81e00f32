// services.h - clock, input events and pump, clipboard, print target and screens
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "display/geometry.h"

namespace display {

class Canvas;

// Milliseconds on a monotonic scale.
class Clock {
public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
};

class RealClock : public Clock {
public:
  std::int64_t NowMs() const override;
};

// A clock that moves only when told: tests and the headless backend.
class FakeClock : public Clock {
public:
  std::int64_t NowMs() const override { return now_; }
  void Advance(std::int64_t ms) { now_ += ms; }
  void Set(std::int64_t ms) { now_ = ms; }

private:
  std::int64_t now_ = 0;
};

// One input event of a backend, in kit codes (display/keycodes.h), at surface coordinates.
// Configure tells that the desktop moved or sized a surface (the user dragged or maximised it,
// the window manager placed it): box is its client area on the screen now.
struct InputEvent {
  enum class Kind { MouseDown, MouseUp, MouseMove, Key, Close, Expose, EndSession, Configure };
  Kind kind = Kind::MouseMove;
  int surface = 0;  // the surface id; 0 for none
  Point at;
  int button = 0;     // 1 left, 2 middle, 3 right
  int clicks = 1;     // 2 for the second press of a double click
  int key = 0;        // kit key code, 0 for a character
  char32_t ch = 0;    // the character of a character key
  int modifiers = 0;  // kit modifier bits
  Rect box;           // Configure
};

enum class WaitResult { Event, Deadline, Idle, Woken };

// Waits for the next input or until a deadline on the backend's clock (-1: no deadline).
// Idle means that nothing can arrive any more (a headless pump with nothing queued and no
// deadline); Woken that another thread called Wake, so that the waiter looks at what that
// thread left for it.
class EventPump {
public:
  virtual ~EventPump() = default;
  virtual WaitResult Wait(std::int64_t deadlineMs, InputEvent& out) = 0;
  // Drops the mouse and/or key events that have arrived and wait to be handled.
  virtual void Discard(bool mouse, bool keys) = 0;
  // Makes the Wait in progress, or the next one, return Woken; from any thread.
  virtual void Wake() = 0;
};

// Drops the mouse (down, up, move) and/or key events from a queue of input.
void DiscardInput(std::deque<InputEvent>& queue, bool mouse, bool keys);

// A pump of injected events on a fake clock: waiting with an empty queue moves the clock to
// the deadline at once.
class QueuePump : public EventPump {
public:
  explicit QueuePump(FakeClock& clock) : clock_(clock) {}
  void Inject(const InputEvent& event) { queue_.push_back(event); }
  // What a person does, queued for a surface; nothing runs until the pump is waited on. A click
  // is a press and release of a button (1 left, 3 right; clicks 2 for a double click's second).
  void Click(int surface, Point at, int button = 1, int clicks = 1);
  void Move(int surface, Point at);
  // A press of a button at from, a move to to and the release there.
  void Drag(int surface, Point from, Point to, int button = 1);
  // A key: a kit key code with no character, or a character key (key 0).
  void Key(int surface, int key, int modifiers = 0, char32_t ch = 0);
  void Type(int surface, const std::string& text);
  size_t Queued() const { return queue_.size(); }
  WaitResult Wait(std::int64_t deadlineMs, InputEvent& out) override;
  void Discard(bool mouse, bool keys) override { DiscardInput(queue_, mouse, keys); }
  void Wake() override { woken_ = true; }

private:
  FakeClock& clock_;
  std::deque<InputEvent> queue_;
  std::atomic<bool> woken_{false};
};

// A text clipboard that tells its listeners when its text changes.
class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  void OnChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

protected:
  void NotifyChanged();

private:
  std::vector<std::function<void()>> listeners_;
};

class MemoryClipboard : public Clipboard {
public:
  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }

private:
  std::string text_;
};

// Pages to print: each page is drawn on the canvas that BeginPage gives until EndPage. A
// target opened on a file writes it (PDF through Qt) when it finishes; false when the file
// cannot be written.
class PrintTarget {
public:
  virtual ~PrintTarget() = default;
  virtual bool Open(const std::string& path, const std::string& title) = 0;
  virtual bool Finish() = 0;
  virtual Canvas& BeginPage(const Rect& page) = 0;
  virtual void EndPage() = 0;
  virtual int PageCount() const = 0;
};

// The screens of the display, in the order of the backend.
class Screens {
public:
  explicit Screens(std::vector<Rect> boxes) : boxes_(std::move(boxes)) {}
  int Count() const { return int(boxes_.size()); }
  Rect Extent(int index) const { return boxes_.at(size_t(index)); }
  // The screen holding the point, or -1.
  int ScreenAt(Point p) const;

private:
  std::vector<Rect> boxes_;
};

}  // namespace display
