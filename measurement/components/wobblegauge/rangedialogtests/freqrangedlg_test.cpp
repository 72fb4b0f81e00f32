// freqrangedlg_test.cpp - the frequency range dialog run modally on the headless window layer
// and driven by clicks and typing: the pair that follows the edited one, the radio groups, the
// refusals on OK, the explained entries, Cancel's restore and the range written to the model
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "winlitefixture.h"
#include "wobblegauge/qzFreqRangeDlg.h"
#include "wobblegauge/qzSPECJITEnums.h"
#include "wobblegauge/qzSPECJITFreqRange.h"

namespace {

using Dlg = CqzFreqRangeDlg;
using winlite::HWND;
// This is the formatter's kind for frequencies, not a factor of a thousand: the numbers passed
// along with it are in Hz.
constexpr auto kHz = CqzSPECJITDataFormatter::Frequency;
// Differs from both IDOK and IDCANCEL, so a dialog that had to be ended by Run fails the check on
// its answer.
constexpr std::intptr_t kLeftOpen = -2;

// A range's data as the dialog is made with it.
struct Range {
  // The tests fill this by position, so the order of the fields matters: mid, bandwidth, minimum,
  // maximum, type, power, and then the optional precision.
  double mid, bandwidth, minimum, maximum;
  std::int32_t type, power;
  double precision = 0.01;
};

// Two threads work in each test: the test's own thread runs the dialog, and a second one plays the
// user. What they share goes through OnGui or, for the recorded boxes, through mutex_.
class FreqRangeDlgTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Each box is recorded and answered with OK at once, so no test has to close one. The previous
    // handler is kept for TearDown.
    previous_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& box) {
      std::lock_guard<std::mutex> lock(mutex_);
      boxes_.push_back(box.caption + ": " + box.text);
      return winlite::IDOK;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be replaced before the fixture goes away.
    winlite::SetMessageBoxHandler(previous_);
    WindowTest::TearDown();
  }

  static Dlg Make(const Range& r) {
    return Dlg(nullptr, CqzSPECJITDataFormatter(r.mid, kHz), CqzSPECJITDataFormatter(r.bandwidth, kHz),
               CqzSPECJITDataFormatter(r.minimum, kHz), CqzSPECJITDataFormatter(r.maximum, kHz), r.type, r.power,
               r.precision);
  }
  // Runs the dialog modally here while the steps drive it from another thread; the steps end
  // it (OK or Cancel) themselves.
  std::intptr_t Run(Dlg& dialog, const std::function<void(HWND)>& steps) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const HWND shown = driver_.WaitForWindow("Frequency Range Definition");
      if (shown != nullptr) steps(shown);
      // Steps that left it open end it here, so that the test fails instead of hanging.
      driver_.OnGui([&] {
        // The check leaves alone a dialog that the steps have already ended, so its real answer is
        // not overwritten by kLeftOpen.
        if (winlite::IsWindow(shown) && !winlite::DialogEnded(shown)) winlite::EndDialog(shown, kLeftOpen);
      });
      done = true;
    });
    const std::intptr_t answer = dialog.DoModal();
    // The user thread may still need this thread for its OnGui calls after the dialog has closed.
    // Joining straight away could leave each waiting for the other, so work is served until done
    // is set.
    driver_.ServeUntil([&] { return done.load(); });
    user.join();
    return answer;
  }
  HWND Item(HWND dialog, int id) { return winlite::GetDlgItem(dialog, id); }
  std::string Text(HWND dialog, int id) { return driver_.Text(Item(dialog, id)); }
  // The user clicks into the field, selects its text and types over it.
  void Retype(HWND dialog, int id, const std::string& text) {
    // The click also moves the focus, so an entry pending in another field is checked before this
    // one is typed.
    driver_.Click(Item(dialog, id));
    // The range 0 to -1 selects the whole text, which makes the typing replace it instead of
    // adding to it.
    driver_.OnGui([&] { winlite::SendMessage(Item(dialog, id), winlite::EM_SETSEL, 0, -1); });
    driver_.Type(Item(dialog, id), text);
  }
  bool Checked(HWND dialog, int id) {
    bool checked = false;
    // The state is read on the window's thread. The lambda writes to a local by reference, so this
    // relies on OnGui returning after it has run.
    driver_.OnGui([&] {
      checked = winlite::SendMessage(Item(dialog, id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
    });
    return checked;
  }
  bool Enabled(HWND dialog, int id) {
    bool enabled = false;
    driver_.OnGui([&] { enabled = winlite::IsWindowEnabled(Item(dialog, id)); });
    return enabled;
  }
  std::vector<std::string> Boxes() {
    // Hands out a copy made under the lock, because the handler can add a box while the steps are
    // reading.
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
  }
  void ClearBoxes() {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.clear();
  }
  // Waits until count boxes were shown.
  bool BoxesShown(std::size_t count) {
    // Waiting for at least count lets a surplus box through, and the comparison of the full list
    // afterwards catches it.
    return driver_.WaitUntil([&] { return Boxes().size() >= count; });
  }

  winlite::TestDriver driver_{backend_};

 private:
  std::mutex mutex_;
  std::vector<std::string> boxes_;
  winlite::MessageBoxHandler previous_;
};

TEST_F(FreqRangeDlgTest, OpensWithTheEdgesOfMidAndBandwidthAndTheRadioAloneRecomputesNothing) {
  // The edges are passed as 0, so the 900 KHz and 1.1 MHz expected below can come only from the
  // recompute at opening: 1e6 minus and plus 1e5.
  Dlg dialog = Make({1e6, 2e5, 0, 0, FRT_MidBandwidth, FRP_PeakPower, 0.5});
  std::vector<std::string> opened, afterRadio;
  // Each flag starts as the opposite of what is expected, so steps that did not run cannot pass.
  bool midEnabled = false, minEnabled = true, minEnabledAfter = false, midEnabledAfter = true;
  bool checks[4] = {};
  const std::intptr_t answer = Run(dialog, [&](HWND shown) {
    for (int id : {Dlg::kMidEdit, Dlg::kBandwidthEdit, Dlg::kMinEdit, Dlg::kMaxEdit}) opened.push_back(Text(shown, id));
    checks[0] = Checked(shown, Dlg::kMidBandwidthRadio);
    checks[1] = Checked(shown, Dlg::kMinMaxRadio);
    checks[2] = Checked(shown, Dlg::kPeakPowerRadio);
    checks[3] = Checked(shown, Dlg::kTotalPowerRadio);
    midEnabled = Enabled(shown, Dlg::kMidEdit);
    minEnabled = Enabled(shown, Dlg::kMinEdit);
    driver_.Click(Item(shown, Dlg::kMinMaxRadio));
    for (int id : {Dlg::kMidEdit, Dlg::kBandwidthEdit, Dlg::kMinEdit, Dlg::kMaxEdit})
      afterRadio.push_back(Text(shown, id));
    // After the switch the other edit of each pair is read, Max here and Bandwidth next, so that
    // both halves of a pair are covered between the two readings.
    minEnabledAfter = Enabled(shown, Dlg::kMaxEdit);
    midEnabledAfter = Enabled(shown, Dlg::kBandwidthEdit);
    driver_.Click(Item(shown, winlite::IDOK));
  });
  EXPECT_EQ(answer, winlite::IDOK);
  EXPECT_EQ(opened, (std::vector<std::string>{"1 MHz", "200 KHz", "900 KHz", "1.1 MHz"}));
  EXPECT_EQ(afterRadio, opened);
  EXPECT_TRUE(checks[0] && !checks[1] && checks[2] && !checks[3]);
  EXPECT_TRUE(midEnabled);
  EXPECT_FALSE(minEnabled);
  EXPECT_TRUE(minEnabledAfter);
  EXPECT_FALSE(midEnabledAfter);
  EXPECT_EQ(dialog.RangeType(), FRT_MinMax);
  EXPECT_EQ(dialog.PowerType(), FRP_PeakPower);
  // The click on the radio is enough to count as a change, although all four texts stayed the
  // same.
  EXPECT_TRUE(dialog.Changed());
  // The caller passed 0 for this edge. OK stores what the edits hold, including the pair that was
  // computed.
  EXPECT_DOUBLE_EQ(dialog.Minimum().GetValue(), 9e5);
  EXPECT_DOUBLE_EQ(dialog.Maximum().GetValue(), 1.1e6);
  EXPECT_EQ(dialog.Minimum().GetKind(), kHz);
  EXPECT_DOUBLE_EQ(dialog.FrequencyPrecision(), 0.5);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(FreqRangeDlgTest, AnEditedEdgeMovesMidAndBandwidthAndTheRangeGoesIntoTheModel) {
  CqzSPECJITFreqRangeAttributes ranges;
  ranges.Reset();
  ranges.SetRangeMinMax(2, 1000.0, 3000.0);
  double minimum = 0, maximum = 0, mid = 0, bandwidth = 0;
  ranges.GetRangeMinMax(2, minimum, maximum);
  ranges.GetRangeMidBandwidth(2, mid, bandwidth);
  Dlg dialog = Make({mid, bandwidth, minimum, maximum, ranges.GetRangeType(2), ranges.GetRangePowerType(2)});
  std::string maxText, midText, bandwidthText;
  const std::intptr_t answer = Run(dialog, [&](HWND shown) {
    // Typed without a blank, to show that the accepted entry is written again in the edit's own
    // form.
    Retype(shown, Dlg::kMaxEdit, "5kHz");
    // Leaving the field takes the entry.
    driver_.Click(Item(shown, Dlg::kMinEdit));
    maxText = Text(shown, Dlg::kMaxEdit);
    midText = Text(shown, Dlg::kMidEdit);
    bandwidthText = Text(shown, Dlg::kBandwidthEdit);
    driver_.Click(Item(shown, Dlg::kPeakPowerRadio));
    driver_.Click(Item(shown, winlite::IDOK));
  });
  // The rest reads the values stored by OK, so there is no point in going on after another answer.
  ASSERT_EQ(answer, winlite::IDOK);
  // The typed field keeps the small k of the entry, while the computed fields below come from the
  // formatter, which writes KHz.
  EXPECT_EQ(maxText, "5 kHz");
  // From the edges 1000 and 5000: 1000 + 4000 / 2 = 3000, with a bandwidth of 4000.
  EXPECT_EQ(midText, "3 KHz");
  EXPECT_EQ(bandwidthText, "4 KHz");
  ASSERT_TRUE(dialog.Changed());
  // Written back as the View page writes a range of its type.
  ranges.SetRangeType(2, dialog.RangeType());
  ranges.SetRangePowerType(2, dialog.PowerType());
  ranges.SetRangeMinMax(2, dialog.Minimum().GetValue(), dialog.Maximum().GetValue());
  // The old mid and bandwidth are overwritten with what the model works out from the new edges, so
  // model and dialog are compared on the same range.
  ranges.GetRangeMidBandwidth(2, mid, bandwidth);
  EXPECT_DOUBLE_EQ(mid, 3000.0);
  EXPECT_DOUBLE_EQ(bandwidth, 4000.0);
  EXPECT_DOUBLE_EQ(dialog.Mid().GetValue(), 3000.0);
  EXPECT_EQ(ranges.GetRangePowerType(2), FRP_PeakPower);
  EXPECT_EQ(ranges.GetRangeType(2), FRT_MinMax);
}

// The cases rely on what opening does to the other pair. Edges 2000 and 1000 leave mid and
// bandwidth at 0, which pass, so the edges are reported. Bandwidth -1 leaves the edges at 0. Type
// 7 recomputes nothing, so -250 survives until OK. Mid -2000 with bandwidth 1000 gives the edges
// -2500 and -1500, but mid comes first in the chain.
TEST_F(FreqRangeDlgTest, OkRefusesInvalidValuesWithTheFirstFailedCheck) {
  struct Case {
    Range range;
    const char* box;
  } cases[] = {
      {{0, 0, 2000, 1000, FRT_MinMax, FRP_TotalPower},
       "Frequency Range Definition: The Max Frequency Value 1E+03 Is Not Greater Than The Min Frequency Value 2E+03"},
      {{1e6, -1, 0, 0, FRT_MidBandwidth, FRP_TotalPower},
       "Frequency Range Definition: The Bandwidth Value -1 Is Invalid"},
      // The inactive pair is checked too.
      {{1e6, 0, 1000, -250, 7, FRP_TotalPower}, "Frequency Range Definition: The Max Frequency Value -250 Is Invalid"},
      {{-2e3, 1e3, 0, 0, FRT_MidBandwidth, FRP_TotalPower}, "Frequency Range Definition: The Mid Frequency Value -2E+03 Is Invalid"},
      // A value that is not a number fails as a negative one.
      {{std::nan(""), 0, 0, 0, 7, FRP_TotalPower}, "Frequency Range Definition: The Mid Frequency Value NAN Is Invalid"},
  };
  for (const Case& c : cases) {
    Dlg dialog = Make(c.range);
    bool stayedOpen = false;
    std::vector<std::string> shown;
    const std::intptr_t answer = Run(dialog, [&](HWND window) {
      driver_.Click(Item(window, winlite::IDOK));
      BoxesShown(1);
      shown = Boxes();
      driver_.OnGui([&] { stayedOpen = winlite::IsWindowVisible(window); });
      // The refused OK left the dialog open, so the steps have to end it by Cancel.
      driver_.Click(Item(window, winlite::IDCANCEL));
    });
    EXPECT_EQ(shown, std::vector<std::string>{c.box}) << c.box;
    EXPECT_TRUE(stayedOpen) << c.box;
    EXPECT_EQ(answer, winlite::IDCANCEL);
    // The list lasts for the whole test. Without clearing it, BoxesShown(1) would return at once
    // in the next case and the old text would be compared.
    ClearBoxes();
  }
}

// The edit accepts -5 as a number, and the sign is judged on OK. Leaving the field under the min
// and max type gives mid -5 + 3005 / 2 = 1497.5 and bandwidth 3005, both valid. The radio then
// recomputes nothing, so -5 stays in the disabled Min edit and is the first value to fail.
TEST_F(FreqRangeDlgTest, ANegativeMinimumTypedBeforeSwitchingToMidAndBandwidthIsReportedOnOk) {
  Dlg dialog = Make({0, 0, 1000, 3000, FRT_MinMax, FRP_TotalPower});
  std::vector<std::string> shown;
  Run(dialog, [&](HWND window) {
    Retype(window, Dlg::kMinEdit, "-5");
    driver_.Click(Item(window, Dlg::kMidBandwidthRadio));
    driver_.Click(Item(window, winlite::IDOK));
    BoxesShown(1);
    shown = Boxes();
    driver_.Click(Item(window, winlite::IDCANCEL));
  });
  EXPECT_EQ(shown, std::vector<std::string>{"Frequency Range Definition: The Min Frequency Value -5 Is Invalid"});
}

// The recompute accepts a maximum equal to the minimum and gives mid 5000 + 0 / 2 and bandwidth 0,
// which is not negative.
TEST_F(FreqRangeDlgTest, EqualEdgesPassWithBandwidthZero) {
  Dlg dialog = Make({0, 0, 5000, 5000, FRT_MinMax, FRP_TotalPower});
  const std::intptr_t answer = Run(dialog, [&](HWND window) { driver_.Click(Item(window, winlite::IDOK)); });
  EXPECT_EQ(answer, winlite::IDOK);
  EXPECT_DOUBLE_EQ(dialog.Bandwidth().GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(dialog.Mid().GetValue(), 5000.0);
  // Filling in mid and bandwidth at opening does not count as a change by the user.
  EXPECT_FALSE(dialog.Changed());
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(FreqRangeDlgTest, CancelRestoresTheRangeAsOpened) {
  Dlg dialog = Make({1e6, 2e5, 0, 0, FRT_MidBandwidth, FRP_PeakPower, 0.25});
  const std::intptr_t answer = Run(dialog, [&](HWND window) {
    Retype(window, Dlg::kMidEdit, "2MHz");
    driver_.Click(Item(window, Dlg::kMinMaxRadio));
    driver_.Click(Item(window, Dlg::kTotalPowerRadio));
    // Max can be typed into because the radio clicked above has enabled its pair. The entry is
    // still pending when Cancel is clicked.
    Retype(window, Dlg::kMaxEdit, "7 MHz");
    driver_.Click(Item(window, winlite::IDCANCEL));
  });
  EXPECT_EQ(answer, winlite::IDCANCEL);
  // Several steps above set the flag. It is false again because Cancel restores it with the rest
  // of the data.
  EXPECT_FALSE(dialog.Changed());
  EXPECT_EQ(dialog.RangeType(), FRT_MidBandwidth);
  EXPECT_EQ(dialog.PowerType(), FRP_PeakPower);
  EXPECT_DOUBLE_EQ(dialog.FrequencyPrecision(), 0.25);
  EXPECT_DOUBLE_EQ(dialog.Mid().GetValue(), 1e6);
  EXPECT_DOUBLE_EQ(dialog.Bandwidth().GetValue(), 2e5);
  // Back to the 0 that was passed in, not the 900 KHz that the dialog showed on opening.
  EXPECT_DOUBLE_EQ(dialog.Minimum().GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(dialog.Maximum().GetValue(), 0.0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// One entry for each kind of refusal: no number at all, an unknown unit, and a known unit behind a
// letter that is not a multiplier.
TEST_F(FreqRangeDlgTest, AnEntryTheEditCannotTakeIsExplainedAndKeepsTheFocus) {
  struct Case {
    const char* entry;
    const char* box;
  } cases[] = {
      {"-", "Engineering Edit Error: - is an invalid value"},
      {"5 zH", "Engineering Edit Error: 5 zH contains improper units.\nValid units are: Hz,hz"},
      {"5 HHz", "Engineering Edit Error: Invalid multiplier detected in 5 HHz\nValid multipliers are: TGMKk"},
  };
  for (const Case& c : cases) {
    Dlg dialog = Make({1e6, 2e5, 0, 0, FRT_MidBandwidth, FRP_TotalPower});
    std::vector<std::string> shown;
    bool focused = false;
    std::string minimum;
    const std::intptr_t answer = Run(dialog, [&](HWND window) {
      Retype(window, Dlg::kMidEdit, c.entry);
      // Moving to another field is what makes the edit ask for its entry to be checked.
      driver_.Click(Item(window, Dlg::kBandwidthEdit));
      BoxesShown(1);
      shown = Boxes();
      // The click went to Bandwidth, so focus in Mid shows that the refused field took it back.
      driver_.OnGui([&] { focused = winlite::GetFocus() == Item(window, Dlg::kMidEdit); });
      minimum = Text(window, Dlg::kMinEdit);
      // Leaving by Cancel checks nothing.
      driver_.Click(Item(window, winlite::IDCANCEL));
    });
    EXPECT_EQ(shown, std::vector<std::string>{c.box}) << c.entry;
    EXPECT_TRUE(focused) << c.entry;
    // A refused entry does not reach the recompute, so the edge still belongs to the opening mid
    // of 1 MHz.
    EXPECT_EQ(minimum, "900 KHz") << c.entry;
    EXPECT_EQ(answer, winlite::IDCANCEL) << c.entry;
    // Counted again after Cancel: shown was copied before that click and could not reveal a second
    // box.
    EXPECT_EQ(Boxes().size(), 1u) << c.entry;
    ClearBoxes();
  }
}

TEST_F(FreqRangeDlgTest, NoEntryIsCheckedWhileEscapeIsHeld) {
  Dlg dialog = Make({1e6, 2e5, 0, 0, FRT_MidBandwidth, FRP_TotalPower});
  std::vector<std::string> whileHeld;
  Run(dialog, [&](HWND window) {
    Retype(window, Dlg::kMidEdit, "-");
    // Set on the window's thread, where IsCancelling asks for the key state while it answers the
    // edit.
    driver_.OnGui([] { winlite::SetKeyHeld(winlite::VK_ESCAPE, true); });
    driver_.Click(Item(window, Dlg::kBandwidthEdit));
    // Read without waiting, since no box is expected and BoxesShown would have nothing to wait
    // for.
    whileHeld = Boxes();
    driver_.OnGui([] { winlite::SetKeyHeld(winlite::VK_ESCAPE, false); });
    // The same entry checked later is explained.
    driver_.Click(Item(window, Dlg::kMidEdit));
    // Mid still holds the refused entry. With Escape released, leaving the field asks for the
    // check again and this time the entry is explained.
    driver_.Click(Item(window, Dlg::kBandwidthEdit));
    BoxesShown(1);
    driver_.Click(Item(window, winlite::IDCANCEL));
  });
  EXPECT_EQ(whileHeld, std::vector<std::string>{});
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Engineering Edit Error: - is an invalid value"});
}

TEST_F(FreqRangeDlgTest, OkWithAnEntryTheEditCannotTakeKeepsTheDialogOpen) {
  Dlg dialog = Make({0, 0, 1000, 3000, FRT_MinMax, FRP_TotalPower});
  bool stayedOpen = false;
  std::string maximum;
  const std::intptr_t answer = Run(dialog, [&](HWND window) {
    Retype(window, Dlg::kMaxEdit, "-");
    // Enter clicks OK without leaving the field.
    driver_.Key(window, display::key_code::kReturn);
    driver_.OnGui([&] { stayedOpen = winlite::IsWindowVisible(window); });
    maximum = Text(window, Dlg::kMaxEdit);
    driver_.Click(Item(window, winlite::IDCANCEL));
  });
  EXPECT_TRUE(stayedOpen);
  // The last accepted value is back in the field in place of the "-".
  EXPECT_EQ(maximum, "3 KHz");
  EXPECT_EQ(answer, winlite::IDCANCEL);
}

}  // namespace
