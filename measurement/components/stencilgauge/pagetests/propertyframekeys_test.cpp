// propertyframekeys_test.cpp - the fast eye-mask Parameters page in the property frame, made by
// its class id from the registered server library, as a user drives it: Enter in a mask-point
// cell's editor ends that cell's edit and leaves the frame open; Enter elsewhere is the frame's OK
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "com/activation.h"
#include "com/memory.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "display/keycodes.h"
#include "stencilgauge/qzFEMPageSet.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "vyrbuildtree.h"
#include "sfttree/sfttree.h"
#include "winlite/dialog.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "winlitefixture.h"

namespace {

using winlite::HWND;
using Params = CqzFastEyeMaskPropPageParameters;

class FemPropertyFrameTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(CoCreateInstance(kMeasureFastEyeMaskClsid, nullptr, CLSCTX_INPROC_SERVER, IqzMeasureFastEyeMask::Iid(),
                               control.ReceiveVoid()),
              S_OK);
    ASSERT_EQ(control->put_NumberOfPoints(2), S_OK);
  }
  void TearDown() override {
    control.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    WindowTest::TearDown();
  }
  // The Parameters page in the frame while the user, on a thread of their own, works in it; the
  // frame's answer.
  HRESULT RunFrame(const std::function<void(HWND frame)>& user) {
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      const HWND frame = driver.WaitForWindow("Fast Eye Mask Properties");
      EXPECT_NE(frame, nullptr);
      if (frame != nullptr) user(frame);
      done = true;
    });
    IUnknown* objects[] = {control.Get()};
    const CLSID pages[] = {fempage::kParametersClsid};
    const HRESULT shown = OleCreatePropertyFrame(window_, 20, 30, u"Fast Eye Mask", 1, objects, 1, pages, 1024, 0, nullptr);
    driver.ServeUntil([&] { return done.load(); });
    userThread.join();
    return shown;
  }
  // The mask-point table of the page in the frame.
  HWND Table(HWND frame) {
    HWND table = nullptr;
    driver.OnGui([&] {
      for (HWND child : winlite::GetChildren(frame))
        if (HWND found = winlite::GetDlgItem(child, Params::kTableId)) table = found;
    });
    return table;
  }
  bool FrameOpen(HWND frame) {
    bool open = false;
    driver.OnGui([&] { open = winlite::IsWindow(frame) && !winlite::DialogEnded(frame); });
    return open;
  }

  const std::string library_ = VyrBuildTreePath("lib/libstencilgauge_server.so");
  com::ComPtr<IqzMeasureFastEyeMask> control;
  winlite::TestDriver driver{backend_};
};

// The user double-clicks the first point's time, types over it and presses Enter: the cell takes
// the entry, the frame stays, and a second Enter, on the table, is the frame's OK that applies it.
TEST_F(FemPropertyFrameTest, EnterInACellEditorCommitsTheCellAndKeepsTheFrameOpen) {
  bool editing = false, openAfterEnter = false, editorHidden = false;
  std::string cell;
  const HRESULT shown = RunFrame([&](HWND frame) {
    const HWND table = Table(frame);
    ASSERT_NE(table, nullptr);
    winlite::POINT at{};
    HWND pane = nullptr;
    driver.OnGui([&] {
      CSftTreeSplit view;
      view.m_hWnd = table;
      const winlite::RECT column = view.GetHeaderCellRect(1), row = view.GetRowRect(0);
      pane = view.GetLeftPane();
      const winlite::RECT box = winlite::GetWindowRect(pane);
      at = {column.left + 5 - box.left, row.top + 5 - box.top};
      view.m_hWnd = nullptr;
    });
    driver.DoubleClickAt(pane, at);
    driver.WaitIdle();
    HWND editor = nullptr;
    driver.OnGui([&] {
      editor = winlite::GetFocus();
      editing = editor != nullptr && winlite::GetParent(editor) == table && winlite::IsWindowVisible(editor);
    });
    ASSERT_TRUE(editing) << driver.Dump(table);
    driver.Type(frame, "0.4");
    driver.Key(frame, display::key_code::kReturn);
    driver.WaitIdle();
    openAfterEnter = FrameOpen(frame);
    driver.OnGui([&] { editorHidden = !winlite::IsWindowVisible(editor); });
    if (!openAfterEnter) return;
    driver.Key(frame, display::key_code::kReturn);
  });
  EXPECT_EQ(shown, S_OK);
  EXPECT_TRUE(editing);
  EXPECT_TRUE(openAfterEnter) << "Enter in the cell editor closed the frame";
  EXPECT_TRUE(editorHidden) << "Enter ends the cell's edit";
  double delay = 0, threshold = 0;
  ASSERT_EQ(control->GetPoint(1, ThreshAbsolute, &delay, &threshold), S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.4) << "the committed cell applied by OK";
}

}  // namespace
