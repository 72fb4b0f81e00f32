// trackrepeat_test.cpp - a track-down with a delay record gives the resting mouse's location
// again, first after the delay and then at the interval, only outside the widget when asked,
// at most as often as the record allows; without a record nothing repeats
#include "kitfixture.h"
#include "oikit/ndtrackdelay.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

using TrackRepeat = KitTest;

struct RepeatTracker : NDWgt {
  void NfyMouseClick(NDEventRec*) override {
    MouseHandled();
    if (releaseAfterMs >= 0) NDEvent::StartCBackAlarm(release, releaseData, releaseAfterMs);
    NDEvent::TrackDownBegin(this);
    NDPoint16 loc;
    while (NDEvent::TrackDown(&loc)) {
      // Set at every step, as a grid's drag does: the schedule already running is kept.
      if (delay) NDSetTrackDelay(*delay);
      steps.push_back({loc.x, NDEvent::Now()});
    }
    NDEvent::TrackDownEnd();
  }
  const NDTrackDelay* delay = nullptr;
  long releaseAfterMs = -1;
  NDAlarmProc release = nullptr;
  void* releaseData = nullptr;
  std::vector<std::pair<int, long long>> steps;  // x and time of each location given
};

TEST_F(TrackRepeat, TheRestingLocationRepeatsAfterTheDelayAtTheIntervalWithinTheLimits) {
  const NDTrackDelay scroll{400, 100, 1, 1000};
  const NDTrackDelay everywhere{400, 100, 0, 1000};
  const NDTrackDelay twice{400, 100, 1, 2};
  const struct Case {
    const char* what;
    const NDTrackDelay* delay;
    int restX;  // the tracker spans x 0 to 99
    long releaseAfterMs;
    std::vector<std::pair<int, long long>> steps;
  } cases[] = {
      {"no record", nullptr, 150, 650, {{150, 0}}},
      {"outside", &scroll, 150, 650, {{150, 0}, {150, 400}, {150, 500}, {150, 600}}},
      {"inside, outside only", &scroll, 50, 650, {{50, 0}}},
      {"inside, everywhere", &everywhere, 50, 450, {{50, 0}, {50, 400}}},
      // Nothing releases: the repetitions end at the limit and the track-down with them.
      {"limit", &twice, 150, -1, {{150, 0}, {150, 400}, {150, 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NDWin win;
    const NDRect16 winBox{{0, 0}, {300, 200}};
    const NDRect16 trackerBox{{0, 0}, {100, 200}};
    win.SetBox(&winBox);
    auto* tracker = new RepeatTracker;
    tracker->SetBox(&trackerBox);
    tracker->delay = c.delay;
    tracker->releaseAfterMs = c.releaseAfterMs;
    tracker->releaseData = &backend;
    tracker->release = [](void* data) {
      auto* headless = static_cast<display::HeadlessBackend*>(data);
      display::InputEvent up;
      up.kind = display::InputEvent::Kind::MouseUp;
      up.surface = headless->NewestSurface();
      up.at = {150, 50};
      up.button = 1;
      headless->Queue().Inject(up);
    };
    win.AddWgtAtIndex(tracker, 0);
    win.Show();
    const long long start = NDEvent::Now();
    Inject(display::InputEvent::Kind::MouseDown, win.GetId(), 60, 50);
    Inject(display::InputEvent::Kind::MouseMove, win.GetId(), c.restX, 50);
    NDEvent::ProcessPending();
    std::vector<std::pair<int, long long>> steps;
    for (const auto& [x, at] : tracker->steps) steps.push_back({x, at - start});
    EXPECT_EQ(c.steps, steps);
    NDEvent::StopCBackAlarm(nullptr);
  }
}

}  // namespace
