// mouseout_test.cpp - the mouse-out notice: a widget and the panels that hold it hear when the
// pointer leaves them, once, and a widget destroyed meanwhile hears nothing
#include <string>

#include "wgtfixture.h"

namespace {

class OutRecorder : public NDPanel {
public:
  explicit OutRecorder(std::string* log) : mLog(log) {}
  void NfyMouseOut() override { *mLog += std::string(GetName()) + " "; }

private:
  std::string* mLog;
};

class MouseOut : public WgtTest {
protected:
  void MoveTo(int x, int y) {
    Inject(display::InputEvent::Kind::MouseMove, win->GetId(), x, y);
    NDEvent::ProcessPending();
  }
  std::string log;
};

TEST_F(MouseOut, LeavingAWidgetAndItsPanelTellsEachOnce) {
  auto* outer = Place(new OutRecorder(&log), "Outer", 10, 10, 200, 100);
  auto* inner = new OutRecorder(&log);
  inner->SetName("Inner");
  const NDRect16 box{{10, 10}, {50, 30}};
  inner->SetBox(&box);
  outer->AddWgtAtIndex(inner, 0);
  Place(new OutRecorder(&log), "Other", 250, 10, 100, 100);
  Show();
  MoveTo(30, 30);  // over Inner
  MoveTo(32, 31);
  EXPECT_EQ(log, "");
  MoveTo(150, 80);  // Outer only
  EXPECT_EQ(log, "Inner ");
  MoveTo(300, 50);  // Other
  EXPECT_EQ(log, "Inner Outer ");
  MoveTo(390, 290);  // the window's background
  EXPECT_EQ(log, "Inner Outer Other ");
}

TEST_F(MouseOut, ADestroyedWidgetIsForgotten) {
  auto* gone = Place(new OutRecorder(&log), "Gone", 10, 10, 100, 100);
  Show();
  MoveTo(30, 30);
  delete gone;
  MoveTo(300, 200);
  EXPECT_EQ(log, "");
}

}  // namespace
