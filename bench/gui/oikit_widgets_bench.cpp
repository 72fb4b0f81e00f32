// oikit_widgets_bench.cpp - the kit's widgets: a page of a long list box scrolled headless,
// and the gallery window painted through Qt's offscreen platform
#include <benchmark/benchmark.h>

#include <string>

#include "display/headless.h"
#include "display/keycodes.h"
#include "display_qt/qtbackend.h"
#include "oikit/ndevent.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "offscreenqt.h"

namespace {

// One page down in a 10,000-row list box of two columns, delivered as a key and redrawn.
void BM_ListBoxPageOf10000Rows(benchmark::State& state) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("oikit_widgets_bench", &backend);
  RES_LibInstall();
  {
    NDWin win;
    const NDRect16 box{{0, 0}, {400, 400}};
    win.SetBox(&box);
    auto* list = new NDLBox();
    const NDRect16 listBox{{0, 0}, {400, 400}};
    list->SetBox(&listBox);
    list->SetColumnWidths({250, 150});
    for (int i = 0; i < 10000; ++i) list->AppendRow({"row " + std::to_string(i), std::to_string(i * 7)});
    win.AddWgtAtIndex(list, 0);
    win.Show();
    list->SetFocus();
    NDEvent::ProcessPending();
    display::InputEvent page;
    page.kind = display::InputEvent::Kind::Key;
    page.surface = win.GetId();
    for (auto _ : state) {
      page.key = list->GetFocusRow() >= 9900 ? display::key_code::kHome : display::key_code::kPageDown;
      backend.Queue().Inject(page);
      NDEvent::ProcessPending();
      benchmark::DoNotOptimize(list->GetTopRow());
    }
  }
  RES_LibExit();
}
BENCHMARK(BM_ListBoxPageOf10000Rows)->Unit(benchmark::kMicrosecond);

// The gallery window (one widget of each kind) painted offscreen by Qt.
void BM_GalleryPaintOffscreen(benchmark::State& state) {
  display::QtBackend* backend = OffscreenQt(state);
  if (!backend) return;
  CORE_SetNDApp("oikit_widgets_bench", backend);
  RES_LibInstall();
  NDRLib::AddSearchDir(OIKIT_GALLERY_DIR);
  if (!NDRLib::LoadLibFile("gallery", "gallery.dat")) state.SkipWithError("gallery.dat not loaded");
  {
    NDWin win("gallery", "Gallery");
    win.Show();
    NDEvent::ProcessPending();
    for (auto _ : state) win.Redraw();
    win.Terminate();
  }
  RES_LibExit();
}
BENCHMARK(BM_GalleryPaintOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
