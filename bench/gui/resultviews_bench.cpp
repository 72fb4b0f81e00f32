// resultviews_bench.cpp - the waveform display: a full redraw of 32 one-bit rows over a million
// alternating samples, a quarter pixel each, across a data part 1920 pixels wide
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwin.h"
#include "resultviews/digdata.h"
#include "resultviews/waveformdisplay.h"

namespace {

// Measures how the waveform display copes with far more samples than pixels. AlternatingSource
// computes its samples on request, so no sample array is stored, and CountingCanvas tallies
// drawing calls instead of rendering them. The benchmark ties the two together through a
// waveform_display on a headless window and paints part 1 repeatedly. Besides the time it checks
// the number of canvas operations, which shows whether samples sharing a pixel are merged.
constexpr long kSamples = 1000000;
constexpr int kRows = 32;
constexpr int kViewWidth = 1920;

// One-bit signals that alternate 0 and 1 from sample 1 on.
class AlternatingSource : public dig_data_access {
public:
  AlternatingSource() : mSigs(kRows) {
    for (int i = 0; i < kRows; ++i) {
      mSigs[std::size_t(i)].id = short(i);
      mSigs[std::size_t(i)].name[0] = char('a' + i % 26);
    }
    // The base class gets a pointer into mSigs, so the vector must not be resized afterwards.
    sig_info = mSigs.data();
    num_sig = kRows;
  }
  int get_data_info(long& trigger, double& period, long& count, ConditionList&) override {
    trigger = 0;
    period = 1.0;
    count = kSamples;
    return 0;
  }
  // The bus form reports no samples, as all the signals here are one bit wide and are read through
  // the overload below.
  int get_data(short, long, long& count, dig_bus_t*, ConditionList&) override {
    count = 0;
    return 0;
  }
  int get_data(short, long first, long& count, unsigned char* out, ConditionList&) override {
    // Samples are numbered from 1 to kSamples inclusive, hence the + 1: a request for 5 from
    // 999999 is cut to 2.
    if (first + count - 1 > kSamples) count = kSamples - first + 1;
    for (long i = 0; i < count; ++i) out[i] = (first + i) % 2 ? '0' : '1';
    return 0;
  }

private:
  std::vector<dig_sig_t> mSigs;
};

// Counts what it is asked to draw.
class CountingCanvas : public display::Canvas {
public:
  long ops = 0;

protected:
  void DoLine(display::Point, display::Point) override { ++ops; }
  void DoFrameRect(const display::Rect&) override { ++ops; }
  void DoFillRect(const display::Rect&) override { ++ops; }
  void DoFillPolygon(const std::vector<display::Point>&) override { ++ops; }
  void DoText(const display::Rect&, std::string_view, int, const std::vector<display::TextLine>&) override { ++ops; }
  void DoImage(const display::Rect&, const display::Image&) override { ++ops; }
  // Clipping and invalidating draw nothing and stay out of the count.
  void DoClip(const display::Rect*) override {}
  void DoInvalidate(const display::Rect&, bool) override {}
};

void BM_RedrawOfAlternatingRows(benchmark::State& state) {
  display::HeadlessBackend backend;
  CORE_SetNDApp("resultviews_bench", &backend);
  RES_LibInstall();
  auto* win = new NDWin();
  const NDRect16 box{{0, 0}, {2100, 1400}};
  win->SetBox(&box);
  auto* area = new WaveformSArea();
  const NDRect16 areaBox{{0, 0}, {std::int16_t(kViewWidth + 160), 1340}};
  area->SetBox(&areaBox);
  win->AddWgtAtIndex(area, 0);
  AlternatingSource source;
  {
    waveform_display display(area, &source);
    display.set_row_height(dig_row_small);
    display.set_samples_per_div(200);  // 0.25 pixels per sample
    display.set_sarea_size(true);
    // Starts the view mid-record. At 0.25 pixels per sample, 1920 pixels span 7680 samples, so the
    // view ends near 507680, far from the end of the data.
    display.ValidateLeftLimitText("500000");
    const NDRect16 part = area->GetPartBox(1);
    long ops = 0;
    for (auto _ : state) {
      // A new canvas each time makes ops the count of one redraw, not a running total.
      CountingCanvas canvas;
      display.paint_part(canvas, 1, part);
      ops = canvas.ops;
    }
    state.counters["ops_per_row"] = double(ops) / kRows;
    // The limit is 2 * 1920 = 3840 operations a row. One operation for each of the 7680 visible
    // samples would exceed it.
    if (ops > 2L * kViewWidth * kRows) state.SkipWithError("more than two canvas operations per pixel and row");
  }
  // The display, which was given the area and the source, has gone with its scope; the window must
  // go before the kit's resources do.
  delete win;
  RES_LibExit();
}
BENCHMARK(BM_RedrawOfAlternatingRows)->Unit(benchmark::kMillisecond);

}  // namespace
