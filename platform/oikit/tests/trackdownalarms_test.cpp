// trackdownalarms_test.cpp - a due alarm fires during a track-down, but not during one without
// alarms: it waits until the button is released
#include "kitfixture.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

using TrackDownAlarms = KitTest;

int& AlarmsFired() {
  static int fired = 0;
  return fired;
}

struct AlarmTracker : NDWgt {
  explicit AlarmTracker(int (*step)(NDPoint16*)) : step_(step) {}
  void NfyMouseClick(NDEventRec*) override {
    MouseHandled();
    // Due at once, while the button is held.
    NDEvent::StartCBackAlarm([](void*) { ++AlarmsFired(); }, nullptr, 0);
    NDEvent::TrackDownBegin(this);
    NDPoint16 loc;
    while (step_(&loc)) firedWhileHeld.push_back(AlarmsFired());
    NDEvent::TrackDownEnd();
  }
  int (*step_)(NDPoint16*);
  std::vector<int> firedWhileHeld;
};

TEST_F(TrackDownAlarms, OnlyTheTrackDownWithAlarmsFiresThemWhileTheButtonIsHeld) {
  const struct {
    int (*step)(NDPoint16*);
    std::vector<int> firedWhileHeld;
  } cases[] = {{NDEvent::TrackDown, {1, 1}}, {NDEvent::TrackDownWithoutAlarms, {0, 0}}};
  for (const auto& c : cases) {
    AlarmsFired() = 0;
    // The tracker covers the whole window.
    const NDRect16 box{{0, 0}, {300, 200}};
    NDWin win;
    auto* tracker = new AlarmTracker(c.step);
    for (NDWgt* wgt : {static_cast<NDWgt*>(&win), static_cast<NDWgt*>(tracker)}) wgt->SetBox(&box);
    win.AddWgtAtIndex(tracker, 0);
    win.Show();
    Inject(display::InputEvent::Kind::MouseDown, win.GetId(), 60, 50);
    Inject(display::InputEvent::Kind::MouseMove, win.GetId(), 70, 50);
    Inject(display::InputEvent::Kind::MouseMove, win.GetId(), 80, 50);
    Inject(display::InputEvent::Kind::MouseUp, win.GetId(), 80, 50);
    NDEvent::ProcessPending();
    EXPECT_EQ(c.firedWhileHeld, tracker->firedWhileHeld);
    // Released: the alarm has fired either way.
    EXPECT_EQ(1, AlarmsFired());
  }
}

}  // namespace
