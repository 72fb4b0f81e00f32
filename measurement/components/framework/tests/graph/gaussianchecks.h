// gaussianchecks.h - checks of a terminal plots graph's Gaussian marker that the components whose
// graphs show one share: the readout's captions, a placed marker's way through the graph's stream
// and the refusal of a stream with a foreign tag
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "memorystream.h"
#include "qzframework/persist/qzPersistItem.h"

// The readout table while it shows the Gaussian marker: its name, "Value" over the value column,
// Mu, Sigma and Kappa as the rows' names; the position column's head and first cell blank.
template <class Graph>
void ExpectGaussianReadoutCaptions(Graph& graph, const std::string& positionHead, const std::string& positionCell) {
  EXPECT_EQ(graph.GetReadoutLabel("Markers")->GetText(), "Gaussian Marker");
  EXPECT_EQ(graph.GetReadoutLabel(positionHead)->GetText(), "");
  EXPECT_EQ(graph.GetReadoutLabel("BER")->GetText(), "Value");
  EXPECT_EQ(graph.GetReadoutLabel("Upper Right:")->GetText(), "Mu:");
  EXPECT_EQ(graph.GetReadoutLabel("Lower Left:")->GetText(), "Sigma:");
  EXPECT_EQ(graph.GetReadoutLabel("Delta:")->GetText(), "Kappa:");
  EXPECT_EQ(graph.GetReadoutLabel(positionCell)->GetText(), "");
}

// The placed marker, its peak dragged to the point, saved with the graph, reset and loaded again, is
// placed again and, once painted, has the same parameters. save and load take the graph's stream
// and answer its status. Returns the saved bytes.
template <class Graph, class Save, class Load, class Paint>
std::vector<std::uint8_t> ExpectAStoredGaussianComesBack(Graph& graph, double peakX, double peakY, Save save, Load load,
                                                         Paint paint) {
  auto& gaussian = graph.GetGaussianMarker();
  EXPECT_TRUE(gaussian.IsPlaced());
  if (!gaussian.IsPlaced()) return {};
  gaussian.DragPeakTo(peakX, peakY);
  const double mu = gaussian.GetMu(), sigma = gaussian.GetSigma(), kappa = gaussian.GetKappa();
  MemoryStream stream;
  EXPECT_EQ(save(stream.Get()), S_OK);
  graph.ResetMarkers();
  EXPECT_FALSE(gaussian.IsPlaced());
  stream.Rewind();
  EXPECT_EQ(load(stream.Get()), S_OK);
  EXPECT_TRUE(gaussian.IsPlaced());
  paint();
  EXPECT_DOUBLE_EQ(gaussian.GetMu(), mu);
  EXPECT_DOUBLE_EQ(gaussian.GetSigma(), sigma);
  EXPECT_DOUBLE_EQ(gaussian.GetKappa(), kappa);
  return stream.Bytes();
}

// A letter changed in either of the two places the stored bytes carry the marker's class tag makes
// load refuse them as corrupt; load reads a stream of the changed bytes and answers the graph's
// status.
template <class Load>
void ExpectForeignMarkerTagRefused(const std::vector<std::uint8_t>& bytes, const std::string& tag, Load load) {
  for (bool second : {false, true}) {
    std::vector<std::uint8_t> changed = bytes;
    auto at = std::search(changed.begin(), changed.end(), tag.begin(), tag.end());
    ASSERT_NE(at, changed.end());
    if (second) at = std::search(at + 1, changed.end(), tag.begin(), tag.end());
    ASSERT_NE(at, changed.end());
    at[6] = 'X';
    MemoryStream corrupt;
    corrupt.Set(changed);
    EXPECT_EQ(load(corrupt.Get()), CqzPersistItem::kDocfileCorrupt) << second;
  }
}
