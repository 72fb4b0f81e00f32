// desktopfixture.cpp - clicks, menus, text fields and screenshot pixels of a gaugedesk session,
// and a bit error ratio measurement made by the menu
#include "desktopfixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display_qt/qtbackend.h"

namespace {

// Places in the windows of a bit error ratio measurement, in client coordinates.
constexpr int kTypeComboX = 227, kTypeComboY = 73;  // the New Measurement sheet's Type
constexpr int kFirstListRowY = 12;                  // Eye Opening in the Type list
constexpr int kSecondListRowY = 30;                 // Bit Error Rate
// More than the longest text a field of the road holds.
constexpr int kFieldErasures = 80;

}  // namespace

int CountPixels(const display::Image& shot, const XSession::Box& box, bool (*counts)(int r, int g, int b)) {
  int count = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, shot.height); ++y)
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, shot.width); ++x) {
      const std::uint32_t p = shot.At(x, y);
      if (counts(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF))) ++count;
    }
  return count;
}

int ColouredPixels(const display::Image& shot, const XSession::Box& box) {
  return CountPixels(shot, box, [](int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 150; });
}

int DarkPixels(const display::Image& shot, const XSession::Box& box) {
  return CountPixels(shot, box, [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; });
}

std::vector<bool> DarkPattern(const display::Image& shot, const XSession::Box& box) {
  std::vector<bool> pattern;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      const std::uint32_t p = shot.At(x, y);
      pattern.push_back(((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128);
    }
  return pattern;
}

bool White(int r, int g, int b) { return r == 255 && g == 255 && b == 255; }

bool Highlight(int r, int g, int b) { return r == 10 && g == 36 && b == 106; }

void GaugedeskDesktop::SetUp() {
  if (!session_.Ready()) GTEST_SKIP() << session_.Why();
  ASSERT_TRUE(session_.Started()) << session_.Output();
  main_ = session_.MainWindow();
  ASSERT_NE(main_, 0u) << session_.Output();
}

void GaugedeskDesktop::ClickIn(unsigned long window, int x, int y) const {
  const XSession::Box box = session_.X().Geometry(window);
  session_.X().ClickAt(box.x + x, box.y + y);
}

void GaugedeskDesktop::DragAlongRow(unsigned long window, int fromX, int toX, int y) const {
  const XSession::Box from = In(window, fromX, y, 1, 1), to = In(window, toX, y, 1, 1);
  session_.X().Run({"xdotool", "mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", "1",
                    "mousemove", std::to_string((from.x + to.x) / 2), std::to_string(to.y), "mousemove",
                    std::to_string(to.x), std::to_string(to.y), "mouseup", "1"});
}

bool GaugedeskDesktop::EdgeAtRight(const display::Image& shot, const XSession::Box& box) {
  for (int x = box.x + box.w - 6; x < box.x + box.w; ++x)
    if (DarkPixels(shot, {x, box.y, 1, box.h}) == box.h) return true;
  return false;
}

std::vector<bool> GaugedeskDesktop::SettledOtherThan(const std::string& name, display::Image& shot,
                                                     const XSession::Box& box, const std::vector<bool>& before) const {
  std::vector<bool> last;
  const bool settled = WaitUntil(
      [&] {
        if (!ShotOf(name, shot)) return false;
        std::vector<bool> now = DarkPattern(shot, box);
        const bool same = now != before && now == last;
        last = std::move(now);
        return same;
      },
      10);
  return settled ? last : std::vector<bool>();
}

unsigned long GaugedeskDesktop::WaitForPopup() const {
  std::vector<unsigned long> popups;
  WaitUntil([&] { return !(popups = session_.Popups()).empty(); }, 20);
  if (popups.empty()) return 0;
  // A menu or a list is the program's own popup, never a window the manager took on.
  const std::vector<unsigned long> managed = session_.X().ManagedWindows();
  EXPECT_EQ(std::find(managed.begin(), managed.end(), popups.back()), managed.end()) << "a managed popup";
  return popups.back();
}

bool GaugedeskDesktop::ChooseMenuItem(int titleX, int itemY) const {
  ClickIn(main_, titleX, kFileTitleY);
  const unsigned long menu = WaitForPopup();
  if (menu == 0) return false;
  const XSession::Box items = session_.X().Geometry(menu);
  session_.X().ClickAt(items.x + 40, items.y + itemY);
  return WaitUntil([&] { return session_.Popups().empty(); }, 20);
}

void GaugedeskDesktop::EnterText(const std::string& text) const {
  session_.X().Keys("End");
  for (int k = 0; k < kFieldErasures; ++k) session_.X().Keys("BackSpace");
  session_.X().Type(text);
  session_.X().Keys("Return");
}

bool GaugedeskDesktop::ShotOf(const std::string& name, display::Image& shot) const {
  const std::string path = session_.Shot(name);
  return !path.empty() && display::ReadPng(path, shot);
}

unsigned long GaugedeskDesktop::NewMeasurement(int rowY, const std::string& typeName) {
  if (!ChooseMenuItem(kMeasurementTitleX, kFirstItemY)) return 0;
  const unsigned long sheet = session_.WaitForWindow("Measurement");
  if (sheet == 0) return 0;
  ClickIn(sheet, kTypeComboX, kTypeComboY);
  const unsigned long list = WaitForPopup();
  if (list == 0) return 0;
  const XSession::Box rows = session_.X().Geometry(list);
  session_.X().ClickAt(rows.x + 20, rows.y + rowY);
  WaitUntil([&] { return session_.Popups().empty(); }, 20);
  session_.X().Keys("Return");
  // The property sheet is titled as the new measurement, named after its type.
  return session_.WaitForWindow(typeName);
}

unsigned long GaugedeskDesktop::NewEyeMeasurement() {
  if (!ChooseMenuItem(kMeasurementTitleX, kFirstItemY) || session_.WaitForWindow("Measurement") == 0) return 0;
  session_.X().Keys("Return");
  return session_.WaitForWindow("Eye Opening");
}

bool GaugedeskDesktop::SheetClosesBy(unsigned long sheet, const char* key) {
  const std::string title = session_.X().Title(sheet);
  session_.X().Keys(key);
  return WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20);
}

bool GaugedeskDesktop::NewMeasurementOfDefaultType() {
  const unsigned long sheet = NewEyeMeasurement();
  return sheet != 0 && SheetClosesBy(sheet, "Escape");
}

unsigned long GaugedeskBerRoad::NewBerMeasurement() { return NewMeasurement(kSecondListRowY, "Bit Error Rate"); }

unsigned long GaugedeskBerRoad::NewEyeMeasurementAfterAnother() { return NewMeasurement(kFirstListRowY, "Eye Opening"); }

bool GaugedeskBerRoad::ConfirmedSheetCloses(unsigned long sheet) { return SheetClosesBy(sheet, "Return"); }

bool GaugedeskDesktop::OpenWorkspaceEnabled() {
  ClickIn(main_, kFileTitleX, kFileTitleY);
  const unsigned long menu = WaitForPopup();
  display::Image shot;
  const bool read = menu != 0 && ShotOf("BerFileMenu", shot);
  const XSession::Box box = session_.X().Geometry(menu);
  const int dark = read ? DarkPixels(shot, {box.x + 15, box.y + kSecondItemY - 8, 90, 16}) : 0;
  session_.X().Keys("Escape");
  WaitUntil([&] { return session_.Popups().empty(); }, 20);
  return dark > 20;
}

bool GaugedeskDesktop::RunsToItsEnd() {
  // The measurement windows' area: right of the workspace pane, between toolbar and status bar.
  const XSession::Box frame = session_.X().Geometry(main_);
  const XSession::Box area{frame.x + 190, frame.y + 70, frame.w - 200, frame.h - 110};
  const auto pixels = [&](const std::string& name) {
    display::Image shot;
    std::vector<std::uint32_t> inside;
    if (!ShotOf(name, shot)) return inside;
    for (int y = std::max(0, area.y); y < std::min(shot.height, area.y + area.h); ++y)
      for (int x = std::max(0, area.x); x < std::min(shot.width, area.x + area.w); ++x) inside.push_back(shot.At(x, y));
    return inside;
  };
  // The area once two looks in a row agree: a sheet just closed or a menu just dismissed leaves
  // its pixels there until the frame has painted over them, which is no new result.
  const auto settled = [&](const std::string& name) {
    std::vector<std::uint32_t> last, now = pixels(name);
    WaitUntil([&] {
      last = std::move(now);
      now = pixels(name);
      return !now.empty() && now == last;
    }, 10);
    return now;
  };
  // The pointer rests on the workspace pane's empty lower part, so that no tip over the toolbar
  // falls into the area.
  const auto rest = [&] {
    session_.X().Run({"xdotool", "mousemove", std::to_string(frame.x + 60), std::to_string(frame.y + frame.h - 40)});
  };
  rest();
  const std::vector<std::uint32_t> before = settled("BeforeRun");
  ClickIn(main_, kRunButtonX, kToolBarY);
  rest();
  // A run too short to be seen greying the commands shows as changed results; the commands are
  // then looked at once more, since the results of a run begin to show while it still runs.
  bool running = false;
  bool changed = false;
  return WaitUntil(
      [&] {
        if (!OpenWorkspaceEnabled()) {
          running = true;
          return false;
        }
        if (running || changed) return true;
        changed = settled("AfterRun") != before;
        return false;
      },
      120);
}

int GaugedeskBerRoad::PortMark(unsigned long sheet, const std::string& shotName) const {
  display::Image shot;
  if (!ShotOf(shotName, shot)) return -1;
  const XSession::Box client = session_.X().Geometry(sheet);
  return DarkPixels(shot, {client.x + 18, client.y + kFirstPortRowY - 14, 20, 26});
}
