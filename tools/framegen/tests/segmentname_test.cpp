// segmentname_test.cpp - the segment name dialog, run modally and answered from another thread,
// against the firmware server program with two offline systems
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "boxrecorder.h"
#include "errorqueue.h"
#include "framegen/framegenapp.h"
#include "framegen/segmentnamedlg.h"
#include "framegen/segmenttransfer.h"
#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

using namespace segmentname;

// These tests run the modal segment name dialog against the running firmware server and answer it
// from a second thread. Ask starts that thread, which waits for the window title built from kind,
// while AskSegmentAndCreate holds the calling thread until the dialog ends. Kind goes in as the
// trace label and comes back as the chosen segment name, or empty after a cancel. The static
// helpers act on the controls by sending the messages a user's clicks would cause.
class SegmentNameTest : public HeadlessTest {
protected:
  // Runs the dialog on this thread while answer, on another thread, fills and ends it.
  std::int32_t Ask(std::string& kind, const std::function<void(winlite::HWND)>& answer) {
    // The thread starts before the modal call, because nothing after that call runs until the
    // dialog has been answered. If no such window is found, answer is skipped.
    std::thread user([&] {
      const winlite::HWND dialog = driver.WaitForWindow("Segment Name for " + kind + " Trace");
      driver.OnGui([&] {
        if (dialog) answer(dialog);
      });
    });
    const std::int32_t handle = AskSegmentAndCreate(app, kind);
    // The lambda refers to kind, answer and the fixture, so the thread must end before this call
    // returns.
    user.join();
    return handle;
  }
  // As in Win32, setting the selection from code sends no CBN_SELCHANGE, so the notification goes
  // out by hand; without it the dialog would not learn of the choice.
  static void Choose(winlite::HWND dialog, int id, const std::string& text) {
    mfclite::CComboBox box(winlite::GetDlgItem(dialog, id));
    box.SetCurSel(box.FindStringExact(text));
    winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, winlite::CBN_SELCHANGE),
                         winlite::LPARAM(box.m_hWnd));
  }
  // Entries come in index order, so comparing the result with a list checks the order as well as
  // the content.
  static std::vector<std::string> Entries(winlite::HWND dialog, int id) {
    mfclite::CComboBox box(winlite::GetDlgItem(dialog, id));
    std::vector<std::string> entries;
    for (int i = 0; i < box.GetCount(); ++i) entries.push_back(box.GetLBText(i));
    return entries;
  }
  static void Press(winlite::HWND dialog, int id) {
    winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, winlite::BN_CLICKED),
                         winlite::LPARAM(winlite::GetDlgItem(dialog, id)));
  }

  CFramegenApp app;
  winlite::TestDriver driver{backend};
};

TEST_F(SegmentNameTest, WithoutASelectedSystemNoDialogComes) {
  std::string kind = "XAUI";
  // Called directly and not through Ask, whose thread would wait for a window that must not come.
  EXPECT_EQ(AskSegmentAndCreate(app, kind), 0);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"No System selected."});
  // The type also carries the button flags, so only the icon bits are compared.
  EXPECT_EQ(recorder.boxes[0].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
}

TEST_F(SegmentNameTest, AChosenNameOfTheDirectoryIsMadeAnewAndCancelMakesNone) {
  ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &app.session), 0);
  ASSERT_EQ(qx38655_systemSelect(app.session, "DEMO", "KESS"), 0);
  app.ports.resize(1);
  std::int32_t old = 0;
  bool created = false;
  ASSERT_EQ(CreateSegment(app.session, "LocalSegments/NAMED", "01", old, created), 0) << DrainErrors(app.session);
  ASSERT_EQ(qx38655_segmentInsert(app.session, old, 0, "TRAC", "AFT", 1), 0);
  // The old segment gets one trace of 32 vectors, so the length 0 read at the end can only come
  // from a new segment.
  ASSERT_EQ(qx38655_segmentInsert(app.session, old, 0, "VECT", "AFT", 32), 0);
  ASSERT_EQ(qx38655_segmentSave(app.session, old), 0);
  ASSERT_EQ(qx38655_segmentClose(app.session, old), 0);

  std::string kind = "XAUI";
  std::vector<std::string> listed;
  std::string field;
  const std::int32_t handle = Ask(kind, [&](winlite::HWND dialog) {
    EXPECT_EQ(Entries(dialog, kDirectory), (std::vector<std::string>{"GlobalSegments/", "LocalSegments/"}));
    // Text is put in first, since an empty field after the directory change would otherwise prove
    // nothing.
    winlite::SetDlgItemText(dialog, kName, "typed");
    Choose(dialog, kDirectory, "LocalSegments/");
    EXPECT_EQ(winlite::GetDlgItemText(dialog, kName), "") << "a new directory clears the name";
    listed = Entries(dialog, kNames);
    Choose(dialog, kNames, "NAMED");
    // Read before OK is pressed, while the dialog and its field still exist.
    field = winlite::GetDlgItemText(dialog, kName);
    Press(dialog, winlite::IDOK);
  });
  // A search and not a comparison of the whole list, because the shared server's directory may
  // hold other segments.
  EXPECT_NE(std::find(listed.begin(), listed.end(), "NAMED"), listed.end()) << testing::PrintToString(listed);
  EXPECT_EQ(field, "NAMED");
  ASSERT_GT(handle, 0) << testing::PrintToString(recorder.Texts());
  EXPECT_EQ(kind, "LocalSegments/NAMED");
  std::int32_t length = -1;
  EXPECT_EQ(qx38655_segmentLength_Q(app.session, handle, &length), 0);
  EXPECT_EQ(length, 0) << "made anew, empty";
  EXPECT_EQ(qx38655_segmentClose(app.session, handle), 0);

  // The first run left the segment name in kind, and the title that Ask waits for is built from
  // it.
  kind = "10G";
  EXPECT_EQ(Ask(kind, [](winlite::HWND dialog) { Press(dialog, winlite::IDCANCEL); }), 0);
  EXPECT_EQ(kind, "");
  EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;
  // The server is shared, so the saved segment is removed by hand.
  qx38655_segmentDelete(app.session, "LocalSegments/NAMED");
}

}  // namespace
