// messagebox_test.cpp - gaugedesk's message boxes on the desktop show their standard icon
#include <string>

#include "desktopfixture.h"

namespace {

// File > Close Workspace with a new measurement asks whether to save it: the box shows the
// warning's yellow triangle left of its text, not a letter standing for it.
TEST_F(GaugedeskDesktop, TheSaveQuestionShowsTheWarningIcon) {
  ASSERT_TRUE(NewMeasurementOfDefaultType()) << session_.Output();
  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kCloseWorkspaceY));
  const unsigned long question = session_.WaitForWindow("gaugedesk", 20);
  ASSERT_NE(question, 0u) << session_.Output();
  const XSession::Box box = session_.X().Geometry(question);
  const auto yellow = [](int r, int g, int b) { return r > 230 && g > 180 && g < 230 && b < 40; };
  display::Image shot;
  int triangle = 0;
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("SaveQuestionIcon", shot) && (triangle = CountPixels(shot, {box.x, box.y, 60, 60}, yellow)) > 200; }, 10))
      << triangle;
  session_.X().Keys("Escape");  // Cancel: the workspace stays
}

}  // namespace
