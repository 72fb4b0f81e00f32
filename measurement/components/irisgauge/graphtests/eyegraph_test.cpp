// eyegraph_test.cpp - the eye graph made by the eye model's factory in a graph window and
// rendered off screen: the colour bar beside the plot, the status line, the views, the readout
// texts that follow the units and the view, its persisted settings; a frame saved as PNG
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>
#include <memory>
#include <string>

#include "display/headless.h"
#include "winlitefixture.h"
#include "eyemodelfixture.h"
#include "gl/wgl.h"
#include "graph/drawwindowfixture.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "eyegraphwindow.h"
#include "irisgauge/qzEYEEnums.h"
#include "memstream.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "qzframework/persist/qzPersistItem.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace {

using EyeGraphTest = EyeGraphWindowTest;

TEST_F(EyeGraphTest, TheColourBarRightOfThePlotShowsRainbowInOrderAndTheStatusLineCounts) {
  CqzEYEDrawGraph& graph = Settle();
  ASSERT_EQ(graph.GetPlots().size(), 1u);
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: 441 Points");
  EXPECT_EQ(graph.GetRightTitle().GetText(), "All Errors");
  const bool relative = eye_.model.GetAttributes().IsRelativeDelay();
  EXPECT_EQ(graph.GetModeCaption().GetText(), relative ? "Relative" : "Absolute");
  eye_.model.GetAttributes().SetRelativeDelay(!relative);
  EXPECT_EQ(graph.GetModeCaption().GetText(), relative ? "Absolute" : "Relative");
  eye_.model.GetAttributes().SetRelativeDelay(relative);

  const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
  const NqzTools::CqzGLRect bar = *graph.GetGradientEdit().GetBarViewport().GetRect();
  EXPECT_GT(bar.x, plot.Right());
  EXPECT_GT(bar.width, 4);
  // The axis runs from one decade below the lowest BER (1e-12 at the eye centre) up to 1.
  EXPECT_DOUBLE_EQ(graph.GetGradientEdit().GetAxisMinimum(), -13);
  const struct {
    double decade;
    std::uint32_t colour;
  } stops[] = {{-0.301, 0xFF0000}, {-1, 0xFFFF00}, {-2, 0x00FF00}, {-3, 0x00FFFF}, {-4, 0x0000FF}, {-5, 0xFF00FF}};
  for (const auto& stop : stops) {
    const int y = bar.y + int(bar.height * (13 + stop.decade) / 13);
    const std::uint32_t got = Pixel(bar.x + bar.width / 2, y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int(got >> shift & 0xFF), int(stop.colour >> shift & 0xFF), 40) << stop.decade << std::hex << " " << got;
  }
  // The BER axis is labelled beside the bar.
  EXPECT_FALSE(graph.GetGradientEdit().Labels().empty());
  // Contour lines inside the plot.
  EXPECT_GT(Coloured(plot), 20);

  EXPECT_TRUE(window_.SavePng("irisgauge_eye_graph.png"));
}

TEST_F(EyeGraphTest, ThePseudoColourViewFillsAndTheEqualBERViewHidesTheBar) {
  Settle();
  SetView(PseudoColorPlot);
  CqzEYEDrawGraph& graph = Settle();
  const NqzTools::CqzGLRect plot = *graph.GetPlotViewport().GetRect();
  const NqzTools::CqzGLRect bar = *graph.GetGradientEdit().GetBarViewport().GetRect();
  // The points' area of the plot is filled.
  const int filled = Coloured(plot);
  EXPECT_GT(filled, 1000);

  SetView(EqualBERatThreshold);
  Settle();
  EXPECT_FALSE(graph.GetGradientEdit().IsColorMapShown());
  EXPECT_EQ(Pixel(bar.x + bar.width / 2, bar.y + bar.height / 2), 0xFFFFFFu);
  EXPECT_LT(Coloured(plot), filled / 4);
}

TEST_F(EyeGraphTest, ReadoutsFollowTheUnitsAndTheViewAndNoCornerBERReadsNA) {
  CqzEYEDrawGraph& graph = Settle();
  // While the markers are hidden the cells keep their texts; dBm heads the column "Power".
  EXPECT_EQ(graph.GetReadoutLabel("Threshold")->GetText(), "Voltage");
  eye_.model.GetAttributes().GetShowMarkers().SetValue(false);
  eye_.model.GetAttributes().GetThresholdUnits().SetValue(dBm);
  EXPECT_EQ(graph.GetReadoutLabel("Threshold")->GetText(), "Power");
  EXPECT_EQ(graph.GetReadoutLabel("min v")->GetText(), "min dBm");
  EXPECT_EQ(graph.GetReadoutLabel("max v")->GetText(), "max dBm");
  EXPECT_EQ(graph.GetReadoutLabel("del v")->GetText(), "del dBm");
  EXPECT_EQ(graph.GetPlotInformation().ThresholdDisplayUnits(), 4);
  eye_.model.GetAttributes().GetThresholdUnits().SetValue(Volts);

  // Shown markers fill the cells; a corner's BER is found where the eye was measured.
  eye_.model.GetAttributes().GetShowMarkers().SetValue(true);
  EXPECT_NE(graph.GetReadoutLabel("min t")->GetText(), "min t");
  EXPECT_NE(graph.GetReadoutLabel("del v")->GetText(), "del V");
  const bool lowerFound = graph.GetReadoutLabel("min b")->GetText() != "N/A";
  EXPECT_EQ(graph.GetMarkerPoints()[0].Enabled(), lowerFound);
  EXPECT_EQ(graph.GetMarkerText(nullptr, nullptr), "<Invalid>");

  SetView(EqualBERatThreshold);
  for (const char* cell : {"min b", "max b", "del b"}) EXPECT_EQ(graph.GetReadoutLabel(cell)->GetText(), "N/A") << cell;
  EXPECT_FALSE(graph.GetMarkerPoints()[0].Enabled());
  EXPECT_FALSE(graph.GetMarkerPoints()[1].Enabled());
}

TEST_F(EyeGraphTest, MarkerColoursAndOptimisationFlagsPersistAndAForeignTagIsRefused) {
  CqzEYEDrawGraph& graph = Settle();
  graph.GetLowerLeftColor().SetPacked(0x00123456u);
  graph.GetPlotInformation().RenderingSpeed() = false;
  graph.GetPlotInformation().UpdatePlotsWhileRunning() = false;
  graph.GetGradientEdit().ApplyWhiteBlack();
  MemStream stream;
  ASSERT_EQ(graph.PersistSave(stream), S_OK);

  graph.GetLowerLeftColor().SetPacked(0);
  graph.GetPlotInformation().RenderingSpeed() = true;
  graph.GetPlotInformation().UpdatePlotsWhileRunning() = true;
  graph.GetGradientEdit().ApplyRainbow();
  stream.Rewind();
  ASSERT_EQ(graph.PersistLoad(stream), S_OK);
  EXPECT_EQ(graph.GetLowerLeftColor().ToColorRef() & 0xFFFFFFu, 0x123456u);
  EXPECT_FALSE(graph.GetPlotInformation().RenderingSpeed());
  EXPECT_FALSE(graph.GetPlotInformation().UpdatePlotsWhileRunning());
  EXPECT_EQ(graph.GetGradientEdit().GetLevels().size(), 3u);

  // The colour map's tag is ".?AVCqzEYEGradi"; another class's record is refused.
  std::vector<std::uint8_t> bytes = stream.Bytes();
  const std::string tag = ".?AVCqzEYEGradi";
  auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  ASSERT_NE(at, bytes.end());
  at[4] = 'X';
  MemStream changed;
  changed.Append(bytes);
  changed.Rewind();
  EXPECT_EQ(graph.PersistLoad(changed), CqzPersistItem::kDocfileCorrupt);
}

// A stored colour map whose BER is not a number is a corrupt file; the map shown stays as it was,
// its levels in order.
TEST_F(EyeGraphTest, AStoredColourMapStopThatIsNotANumberIsRefusedAndTheMapStays) {
  CqzEYEDrawGraph& graph = Settle();
  graph.GetGradientEdit().ApplyWhiteBlack();
  MemStream stream;
  ASSERT_EQ(graph.PersistSave(stream), S_OK);
  graph.GetGradientEdit().ApplyRainbow();
  const std::vector<double> rainbow = graph.GetGradientEdit().GetLevels();

  // The middle stop's BER, one in a million, becomes a quiet NaN.
  std::vector<std::uint8_t> bytes = stream.Bytes();
  const double micro = 0.000001, notANumber = std::numeric_limits<double>::quiet_NaN();
  std::uint8_t pattern[sizeof micro], replacement[sizeof notANumber];
  std::memcpy(pattern, &micro, sizeof micro);
  std::memcpy(replacement, &notANumber, sizeof notANumber);
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(at, bytes.end());
  std::copy(std::begin(replacement), std::end(replacement), at);
  MemStream changed;
  changed.Append(bytes);
  changed.Rewind();
  EXPECT_TRUE(FAILED(graph.PersistLoad(changed)));
  EXPECT_EQ(graph.GetGradientEdit().GetLevels(), rainbow);
}

}  // namespace
