// sjgraph_test.cpp - the spectrum graph of a spectrum that the firmware server program measured on
// its demonstration system: the control's run copied to the clipboard, pasted into a model of
// this process, and its graph rendered off screen and saved as PNG
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "sjrunfixture.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlitefixture.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

constexpr int kWidth = 600, kHeight = 400, kGraphId = 201;

TEST_F(SpecJitRunTest, TheGraphOfASpectrumMeasuredOnTheDemonstrationSystem) {
  const SHORT port = CreateMeasurement();
  ASSERT_GT(port, 0);
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  LONG count = 0;
  ASSERT_EQ(control_->GetPowerDataPointCount(port, 1, &count), S_OK) << LastError();
  ASSERT_GT(count, 1);
  double top = 0, topPower = 0;
  ASSERT_EQ(control_->GetTopFreqPowerValue(port, 1, 0, &top, &topPower), S_OK);
  ASSERT_EQ(control_->CopyToClipboard(VARIANT_TRUE), S_OK) << LastError();

  display::HeadlessBackend backend;
  winlite::Startup(backend);
  CqzSPECJITMeasModel::SetGraphFactory(&CqzSPECJITDrawGraphFactory::Instance());
  {
    CqzSPECJITMeasModel model;
    model.Initalize();
    ASSERT_EQ(model.PasteData(), S_OK);
    ASSERT_EQ(model.GetCopiedData().size(), 1u);
    model.GetAttributes().GetDisplayPowerUnits().SetValue(PowerDB);
    const winlite::HWND dialog =
        NqzTools::wintest::CreateDialogWithItem("SpecJitDemoDialog", "Button", "Graph", kGraphId, kWidth, kHeight);
    auto window = std::make_unique<CqzGLDrawWindow>();
    ASSERT_TRUE(window->SubclassDlgItem(kGraphId, dialog));
    window->SetModel(&model);
    winlite::DibTarget target(kWidth, kHeight);
    NqzTools::graphtest::PaintGraphWindow(*window, target.Context(), kWidth, kHeight);
    auto& graph = *dynamic_cast<CqzSPECJITDrawGraph*>(window->GetBaseImpl()->GetGraph());

    // The copied terminal's trace; the status line counts its points.
    ASSERT_EQ(graph.GetPlots().size(), 1u);
    EXPECT_FALSE(graph.GetPlots().front().Vertices().empty());
    EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: " + std::to_string(count) + " Points");
    // The dominant frequency (the cable's 1 MHz sine) lies within the log axis.
    const NqzTools::CqzGLAxisRange& x = graph.GetDataRanges().GetAxis(0);
    EXPECT_LE(x.minimum.value, std::log10(top));
    EXPECT_GE(x.maximum.value, std::log10(top));
    const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
    int coloured = 0;
    for (int y = plot.y + 2; y < plot.y + plot.height - 2; y += 2)
      for (int px = plot.x + 2; px < plot.x + plot.width - 2; px += 2)
        coloured += target.Pixel(px, kHeight - 1 - y) != 0xFFFFFFu;
    EXPECT_GT(coloured, 50);

    display::Image image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = 0; y < kHeight; ++y)
      for (int px = 0; px < kWidth; ++px) image.argb.push_back(0xFF000000u | target.Pixel(px, y));
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(display::WritePng(image, directory + "/wobblegauge_spectrum_demo.png"));
    window->Finalize();
    window.reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    model.Finalize();
  }
  CqzSPECJITMeasModel::SetGraphFactory(nullptr);
  winlite::Shutdown();
}

}  // namespace
