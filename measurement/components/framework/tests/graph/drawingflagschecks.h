// drawingflagschecks.h - a component graph's drawing flags (rendering speed, plots updated while
// running) saved after the graph's record and loaded back, for the graphs that keep them
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "memorystream.h"

// Each flag in turn saved off with the other on, both turned over after the save: the load gives
// back the saved flags. Returns the bytes saved with the rendering speed off.
template <class Graph>
std::vector<std::uint8_t> ExpectTheDrawingFlagsLoadBackAsSaved(Graph& graph) {
  std::vector<std::uint8_t> speedOff;
  auto& information = graph.GetPlotInformation();
  for (const bool preferSpeed : {false, true}) {
    information.PreferRenderingSpeed() = preferSpeed;
    information.UpdatePlotsWhileRunning() = !preferSpeed;
    MemoryStream stream;
    EXPECT_EQ(graph.PersistSave(stream.Get()), S_OK);
    information.PreferRenderingSpeed() = !preferSpeed;
    information.UpdatePlotsWhileRunning() = preferSpeed;
    stream.Rewind();
    EXPECT_EQ(graph.PersistLoad(stream.Get()), S_OK);
    EXPECT_EQ(information.PreferRenderingSpeed(), preferSpeed);
    EXPECT_EQ(information.UpdatePlotsWhileRunning(), !preferSpeed);
    if (!preferSpeed) speedOff = stream.Bytes();
  }
  return speedOff;
}
