// fakemodel.h - stands in for an eye component's model, data manager and terminals as the
// measurement manager uses them
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "irisgauge/qzEYEPlugNPlay.h"
#include "lasterrorsink.h"
#include "qzframework/qzConversionContext.h"

class FakeTerminal {
 public:
  FakeTerminal(std::int32_t port, std::int32_t terminal) : port_(port), terminal_(terminal) {}

  bool IsInvolved() const { return involved; }
  bool IsDataPending() const { return pending; }
  void SetDataPending(bool value) { pending = value; }
  std::int32_t GetPortId() const { return port_; }
  std::int32_t GetTerminalId() const { return terminal_; }
  std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points.size()); }
  void DataAppend(const _ViEyeDiagramData* records, std::int32_t count) {
    points.insert(points.end(), records, records + count);
    ++appends;
  }
  const std::vector<_ViEyeDiagramData>& GetPoints() const { return points; }
  double GetOptimalSampleDelay() const { return optimalDelay; }

  bool involved = true;
  bool pending = true;
  int appends = 0;
  double optimalDelay = 0;
  std::vector<_ViEyeDiagramData> points;

 private:
  std::int32_t port_;
  std::int32_t terminal_;
};

class FakeDataMgr {
 public:
  FakeTerminal& Add(std::int32_t port, std::int32_t terminal) {
    owned_.push_back(std::make_unique<FakeTerminal>(port, terminal));
    terminals_.push_back(owned_.back().get());
    return *owned_.back();
  }
  const std::vector<FakeTerminal*>& Terminals() const { return terminals_; }
  FakeTerminal* GetTerminal(std::int32_t port, std::int32_t terminal) const {
    for (FakeTerminal* t : terminals_)
      if (t->GetPortId() == port && t->GetTerminalId() == terminal) return t;
    return nullptr;
  }
  void AdvanceNewDataCount() { ++newDataCount; }

  int newDataCount = 0;

 private:
  std::vector<std::unique_ptr<FakeTerminal>> owned_;
  std::vector<FakeTerminal*> terminals_;
};

class FakeModel : public LastErrorSink {
 public:
  FakeDataMgr& GetDataMgr() { return dataMgr; }
  void LockUpdates() { ++locks; }
  void UnlockUpdates() { --locks; }
  const CqzConversionContext& GetConversionContext() const { return context; }
  double GetMeasPeriod() const { return period; }
  int GetThresholdUnit() const { return thresholdUnit; }

  FakeDataMgr dataMgr;
  int locks = 0;
  CqzConversionContext context{2, 0, 1, 1e-9, 1};  // seconds, absolute delays
  double period = 1e-9;
  int thresholdUnit = 0;
};

// Records what GetPortList makes of the instrument's port list.
class FakePortList {
 public:
  struct Port {
    std::string name;
    std::int32_t id;
  };
  void ClearPortsAndTerminals(bool notify) { cleared = notify; }
  Port* AddPort(const std::string& name, std::int32_t id) {
    ports.push_back(std::make_unique<Port>(Port{name, id}));
    return ports.back().get();
  }
  Port* GetPort(std::int32_t id) {
    for (auto& port : ports)
      if (port->id == id) return port.get();
    return nullptr;
  }
  void AddTerminal(Port* port, const std::string& name, std::int32_t id, bool involved) {
    terminals.push_back(port->name + "/" + name + "#" + std::to_string(id) + (involved ? "+" : "-"));
  }
  void FinishPortList() { finished = true; }

  bool cleared = false;
  bool finished = false;
  std::vector<std::unique_ptr<Port>> ports;
  std::vector<std::string> terminals;
};
