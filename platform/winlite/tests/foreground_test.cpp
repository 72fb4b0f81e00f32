// foreground_test.cpp - raising a window, and the program's windows brought up from another thread
#include <cstdint>
#include <thread>
#include <vector>

#include "winfixture.h"
#include "winlite/foreground.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

int SurfaceId(HWND hwnd) { return int(reinterpret_cast<std::uintptr_t>(hwnd)); }

class Foreground : public WinTest {
protected:
  HWND Frame(const char* title, bool visible = true) {
    return CreateWindow("Button", title, WS_CAPTION | (visible ? WS_VISIBLE : 0), {10, 10, 200, 100}, nullptr, 0);
  }
  // Asks from a worker thread, as the watcher of a program does; this GUI thread then handles it.
  void BringUpFromAnotherThread() {
    std::thread worker(BringOwnWindowsToTop);
    worker.join();
    EXPECT_TRUE(backend.Raised().empty());  // nothing before the GUI thread looks
    ProcessPending();
  }
};

TEST_F(Foreground, AWindowRaisesItsTopLevelWindow) {
  const HWND frame = Frame("frame");
  const HWND child = CreateWindow("Button", "", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, frame, 3);
  EXPECT_TRUE(SetForegroundWindow(child));
  EXPECT_EQ(backend.Raised(), (std::vector<int>{SurfaceId(frame)}));
  DestroyWindow(frame);
  EXPECT_FALSE(SetForegroundWindow(frame));
  EXPECT_EQ(backend.Raised().size(), 1u);
}

TEST_F(Foreground, VisibleWindowsComeUpOldestFirstAndTheFocusedOneLast) {
  const HWND main = Frame("main");
  const HWND edit = CreateWindow("Button", "", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, main, 3);
  const HWND hidden = Frame("hidden", false);
  const HWND tool = Frame("tool");
  const HWND iconic = Frame("iconic");
  ShowWindow(iconic, SW_MINIMIZE);
  SetFocus(edit);
  BringUpFromAnotherThread();
  EXPECT_EQ(backend.Raised(), (std::vector<int>{SurfaceId(tool), SurfaceId(iconic), SurfaceId(main)}));
  EXPECT_FALSE(IsIconic(iconic));
  EXPECT_FALSE(backend.SurfaceOf(SurfaceId(iconic))->Minimized());
  EXPECT_EQ(backend.SurfaceOf(SurfaceId(hidden))->Raises(), 0);
}

TEST_F(Foreground, WithoutFocusTheNewestWindowEndsOnTop) {
  const HWND older = Frame("older");
  const HWND newer = Frame("newer");
  BringUpFromAnotherThread();
  EXPECT_EQ(backend.Raised(), (std::vector<int>{SurfaceId(older), SurfaceId(newer)}));
}

TEST(ForegroundWithoutWindows, NothingHappensBeforeTheWindowLayerStarts) {
  std::thread worker(BringOwnWindowsToTop);  // returns: there is no GUI thread to ask
  worker.join();
}

}  // namespace
