// internalerrorwin_test.cpp - the internal-error window on the headless kit: continue ends it,
// abort asks first, details list the frame; without its resources the report goes to standard
// error
#include <gtest/gtest.h>

#include <string>

#include "display/headless.h"
#include "frontdesk/internalerror.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwinlist.h"
#include "vyrbuildtree.h"

namespace {

class InternalErrorWindow : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("frontdesk_tests", &backend_);
    RES_LibInstall();
    ASSERT_EQ(1, NDRLib::LoadLibFile("startdeck", VyrBuildTreePath("data/startdeck.dat").c_str())) << NDRLib::LastError();
    frame_.message = "a widget is missing";
    frame_.kind = 1;
    frame_.number = 4;
    frame_.module = "panelcore";
    frame_.file = "vyrds.cpp";
    frame_.line = 9;
  }
  void TearDown() override { RES_LibExit(); }

  display::HeadlessBackend backend_;
  NDErrFrame frame_;
  NDAlrtScript alerts_{[](const std::string& m) { ADD_FAILURE() << m; }};
};

// The newest error window, or null.
template <class Window>
Window* Open() {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* found = dynamic_cast<Window*>(win); found != nullptr && found->IsTerminated() == 0) return found;
  return nullptr;
}

int detailsLines = -1;
std::string detailsText;

TEST_F(InternalErrorWindow, AbortAnsweredNoStaysDetailsListTheFrameAndContinueReturns) {
  alerts_.Expect(NDAlrtRequest::Kind::Question, "", nd_answer::kNo);
  detailsLines = -1;
  // Once the window runs: abort (refused), the details (read and closed), then continue.
  NDEvent::StartCBackAlarm(
      [](void*) {
        InternalErrorErrorWin* win = Open<InternalErrorErrorWin>();
        ASSERT_NE(nullptr, win);
        win->HitPButAbort();
        NDEvent::StartCBackAlarm(
            [](void*) {
              InternalErrorErrorDetails* details = Open<InternalErrorErrorDetails>();
              ASSERT_NE(nullptr, details);
              auto* editor = dynamic_cast<NDMLTEd*>(details->GetNamedWgt("MTEdDetails"));
              detailsText = editor->GetText();
              detailsLines = editor->GetCaretLine() + editor->GetCaretColumn();
              details->HitPButClose();
              NDEvent::StartCBackAlarm([](void*) { Open<InternalErrorErrorWin>()->HitPButContinue(); }, nullptr, 10);
            },
            nullptr, 10);
        win->HitPButDetails();
      },
      nullptr, 10);
  InternalErrorErrorWin::Report(&frame_);
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(0, detailsLines);  // the insertion point back at the start
  EXPECT_EQ(InternalErrorErrorDetails::DetailsText(&frame_), detailsText);
  EXPECT_EQ(nullptr, Open<InternalErrorErrorWin>());
}

TEST(InternalErrorWithoutResources, TheReportGoesToStandardErrorInsteadOfTheWindow) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("frontdesk_tests", &backend);
  RES_LibInstall();
  testing::internal::CaptureStderr();
  const NDErrReportProc previous = NDEvent::SetErrReportProc(InternalErrorErrorWin::Report);
  NDEvent::ReportError(2, 3, "oikit", "startdeck.dat: cannot read the resource file");
  NDEvent::SetErrReportProc(previous);
  const std::string text = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, text.find("cannot read the resource file")) << text;
  EXPECT_NE(std::string::npos, text.find("Failure 3 in module oikit")) << text;
  RES_LibExit();
}

}  // namespace
