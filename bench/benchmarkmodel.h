// benchmarkmodel.h - the instrument model of the model benchmarks, on an offline system
#pragma once

#include <string>

#include "registry/scopedregistryroot.h"
#include "rigmodel/vyrinstrument.h"

// An instrument object connected to a model on one offline system DEMO of one clock group,
// described in a temporary directory that also holds the settings database. One per program.
class BenchmarkModel {
public:
  static BenchmarkModel& Shared();

  BenchmarkModel();
  ~BenchmarkModel();
  BenchmarkModel(const BenchmarkModel&) = delete;
  BenchmarkModel& operator=(const BenchmarkModel&) = delete;

  VyrInstrument& instrument() { return instrument_; }
  bool connected() const { return connected_; }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  VyrInstrument instrument_;
  bool connected_ = false;
};
