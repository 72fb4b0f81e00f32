// messages.h - per-thread message queues: post, send (also to another thread), get, dispatch, timers
#pragma once
#include <cstdint>
#include <functional>
#include <thread>

#include "winlite/types.h"

namespace winlite {

LRESULT CallWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure; from another thread the message waits in the window thread's
// queue, and the caller waits for the result while it handles what is sent to itself.
// 0 when the window is or becomes invalid.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message for the window's thread; false when the window is invalid.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Waits for the next message of the thread: sent messages are handled first, then posted
// ones, input (on the GUI thread), painting and due timers. False on WM_QUIT.
bool GetMessage(MSG& msg);
// Like GetMessage without waiting; false when nothing is queued. remove false leaves it queued.
bool PeekMessage(MSG& msg, bool remove = true);
// A posted WM_PAINT marks the window for the paint pass instead of reaching its procedure.
LRESULT DispatchMessage(const MSG& msg);
// Handles every queued message, input (with the dialog keys) and painting without waiting.
void ProcessPending();

// Runs work on the thread and waits for it, as SendMessage does.
void RunOnThread(std::thread::id thread, const std::function<void()>& work);
// Queues work for the thread and returns at once; the thread runs it when it next looks at
// its messages, as it does a sent message.
void PostToThread(std::thread::id thread, const std::function<void()>& work);

// A timer of the window on the backend's clock: WM_TIMER with the id every periodMs.
// Setting an id again restarts it.
void SetTimer(HWND hwnd, std::uintptr_t id, int periodMs);
void KillTimer(HWND hwnd, std::uintptr_t id);

}  // namespace winlite
