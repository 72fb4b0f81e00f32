// skewgraphfixture.h - the output timing graph made by the model's factory in a graph window, the
// colours of frames and records of a BER at a delay
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "graph/componentgraphwindow.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"

template <int kWidth = 600, int kHeight = 400>
using SkewGraphWindow = ComponentGraphWindow<CqzDUTMeasModel, CqzDUTDrawGraph, CqzDUTDrawGraphFactory, kWidth, kHeight>;

// The colour a COLORREF shows as in a frame (0x00RRGGBB).
inline std::uint32_t Shown(std::uint32_t colorref) {
  return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | (colorref >> 16 & 0xFF);
}

// A record of a BER at a delay, counted over a trillion bits.
inline _ViOutTimData BERAt(double delay, double ber) {
  const double bits = 1e12, errors = ber * bits;
  return {delay, bits, errors, errors / 2, errors / 2, 0, 0};
}
