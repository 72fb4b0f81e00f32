// ndevent.cpp - the loop owner: main loop, next and pending events, redraws and alarms
#include "oikit/ndevent.h"

#include <algorithm>

#include "../kitstate.h"
#include "display/backend.h"
#include "display/services.h"
#include "dispatch.h"
#include "userrecal.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;

namespace {

// Drives the program by taking one unit of work at a time: a posted recalculation, a due alarm or
// an input event. MainLoop repeats ProcessNext until an exit is requested or nothing is left to
// wait for, unless a replacement loop is installed. ProcessPending drains what is ready and then
// redraws. The alarms, windows and exit flag all live in the shared kit state.
void DefaultMainLoop() {
  // Cleared on entry, so an exit requested before the loop starts does not end it.
  Kit().exitRequested = false;
  while (!Kit().exitRequested)
    if (!NDEvent::ProcessNext()) break;
}

void DefaultMainLoopExit() { Kit().exitRequested = true; }

}  // namespace

long long oikit_detail::NextAlarmDue() {
  long long due = -1;
  for (const Alarm& a : Kit().alarms)
    if (due < 0 || a.due < due) due = a.due;
  return due;
}

bool oikit_detail::FireDueAlarm() {
  auto& alarms = Kit().alarms;
  const long long now = NDEvent::Now();
  auto due = alarms.end();
  // The strict comparison keeps the first of equal times: two alarms due at 100 fire in list
  // order.
  for (auto it = alarms.begin(); it != alarms.end(); ++it)
    if (it->due <= now && (due == alarms.end() || it->due < due->due)) due = it;
  if (due == alarms.end()) return false;
  // The alarm is copied and removed before its handler runs, since the handler may start or stop
  // alarms and so change the vector. It also makes each alarm fire once; a repeating one must be
  // started again.
  const Alarm alarm = *due;
  alarms.erase(due);
  if (alarm.win)
    alarm.win->NfyAlarm(alarm.id);
  else
    alarm.proc(alarm.clientData);
  return true;
}

void NDEvent::SetMainLoopProc(NDMainLoopProc proc) { Kit().mainLoop = proc; }
void NDEvent::SetMainLoopExitProc(NDMainLoopProc proc) { Kit().mainLoopExit = proc; }
void NDEvent::DefMainLoop() { Kit().mainLoop = nullptr; }
void NDEvent::DefMainLoopExit() { Kit().mainLoopExit = nullptr; }

void NDEvent::MainLoop() {
  if (Kit().mainLoop)
    Kit().mainLoop();
  else
    DefaultMainLoop();
}

void NDEvent::ExitMainLoop() {
  if (Kit().mainLoopExit)
    Kit().mainLoopExit();
  else
    DefaultMainLoopExit();
}

int NDEvent::ProcessNext() {
  // One callback per call, with recalculations ahead of alarms; redraws and input wait until
  // neither is ready.
  if (FirePostedRecal() || FireDueAlarm()) return 1;
  Update();
  display::InputEvent input;
  switch (Backend().Pump().Wait(NextAlarmDue(), input)) {
    case display::WaitResult::Event:
      HandleInput(input);
      return 1;
    case display::WaitResult::Deadline:
    case display::WaitResult::Woken:
      FireDueAlarm();
      return 1;
    case display::WaitResult::Idle:
      break;
  }
  return 0;
}

void NDEvent::ProcessPending() {
  while (true) {
    while (FirePostedRecal() || FireDueAlarm()) {
    }
    display::InputEvent input;
    // The deadline is the present time, so the wait has no later alarm to sleep for.
    if (Backend().Pump().Wait(Now(), input) != display::WaitResult::Event) break;
    HandleInput(input);
  }
  Update();
}

void NDEvent::DiscardPending(int mouse, int keys) { Backend().Pump().Discard(mouse != 0, keys != 0); }

void NDEvent::Update() {
  // Iterates over a copy, because a redraw may open or close windows and change the list.
  const std::vector<NDWin*> windows = Kit().windows;
  for (NDWin* win : windows)
    if (win->IsDirty() && win->GetSurface()) win->Redraw();
}

void NDEvent::StartCBackAlarm(NDAlarmProc proc, void* clientData, long ms) {
  if (!proc) return;
  // A procedure has at most one alarm: starting it again replaces the old one, even with other
  // client data.
  StopCBackAlarm(proc);
  Alarm alarm;
  alarm.due = Now() + std::max(ms, 0L);
  alarm.proc = proc;
  alarm.clientData = clientData;
  Kit().alarms.push_back(alarm);
}

void NDEvent::StopCBackAlarm(NDAlarmProc proc) {
  auto& alarms = Kit().alarms;
  // A null proc removes every callback alarm; window alarms stay in either case.
  alarms.erase(std::remove_if(alarms.begin(), alarms.end(),
                              [&](const Alarm& a) { return !a.win && (!proc || a.proc == proc); }),
               alarms.end());
}

const NDEventRec* NDEvent::Current() { return Kit().current; }

long long NDEvent::Now() { return Backend().GetClock().NowMs(); }
