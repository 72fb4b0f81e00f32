// olevgraphfixture.h - the output level graph made by the model's factory in a graph window, over a
// model with one port of a clean two-level terminal
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graph/componentgraphwindow.h"
#include "graph/showncolour.h"
#include "olevsweeps.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVMeasModel.h"

template <int kWidth = 600, int kHeight = 400>
using OlevGraphWindow = ComponentGraphWindow<CqzOLEVMeasModel, CqzOLEVDrawGraph, CqzOLEVDrawGraphFactory, kWidth, kHeight>;

// A model with one port of a clean two-level terminal (levels 0.1 V and 0.9 V).
class OlevGraphModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Initalize();
    port = model.GetDataMgr().AddPort("Port", 1);
    clean = model.GetDataMgr().AddTerminal(port, "Clean", 0, true);
    const std::vector<CqzOLEVDataPoint> sweep = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005);
    clean->DataAppend(sweep.data(), std::int32_t(sweep.size()));
    port->OnUpdateCalculations();
    clean->SetShow(true);
  }
  void TearDown() override { model.Finalize(); }
  CqzOLEVMeasModelAttributes& Attributes() { return model.GetAttributes(); }

  CqzOLEVMeasModel model;
  CqzOLEVDataPort* port = nullptr;
  CqzOLEVDataTerminal* clean = nullptr;
};

