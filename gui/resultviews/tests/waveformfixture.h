// waveformfixture.h - a waveform display on a scripted source in a headless kit window
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "resultviews/waveformdisplay.h"
#include "scriptedsource.h"

// The area is 360 x 200 at the window's origin: a side panel of 160 and a tick strip of 20
// leave a data part of 200 x 180.
class WaveformTest : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("resultviews_tests", &backend);
    RES_LibInstall();
    win = new NDWin();
    const NDRect16 box{{0, 0}, {400, 300}};
    win->SetBox(&box);
    area = new WaveformSArea();
    area->SetName("SArea");
    const NDRect16 areaBox{{0, 0}, {360, 200}};
    area->SetBox(&areaBox);
    win->AddWgtAtIndex(area, 0);
  }
  void TearDown() override {
    wave.reset();
    delete win;
    RES_LibExit();
  }
  // Builds the display over the source and sizes its document as the first showing does.
  waveform_display& Build() {
    wave = std::make_unique<waveform_display>(area, &source);
    wave->set_sarea_size(true);
    wave->calc_view_limits();
    return *wave;
  }
  // The recorded operations of painting one part of the area.
  std::vector<display::RecordedOp> Paint(int part) {
    display::RecordingCanvas canvas;
    const NDRect16 box = area->GetPartBox(part);
    canvas.SetClip({box.ori.x, box.ori.y, box.ext.x, box.ext.y});
    wave->paint_part(canvas, part, box);
    return canvas.ops;
  }

  display::HeadlessBackend backend;
  NDWin* win = nullptr;
  WaveformSArea* area = nullptr;
  ScriptedSource source{100, 2.0, 0};
  std::unique_ptr<waveform_display> wave;
};

// Whether a line is a marker's or the trigger's: it spans the data part's height (widget y 20
// to 199).
inline bool MarkerLine(const display::RecordedOp& op) {
  return op.kind == display::RecordedOp::Kind::Line && op.box.x == op.box.w && op.box.y == 20 && op.box.h == 199;
}

// Lines of a recording as "x1,y1-x2,y2" texts, widget coordinates, without marker lines.
inline std::vector<std::string> Lines(const std::vector<display::RecordedOp>& ops) {
  std::vector<std::string> out;
  for (const auto& op : ops)
    if (op.kind == display::RecordedOp::Kind::Line && !MarkerLine(op))
      out.push_back(std::to_string(op.box.x) + "," + std::to_string(op.box.y) + "-" + std::to_string(op.box.w) + "," +
                    std::to_string(op.box.h));
  return out;
}
