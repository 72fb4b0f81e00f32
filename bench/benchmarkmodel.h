// benchmarkmodel.h - the instrument model of the model benchmarks, on an offline system
#pragma once

#include <string>

#include "registry/scopedregistryroot.h"
#include "rigmodel/vyrinstrument.h"

// An instrument object connected to a model on two offline systems of one clock group each,
// DEMO (a clock module and a generator) and LARGE (a clock module and kLargeDataModules
// data modules with two front ends each, generators and analyzers in turn), described in a
// temporary directory that also holds the settings database. One per program.
class BenchmarkModel {
public:
  static constexpr int kLargeDataModules = 11;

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
