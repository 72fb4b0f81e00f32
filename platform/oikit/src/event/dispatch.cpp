// dispatch.cpp - input to kit events, the dispatch chain, track-down and seizing
#include "dispatch.h"

#include <algorithm>
#include <cstdint>

#include "../kitstate.h"
#include "../services/tooltip.h"
#include "mouseout.h"
#include "trackrepeat.h"
#include "display/backend.h"
#include "display/keycodes.h"
#include "display/services.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmsw.h"
#include "oikit/ndownwin.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;
namespace ec = display::event_code;

namespace {

NDWin* WindowOf(int surface) {
  for (NDWin* win : Kit().windows)
    if (win->GetId() == surface && win->GetSurface()) return win;
  return nullptr;
}

// Makes the event current with clear handled flags while it is dispatched.
class CurrentEvent {
public:
  explicit CurrentEvent(const NDEventRec* event) : saved_(Kit().current), savedFlags_(Kit().handled) {
    Kit().current = event;
    Kit().handled = 0;
  }
  ~CurrentEvent() {
    Kit().current = saved_;
    Kit().handled = savedFlags_;
  }

private:
  const NDEventRec* saved_;
  unsigned savedFlags_;
};

NDEventRec ToEvent(const display::InputEvent& in, NDWin* win) {
  NDEventRec e;
  e.win = win;
  e.loc = {std::int16_t(in.at.x), std::int16_t(in.at.y)};
  e.button = in.button;
  e.clicks = in.clicks;
  e.key = in.key;
  e.ch = in.ch;
  e.modifiers = in.modifiers;
  switch (in.kind) {
    case display::InputEvent::Kind::MouseDown: e.code = ec::kMouseDown; break;
    case display::InputEvent::Kind::MouseUp: e.code = ec::kMouseUp; break;
    case display::InputEvent::Kind::MouseMove: e.code = ec::kMouseMove; break;
    case display::InputEvent::Kind::Key: e.code = ec::kKeyDown; break;
    case display::InputEvent::Kind::Close: e.code = ec::kClose; break;
    default: e.code = ec::kExpose; break;
  }
  return e;
}

// The innermost window that holds the focus of a top-level window: its active MDI child, or
// the window itself.
NDWin* FocusScope(NDWin* win) {
  NDWin* inner = NDOwnWin(win->GetWinFocus());
  return inner ? inner : win;
}

NDWgt* MouseTarget(NDWin* win, NDPoint16 loc) {
  NDWgt* w = win->GetWgtOnLoc(&loc);
  return w ? w : win;
}

// The earlier of two deadlines, -1 standing for none.
long long EarliestOf(long long a, long long b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

void DeliverMouse(NDWgt* target, NDEventRec* e) {
  if (e->code == ec::kMouseDown) TipHide();
  if (e->code == ec::kMouseMove && e->win) {
    MouseOverChain(target);
    NDWgt* helped = target;
    while (helped && !*helped->GetHelp()) helped = helped->GetParent();
    TipMouseMoved(helped, e->win->GetBox().ori.x + e->loc.x, e->win->GetBox().ori.y + e->loc.y);
  }
  if (e->code == ec::kMouseDown) NDMDIArea::ActivateHolder(target);
  if (e->code == ec::kMouseDown && target->AcceptsFocus() && target->IsEnabled()) target->SetFocus();
  // A handler that handled the event may have destroyed its widget: no parent is read then.
  for (NDWgt* w = target; w && !NDWgt::IsMouseHandled(); w = NDWgt::IsMouseHandled() ? nullptr : w->GetParent()) {
    if (!w->IsEnabled()) continue;
    if (e->code == ec::kMouseDown) w->NfyMouseClick(e);
    else if (e->code == ec::kMouseUp) w->NfyMouseUp(e);
    else w->NfyMouseMove(e);
  }
  if (e->code != ec::kMouseMove) return;
  for (NDWgt* w = target; w && !NDWgt::IsCursorHandled(); w = w->GetParent()) w->NfySetCursor(e);
  if (!NDWgt::IsCursorHandled()) target->UseCursor(nullptr);
}

void DeliverKey(NDWgt* target, NDEventRec* e) {
  for (NDWgt* w = target; w && !NDWgt::IsKeyHandled(); w = w->GetParent()) w->NfyKeyCirc(e);
  for (NDWgt* w = target; w && !NDWgt::IsKeyHandled(); w = w->GetParent()) w->NfyKeyAccel(e);
  // A key nobody on the focus path took is offered to every widget of the window as an
  // accelerator (a menu bar's key list).
  if (!NDWgt::IsKeyHandled() && e->win)
    e->win->Propagate([](NDWgt* w, void* data) {
      if (!NDWgt::IsKeyHandled() && w->IsVisible() && w->IsEnabled()) w->NfyKeyAccel(static_cast<NDEventRec*>(data));
    }, e);
  // Tab moves the focus on within the window that holds it: an MDI child's fields, not the
  // frame's.
  if (!NDWgt::IsKeyHandled() && e->key == display::key_code::kTab && e->win) FocusScope(e->win)->FocusOnNextWgt();
}

// The innermost modal run that shows: the window whose run takes the user's input.
const NDWin* ModalWindow() {
  const auto& windows = Kit().windows;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->IsProcessing() && (*it)->GetSurface() && !(*it)->IsTerminated() && (*it)->IsVisible()) return *it;
  return nullptr;
}

// While a modal window runs, presses and keys reach only it and the windows opened after it
// (its menus, lists, tips and dialogs), as a modal dialog keeps its owner from being used; a
// press elsewhere brings the modal window to the front, where the keys then go.
bool BlockedByModalRun(const NDWin* win, bool press) {
  const NDWin* modal = ModalWindow();
  if (!modal || win == modal || win->GetId() > modal->GetId()) return false;
  if (press) modal->GetSurface()->Raise();
  return true;
}

}  // namespace

NDDispatchProc NDEvent::SetEventDispatchProc(NDDispatchProc proc) {
  NDDispatchProc previous = Kit().dispatch;
  Kit().dispatch = proc ? proc : DefDispatch;
  return previous;
}

int NDEvent::DefDispatch(NDWgt* target, int event, void* data) {
  auto* e = static_cast<NDEventRec*>(data);
  if (!e || !e->win) return 0;
  switch (event) {
    case ec::kMouseDown:
    case ec::kMouseUp:
    case ec::kMouseMove:
      DeliverMouse(target ? target : e->win, e);
      return 1;
    case ec::kKeyDown: {
      // A key press goes on as the key event of the focus widget, through the whole chain.
      NDEventRec key = *e;
      key.code = ec::kKey;
      CurrentEvent current(&key);
      return Kit().dispatch(target, ec::kKey, &key);
    }
    case ec::kKey:
      DeliverKey(target ? target : e->win, e);
      return 1;
    case ec::kClose:
      e->win->Close();
      return 1;
    default:
      e->win->MarkDirty();
      return 1;
  }
}

void oikit_detail::HandleInput(const display::InputEvent& input) {
  if (input.kind == display::InputEvent::Kind::EndSession) {
    NDMsw::EndOfSession();
    return;
  }
  const bool mouse = input.kind == display::InputEvent::Kind::MouseDown ||
                     input.kind == display::InputEvent::Kind::MouseUp ||
                     input.kind == display::InputEvent::Kind::MouseMove;
  const bool key = input.kind == display::InputEvent::Kind::Key;
  NDWin* win = WindowOf(input.surface);
  if (input.kind == display::InputEvent::Kind::Configure) {
    const display::Rect& b = input.box;
    if (win) win->FollowDesktop({{std::int16_t(b.x), std::int16_t(b.y)}, {std::int16_t(b.w), std::int16_t(b.h)}});
    return;
  }
  KitState& kit = Kit();
  display::InputEvent in = input;
  if (kit.seized && ((mouse && kit.seizeMouse) || (key && kit.seizeKeys)) && win != kit.seized) {
    // Seized input goes to the seizing window, in its coordinates.
    if (win && mouse) {
      in.at.x += win->GetBox().ori.x - kit.seized->GetBox().ori.x;
      in.at.y += win->GetBox().ori.y - kit.seized->GetBox().ori.y;
    }
    win = kit.seized;
  }
  if (!win) return;
  if ((key || (mouse && input.kind != display::InputEvent::Kind::MouseMove)) &&
      BlockedByModalRun(win, input.kind == display::InputEvent::Kind::MouseDown))
    return;
  // ALT with a letter is the desktop's: it opens the menu bar title of that mnemonic, or presses
  // the button of that mnemonic in the window that holds the focus, before the window's
  // dispatch sees the key.
  namespace mod = display::modifier;
  if (key && in.ch && (in.modifiers & mod::kAlt) && !(in.modifiers & mod::kControl) &&
      win->GetRole() != display::SurfaceRole::Popup &&
      (NDMnuBar::OpenByMnemonic(win, in.ch) || NDPBut::PressByMnemonic(FocusScope(win), in.ch)))
    return;
  NDEventRec e = ToEvent(in, win);
  NDWgt* target = nullptr;
  if (mouse) target = MouseTarget(win, e.loc);
  if (key) target = win->GetWinFocus() ? win->GetWinFocus() : win;
  CurrentEvent current(&e);
  kit.dispatch(target, e.code, &e);
}

void NDEvent::TrackDownBegin(NDWgt* wgt) {
  Kit().tracking = wgt;
  TrackRepeatReset();
}

int NDEvent::TrackDown(NDPoint16* loc) { return TrackStep(loc, true); }

int NDEvent::TrackDownWithoutAlarms(NDPoint16* loc) { return TrackStep(loc, false); }

int NDEvent::TrackStep(NDPoint16* loc, bool alarms) {
  KitState& kit = Kit();
  NDWgt* wgt = kit.tracking;
  if (!wgt) return 0;
  while (true) {
    while (alarms && FireDueAlarm()) {
    }
    display::InputEvent in;
    const long long deadline = EarliestOf(alarms ? NextAlarmDue() : -1, TrackRepeatDue());
    const display::WaitResult result = Backend().Pump().Wait(deadline, in);
    NDPoint16 repeated{};
    if (result == display::WaitResult::Deadline && TrackRepeatFire(Now(), repeated)) {
      if (loc) *loc = repeated;
      return 1;
    }
    if (result == display::WaitResult::Idle) {
      // No release can come any more: the location lies outside every box.
      if (loc) *loc = {INT16_MIN, INT16_MIN};
      return 0;
    }
    if (result != display::WaitResult::Event) continue;
    if (in.kind != display::InputEvent::Kind::MouseMove && in.kind != display::InputEvent::Kind::MouseUp)
      continue;  // other input waits until the tracking ends: it is dropped
    kit.tracking = wgt;
    NDWin* win = wgt->GetWin();
    NDWin* from = WindowOf(in.surface);
    int x = in.at.x;
    int y = in.at.y;
    if (from && win && from != win) {
      x += from->GetBox().ori.x - win->GetBox().ori.x;
      y += from->GetBox().ori.y - win->GetBox().ori.y;
    }
    const NDRect16 box = wgt->GetWinBox();
    const NDPoint16 at{std::int16_t(x - box.ori.x), std::int16_t(y - box.ori.y)};
    TrackRepeatMoved(at, at.x < 0 || at.y < 0 || at.x >= box.ext.x || at.y >= box.ext.y, Now());
    if (loc) *loc = at;
    return in.kind == display::InputEvent::Kind::MouseMove ? 1 : 0;
  }
}

void NDEvent::TrackDownEnd() {
  Kit().tracking = nullptr;
  TrackRepeatReset();
}

void NDEvent::SeizeEvents(NDWin* win, int mouse, int keys) {
  Kit().seized = win;
  Kit().seizeMouse = mouse;
  Kit().seizeKeys = keys;
}

void NDEvent::UnseizeEvents() {
  Kit().seized = nullptr;
  Kit().seizeMouse = 0;
  Kit().seizeKeys = 0;
}
