// skewgraphfixture.h - the output timing graph made by the model's factory in a graph window, the
// colours of frames and records of a BER at a delay
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "graph/componentgraphwindow.h"
#include "graph/showncolour.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"

template <int kWidth = 600, int kHeight = 400>
using SkewGraphWindow = ComponentGraphWindow<CqzDUTMeasModel, CqzDUTDrawGraph, CqzDUTDrawGraphFactory, kWidth, kHeight>;

// A record of a BER at a delay, counted over a trillion bits.
inline _ViOutTimData BERAt(double delay, double ber) {
  const double bits = 1e12, errors = ber * bits;
  return {delay, bits, errors, errors / 2, errors / 2, 0, 0};
}
