// colourbar_test.cpp - the eye graph's colour bar driven through the graph's event context and its
// pick pass: the threshold marker shown, dragged and stored; stops dragged between their
// neighbours, edited by a click, their menu and readout line; a click on the bar adding a stop;
// the "Gradient" menu. Dialogs run modally here while another thread works in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "com/server.h"
#include "eyegraphwindow.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEditBERColorDlg.h"
#include "mfclite/colordialog.h"
#include "pages/modalrun.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/testdriver.h"

namespace {

using winlite::HWND;

class ColourBarTest : public EyeGraphWindowTest {
protected:
  void SetUp() override {
    EyeGraphWindowTest::SetUp();
    Settle();
  }
  void TearDown() override {
    mfclite::SetColorDialogHandler(nullptr);
    winlite::ClipCursor(nullptr);
    EyeGraphWindowTest::TearDown();
  }
  CqzEYEGradientEdit& Bar() { return Graph().GetGradientEdit(); }
  CqzEYEMeasModelAttributes& Attributes() { return eye_.model.GetAttributes(); }
  const NqzTools::CqzGLRect& BarRect() { return *Bar().GetBarViewport().GetRect(); }
  // The GL row (from the bottom) of an axis value (log10 of a BER) on the bar.
  int Row(double axis) {
    const double minimum = Bar().GetAxisMinimum();
    return BarRect().y + int(std::lround(BarRect().height * (axis - minimum) / (0.0 - minimum)));
  }
  // Dispatches a message at a window pixel (x across, row from the bottom).
  int Dispatch(std::int32_t message, std::uint32_t keys, int x, int row) {
    int handled = 0;
    const int y = kHeight - 1 - row;
    Graph().GetEventContext().Dispatch(message, keys, std::uint32_t(winlite::MAKELPARAM(x, y)), &handled);
    return handled;
  }
  // At the handle of the stop at a BER, on the bar's left edge (inside the bar at its ends).
  int AtStop(std::int32_t message, std::uint32_t keys, double ber) {
    const int row = Row(std::max(std::log10(ber), Bar().GetAxisMinimum()));
    return Dispatch(message, keys, BarRect().x, std::clamp(row, BarRect().y + 1, BarRect().y + BarRect().height - 2));
  }
  int Cursor() { return winlite::CursorShape(Graph().GetEventContext().GetCursor()); }
  // The text of an event's readout after a tooltip request at a pixel.
  std::string InformationAt(int x, int row) {
    Dispatch(NqzTools::kGLToolTipRequest, 0, x, row);
    return Graph().GetEventContext().GetText();
  }
  NqzTools::CqzDynamicPopupMenu& RequestMenu(int x, int row) {
    Dispatch(winlite::WM_CONTEXTMENU, 0, x, row);
    return Graph().GetEventContext().GetPopupMenu();
  }
  winlite::TestDriver driver_{window_.Backend()};
};

// The module the component's code is linked into (this test program).
const char kTestAnchor = 0;
winlite::HINSTANCE ThisModule() { return com::ModuleHandleOf(&kTestAnchor); }

const char* BarMenuText(NqzTools::IqzPopupMenuItem* item) {
  auto* state = dynamic_cast<NqzTools::CqzPopupMenuItemStateImpl*>(item);
  return state ? state->GetText() : "";
}

// The submenu whose title ends in " BER Color" (a stop's; the bar's own "Gradient" comes too).
NqzTools::CqzNestablePopupMenu* StopMenu(NqzTools::CqzDynamicPopupMenu& menu) {
  for (NqzTools::IqzPopupMenuItem* item : menu.Items()) {
    auto* nested = dynamic_cast<NqzTools::CqzNestablePopupMenu*>(item);
    const std::string title = nested ? nested->GetText() : "";
    if (title.size() > 10 && title.substr(title.size() - 10) == " BER Color") return nested;
  }
  return nullptr;
}

bool BarMenuEnabled(NqzTools::IqzPopupMenuItem* item) {
  return !(item->GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_GRAYED);
}

TEST_F(ColourBarTest, TheThresholdMarkerLiesAtTheThresholdAndShowsOnlyWhileJudged) {
  CqzEYEBERMarker& marker = Bar().GetBERMarker();
  EXPECT_TRUE(marker.Enabled());
  EXPECT_DOUBLE_EQ(marker.GetValue(), -6);
  // Red (the marker colour) across the bar at decade -6, edged in the background colour, the
  // bar's magenta shade just beside it.
  const int row = Row(-6);
  const std::uint32_t onLine = Pixel(BarRect().x + BarRect().width / 2, row);
  EXPECT_GT(int(onLine >> 16 & 0xFF), 200) << std::hex << onLine;
  EXPECT_LT(int(onLine >> 8 & 0xFF), 60) << std::hex << onLine;
  EXPECT_LT(int(onLine & 0xFF), 60) << std::hex << onLine;
  int edges = 0;
  for (int r = row - 3; r <= row + 3; ++r) edges += Pixel(BarRect().x + BarRect().width / 2, r) == 0xFFFFFFu;
  EXPECT_EQ(edges, 2);
  EXPECT_GT(int(Pixel(BarRect().x + BarRect().width / 2, row + 6) & 0xFF), 150);

  EXPECT_TRUE(window_.SavePng("irisgauge_eye_graph_marker.png"));

  Attributes().GetBERThreshold().SetValue(1e-9);
  EXPECT_DOUBLE_EQ(marker.GetValue(), -9);
  Attributes().GetCalcMeasParams().SetValue(false);
  EXPECT_FALSE(marker.Enabled());
  Attributes().GetCalcMeasParams().SetValue(true);
  EXPECT_TRUE(marker.Enabled());
  EXPECT_NE(InformationAt(BarRect().x + BarRect().width / 2, Row(-9)).find("BER Threshold = " + Bar().BERText(1e-9)),
            std::string::npos);
}

TEST_F(ColourBarTest, DraggingTheMarkerMovesItAndTheReleaseStoresTheThreshold) {
  CqzEYEBERMarker& marker = Bar().GetBERMarker();
  const int x = BarRect().x + BarRect().width / 2;
  Dispatch(winlite::WM_MOUSEMOVE, 0, x, Row(-6));
  EXPECT_EQ(Cursor(), winlite::IDC_SIZENS);
  // With shift held the press starts no drag.
  Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON | winlite::MK_SHIFT, x, Row(-6));
  winlite::RECT clip;
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, x, Row(-3));
  EXPECT_DOUBLE_EQ(marker.GetValue(), -6);
  Dispatch(winlite::WM_LBUTTONUP, 0, x, Row(-3));

  Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, x, Row(-6));
  ASSERT_TRUE(winlite::GetClipCursor(&clip));  // the bar on the screen
  const NqzTools::CqzWindowRect bar = Bar().GetBarViewport().GetClampedRect();
  const winlite::POINT origin = winlite::ClientToScreen(window_.Window().Handle(), {0, 0});
  EXPECT_EQ(clip.left, origin.x + bar.left);
  EXPECT_EQ(clip.top, origin.y + bar.top);
  EXPECT_EQ(clip.right, origin.x + bar.right);
  EXPECT_EQ(clip.bottom, origin.y + bar.bottom);
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, x, Row(-3));
  EXPECT_NEAR(marker.GetValue(), -3, 0.1);
  EXPECT_DOUBLE_EQ(Attributes().GetBERThreshold().Value(), 1e-6);  // moving stores nothing
  Dispatch(winlite::WM_LBUTTONUP, 0, x, Row(-3));
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  EXPECT_NEAR(std::log10(Attributes().GetBERThreshold().Value()), -3, 0.1);
  EXPECT_DOUBLE_EQ(marker.GetValue(), std::log10(Attributes().GetBERThreshold().Value()));
  // Idle again: a move with the button no longer drags.
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, x, Row(-8));
  EXPECT_NEAR(marker.GetValue(), -3, 0.1);
}

TEST_F(ColourBarTest, AStopDragsOnlyBetweenItsNeighboursAndAPlainClickEditsIt) {
  // Over a stop that moves: this module's cursor 215, the sizing arrow.
  ASSERT_EQ(AtStop(winlite::WM_MOUSEMOVE, 0, 0.01), 1);
  EXPECT_EQ(Graph().GetEventContext().GetCursor(), winlite::LoadCursor(ThisModule(), 215));
  EXPECT_EQ(Cursor(), winlite::IDC_SIZENS);
  AtStop(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, 0.01);
  winlite::RECT clip;
  ASSERT_TRUE(winlite::GetClipCursor(&clip));  // one pixel wide, between the rows of 0.1 and 0.001
  EXPECT_EQ(clip.right - clip.left, 1);
  const winlite::POINT origin = winlite::ClientToScreen(window_.Window().Handle(), {0, 0});
  EXPECT_NEAR(clip.top - origin.y, kHeight - Row(-1) + 1, 2);
  EXPECT_NEAR(clip.bottom - origin.y, kHeight - Row(-3) - 1, 2);
  // Less than a hundredth of the bar: not moved.
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, BarRect().x, Row(-2) + 1);
  EXPECT_FALSE(Bar().GetStop(4)->IsMoved());
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, BarRect().x, Row(-2.5));
  CqzEYEColorEditor* moved = Bar().GetStop(4);
  ASSERT_TRUE(moved->IsMoved());
  EXPECT_NEAR(std::log10(moved->GetBER()), -2.5, 0.1);
  EXPECT_EQ(moved->GetPackedColor(), 0x00FF00u);
  // Beyond the neighbour at 0.001 the stop stays.
  const double before = moved->GetBER();
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, BarRect().x, Row(-3.5));
  EXPECT_DOUBLE_EQ(moved->GetBER(), before);
  // The release after a drag opens no dialog and frees the pointer.
  Dispatch(winlite::WM_LBUTTONUP, 0, BarRect().x, Row(-3.5));
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  EXPECT_EQ(Bar().GetLevels(), (std::vector<double>{0, 0.00001, 0.0001, 0.001, before, 0.1, 0.5, 1}));

  // A click without moving: "Edit BER Color..." with the stop's BER; a new BER replaces the stop.
  AtStop(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, before);
  bool freeAtOpening = false;
  RunModal(driver_, "Edit BER Color...", [&] { return AtStop(winlite::WM_LBUTTONUP, 0, before); }, [&](HWND shown) {
    driver_.OnGui([&] { freeAtOpening = !winlite::GetClipCursor(&clip); });
    EXPECT_NEAR(std::stod(driver_.Text(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit))) / before, 1, 1e-4);
    driver_.Click(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit));
    driver_.OnGui([&] { winlite::SetWindowText(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit), "0.02"); });
    driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
  });
  EXPECT_TRUE(freeAtOpening);
  EXPECT_EQ(Bar().GetLevels(), (std::vector<double>{0, 0.00001, 0.0001, 0.001, 0.02, 0.1, 0.5, 1}));
  EXPECT_EQ(Bar().GetStop(4)->GetPackedColor(), 0x00FF00u);
}

TEST_F(ColourBarTest, TheStopsAtZeroAndOneKeepTheirBERAndOnlyTheirColourChanges) {
  // No drag for the stop at 1.
  // Over it this module's cursor 210, the hand.
  AtStop(winlite::WM_MOUSEMOVE, 0, 1);
  EXPECT_EQ(Graph().GetEventContext().GetCursor(), winlite::LoadCursor(ThisModule(), 210));
  EXPECT_EQ(Cursor(), winlite::IDC_HAND);
  AtStop(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, 1);
  winlite::RECT clip;
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  Dispatch(winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, BarRect().x, Row(-0.5));
  EXPECT_EQ(Bar().GetLevels().back(), 1);

  // Its menu beside the bar's: "<BER> BER Color" with "Delete" greyed.
  NqzTools::CqzDynamicPopupMenu& menu = RequestMenu(BarRect().x, Row(0) - 2);
  ASSERT_EQ(menu.Items().size(), 2u);
  EXPECT_EQ(menu.Items()[0], &Bar().GetMenu());
  NqzTools::CqzNestablePopupMenu* stopMenu = StopMenu(menu);
  ASSERT_NE(stopMenu, nullptr);
  EXPECT_EQ(std::string(stopMenu->GetText()), Bar().BERText(1) + " BER Color");
  ASSERT_EQ(stopMenu->Items().size(), 2u);
  EXPECT_STREQ(BarMenuText(stopMenu->Items()[0]), "Edit...");
  EXPECT_STREQ(BarMenuText(stopMenu->Items()[1]), "Delete");
  EXPECT_FALSE(BarMenuEnabled(stopMenu->Items()[1]));
  stopMenu->Items()[1]->OnCommand(stopMenu->Items()[1]->GetId());
  EXPECT_EQ(Bar().GetLevels().size(), 8u);

  // The release after the press edits: the BER field is disabled, the colour is taken.
  mfclite::SetColorDialogHandler([](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    EXPECT_EQ(request.initial, 0xFFFFFFu);
    chosen = 0x123456;
    return true;
  });
  bool berEnabled = true;
  RunModal(driver_, "Edit BER Color...", [&] { return AtStop(winlite::WM_LBUTTONUP, 0, 1); }, [&](HWND shown) {
    driver_.OnGui([&] { berEnabled = winlite::IsWindowEnabled(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit)); });
    driver_.Click(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kColorButton));
    driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
  });
  EXPECT_FALSE(berEnabled);
  EXPECT_EQ(Bar().GetLevels().back(), 1);
  EXPECT_EQ(Bar().GetStops().back().colour, 0x123456u);
}

TEST_F(ColourBarTest, AStopsReadoutLineAndMenuDeleteRemoveIt) {
  const std::string line = InformationAt(BarRect().x, Row(std::log10(0.5)));
  EXPECT_NE(line.find("BER = " + Bar().BERText(0.5) + ", Color = #FF0000"), std::string::npos) << line;

  NqzTools::CqzNestablePopupMenu* stopMenu = StopMenu(RequestMenu(BarRect().x, Row(-2)));
  ASSERT_NE(stopMenu, nullptr);
  EXPECT_EQ(std::string(stopMenu->GetText()), Bar().BERText(0.01) + " BER Color");
  EXPECT_TRUE(BarMenuEnabled(stopMenu->Items()[1]));
  stopMenu->Items()[1]->OnCommand(stopMenu->Items()[1]->GetId());
  EXPECT_EQ(Bar().GetLevels(), (std::vector<double>{0, 0.00001, 0.0001, 0.001, 0.1, 0.5, 1}));
  // The next event's pick pass finds no stop there any more; only the bar's own menu answers.
  NqzTools::CqzDynamicPopupMenu& after = RequestMenu(BarRect().x, Row(-2));
  ASSERT_EQ(after.Items().size(), 1u);
  EXPECT_EQ(after.Items()[0], &Bar().GetMenu());
}

TEST_F(ColourBarTest, AClickOnTheBarAddsAStopThroughTheAddDialog) {
  const int x = BarRect().x + BarRect().width * 3 / 4;
  // Cancel adds nothing.
  RunModal(driver_, "Add BER Color...", [&] { return Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, x, Row(-7.5)); },
           [&](HWND shown) { driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL)); });
  EXPECT_EQ(Bar().GetLevels().size(), 8u);
  EXPECT_NEAR(std::log10(Bar().GetClickBER()), -7.5, 0.1);

  // An entry that is no number: OK keeps the dialog open with the value shown again.
  bool openAfterOk = false;
  std::string shownAgain;
  RunModal(driver_, "Add BER Color...", [&] { return Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, x, Row(-7.5)); },
           [&](HWND shown) {
             const HWND edit = winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit);
             const std::string before = driver_.Text(edit);
             driver_.OnGui([&] { winlite::SetWindowText(edit, "no number"); });
             driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
             driver_.OnGui([&] { openAfterOk = winlite::IsWindow(shown) && !winlite::DialogEnded(shown); });
             shownAgain = driver_.Text(edit) == before ? "restored" : driver_.Text(edit);
             driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
           });
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(shownAgain, "restored");
  EXPECT_EQ(Bar().GetLevels().size(), 8u);

  std::string shownBer;
  RunModal(driver_, "Add BER Color...", [&] { return Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, x, Row(-7.5)); },
           [&](HWND shown) {
             shownBer = driver_.Text(winlite::GetDlgItem(shown, CqzEditBERColorDlg::kBEREdit));
             driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
           });
  const std::vector<CqzEYEGradientEdit::Stop> stops = Bar().GetStops();
  ASSERT_EQ(stops.size(), 9u);
  EXPECT_NEAR(std::log10(stops[1].ber), -7.5, 0.1);
  EXPECT_DOUBLE_EQ(std::stod(shownBer), stops[1].ber);
  // The colour the map had there (between black at 0 and magenta at 1e-5).
  EXPECT_EQ(stops[1].colour, Bar().GetColorAt(stops[1].ber).ToColorRef());
}

TEST_F(ColourBarTest, TheGradientMenuAppliesPresetsAndTogglesDynamicUpdates) {
  NqzTools::CqzDynamicPopupMenu& menu = RequestMenu(BarRect().x + BarRect().width / 2, Row(-6.5));
  ASSERT_EQ(menu.Items().size(), 1u);
  ASSERT_EQ(menu.Items()[0], &Bar().GetMenu());
  EXPECT_STREQ(Bar().GetMenu().GetText(), "Gradient");
  const std::vector<std::string> expected = {"Add Color...", "Update Plots Dynamically", "", "Rainbow", "Yellow-Blue",
                                             "Green-Blue", "Red-Green", "Black-White", "White-Black"};
  const std::vector<NqzTools::IqzPopupMenuItem*>& items = Bar().GetMenu().Items();
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t k = 0; k < items.size(); ++k) EXPECT_EQ(BarMenuText(items[k]), expected[k]) << k;
  EXPECT_FALSE(items[1]->GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_CHECKED);
  items[1]->OnCommand(items[1]->GetId());
  EXPECT_TRUE(Bar().UpdatePlotsDynamically());
  RequestMenu(BarRect().x + BarRect().width / 2, Row(-6.5));
  EXPECT_TRUE(Bar().GetMenu().Items()[1]->GetItemInfo(winlite::MIIM_STATE)->fState & winlite::MFS_CHECKED);
  items[4]->OnCommand(items[4]->GetId());
  EXPECT_EQ(Bar().GetStops().back().colour, 0x00FFFFu);  // yellow at 1
  EXPECT_EQ(Bar().GetLevels().size(), 3u);
}

}  // namespace
