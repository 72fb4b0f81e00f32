// fakemodel.h - stands in for an eye component's model, data manager, ports and terminals as
// the measurement manager and the setup use them
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "irisgauge/qzEYEMeasSetup.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "lasterrorsink.h"
#include "qzframework/qzConversionContext.h"
#include "qzframework/qzPlugNPlayState.h"
#include "winlite/types.h"

// Keeps ports, terminals and run state in plain public members, so a test can set up a situation,
// run the real setup or plug-and-play code on it and read the outcome back. FakeModel owns a data
// manager, which owns the ports and terminals, and hands itself to the real CqzEYEPlugNPlay and
// CqzEYEMeasSetup_t. Terminals collect the points appended to them, and counters record events
// such as locks, clears and appends. FakePortList replaces part of the data manager with a text
// log of what is added.
class FakeTerminal {
 public:
  FakeTerminal(std::int32_t port, std::int32_t terminal) : port_(port), terminal_(terminal) {}

  bool IsInvolved() const { return involved; }
  // With refusesInvolvement set, even SetInvolved(true) leaves the terminal uninvolved, which lets
  // a test play an instrument that declines the request.
  void SetInvolved(bool value) { involved = value && !refusesInvolvement; }
  bool IsDataPending() const { return pending; }
  void SetDataPending(bool value) { pending = value; }
  std::int32_t GetPortId() const { return port_; }
  std::int32_t GetTerminalId() const { return terminal_; }
  const std::string& GetName() const { return name; }
  std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points.size()); }
  // Points accumulate over calls while appends counts the calls themselves: three deliveries of
  // two points give GetPointCount() 6 and appends 3.
  void DataAppend(const _ViEyeDiagramData* records, std::int32_t count) {
    points.insert(points.end(), records, records + count);
    ++appends;
  }
  // There is no range check; index must be below GetPointCount().
  const _ViEyeDiagramData& GetPoint(std::size_t index) const { return points[index]; }
  double GetOptimalSampleDelay() const { return optimalDelay; }

  std::string name;
  bool involved = true;
  bool refusesInvolvement = false;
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
  struct Port {
    std::string name;
    std::int32_t id;
    bool involved = false;
    bool IsInvolved() const { return involved; }
    void SetInvolved(bool value) { involved = value; }
    const std::string& GetName() const { return name; }
  };

  // Each terminal has its own allocation, so the returned reference survives growth of the vectors
  // and ends only with ClearPortsAndTerminals or the manager.
  FakeTerminal& Add(std::int32_t port, std::int32_t terminal) {
    owned_.push_back(std::make_unique<FakeTerminal>(port, terminal));
    terminals_.push_back(owned_.back().get());
    return *owned_.back();
  }
  const std::vector<FakeTerminal*>& Terminals() const { return terminals_; }
  // The first match in order of adding wins if an id pair was added twice; an unknown pair gives
  // nullptr.
  FakeTerminal* GetTerminal(std::int32_t port, std::int32_t terminal) const {
    for (FakeTerminal* t : terminals_)
      if (t->GetPortId() == port && t->GetTerminalId() == terminal) return t;
    return nullptr;
  }
  void AdvanceNewDataCount() { ++newDataCount; }
  std::int32_t GetPortCount() const { return static_cast<std::int32_t>(ports.size()); }
  std::int32_t GetPortIdAt(std::int32_t index) const {
    return index >= 0 && index < GetPortCount() ? ports[static_cast<std::size_t>(index)]->id : -1;
  }
  std::int32_t GetTerminalCount(std::int32_t port) const {
    std::int32_t count = 0;
    for (FakeTerminal* t : terminals_) count += t->GetPortId() == port ? 1 : 0;
    return count;
  }
  // The index counts only this port's terminals, because && skips the decrement for others. With
  // (port 1, id 10), (2, 20), (1, 30), index 1 on port 1 drops to 0 at id 10, passes over id 20
  // and returns 30. An index past the end, or a negative one, gives -1.
  std::int32_t GetTerminalIdAt(std::int32_t index, std::int32_t port) const {
    for (FakeTerminal* t : terminals_)
      if (t->GetPortId() == port && index-- == 0) return t->GetTerminalId();
    return -1;
  }

  // Pointers and references handed out earlier dangle after this. Only a clear with notify counts
  // in clears.
  void ClearPortsAndTerminals(bool notify) {
    ports.clear();
    terminals_.clear();
    owned_.clear();
    clears += notify ? 1 : 0;
  }
  // The port starts uninvolved, and its address stays valid as more ports are added.
  Port* AddPort(const std::string& name, std::int32_t id) {
    ports.push_back(std::make_unique<Port>(Port{name, id}));
    return ports.back().get();
  }
  Port* GetPort(std::int32_t id) {
    for (auto& port : ports)
      if (port->id == id) return port.get();
    return nullptr;
  }
  // Writes involved directly rather than through SetInvolved; port must not be null, since its id
  // is read.
  void AddTerminal(Port* port, const std::string& name, std::int32_t id, bool involved) {
    FakeTerminal& terminal = Add(port->id, id);
    terminal.name = name;
    terminal.involved = involved;
  }
  void FinishPortList() {}

  int newDataCount = 0;
  int clears = 0;
  std::vector<std::unique_ptr<Port>> ports;

 private:
  std::vector<std::unique_ptr<FakeTerminal>> owned_;
  std::vector<FakeTerminal*> terminals_;
};

class FakeModel;
using FakeEyeSetup = CqzEYEMeasSetup_t<FakeModel, FakeTerminal>;

// Owns a wrapper over the given tables (rigapi's by default), the run state and the eye setup.
// Questions are answered with reply (the default answer while silent) and their captions kept.
class FakeModel : public LastErrorSink {
 public:
  // The members initialised before plug and setup are those declared above them, so both receive a
  // model whose data manager and conversion context already exist. Keep the two declared after
  // that data.
  explicit FakeModel(const QzPlatformCalls& calls = RigapiCalls(), const QzEyeCalls& eye = RigapiEyeCalls())
      : plug(this, calls, eye), setup(*this) {}

  FakeDataMgr& GetDataMgr() { return dataMgr; }
  CqzEYEPlugNPlay& GetPlugNPlay() { return plug; }
  CqzPlugNPlayState& GetPlugNPlayState() { return state; }
  FakeEyeSetup& GetSetup() { return setup; }
  void LockUpdates() { ++locks; }
  // Balanced use brings locks back to 0, while unlocks keeps growing and shows that updates were
  // locked at all.
  void UnlockUpdates() {
    --locks;
    ++unlocks;
  }
  const CqzConversionContext& GetConversionContext() const { return contextSubject.Value(); }
  NqzTools::CqzClassSubject<CqzConversionContext>& GetConversionContextSubject() { return contextSubject; }
  double GetMeasPeriod() const { return period; }
  int GetThresholdUnit() const { return thresholdUnit; }
  // The caption is kept in both modes, so a silent run still shows which questions came up.
  int ShowMessage(const std::string&, const std::string& caption, unsigned, int answer) {
    questions.push_back(caption);
    return silent ? answer : reply;
  }
  IqzPropertyAccess* GetControl() { return control; }
  IStream* GetServerStream() { return serverStream; }
  IStream* GetServerPortStream() { return portStream; }
  bool HasControlWindow() const { return window; }
  bool IsSilent() const { return silent; }
  void SetThresholdLimits(double value, ThresholdUnitEnums unit) {
    limitValue = value;
    limitUnit = unit;
  }

  FakeDataMgr dataMgr;
  int locks = 0;
  int unlocks = 0;
  NqzTools::CqzClassSubject<CqzConversionContext> contextSubject{{2, 0, 1, 1e-9, 1}};  // seconds, absolute
  // Refers into contextSubject, which therefore has to be declared first; a change made through
  // either name is seen through both.
  CqzConversionContext& context = contextSubject.Value();
  double period = 1e-9;
  int thresholdUnit = 0;
  bool silent = false;
  bool window = false;
  int reply = winlite::IDYES;
  std::vector<std::string> questions;
  IqzPropertyAccess* control = nullptr;
  IStream* serverStream = nullptr;
  IStream* portStream = nullptr;
  // The -1 in both fields stands until SetThresholdLimits is called, so a test can tell that no
  // limits arrived.
  double limitValue = -1;
  int limitUnit = -1;
  CqzEYEPlugNPlay plug;
  CqzPlugNPlayState state;
  FakeEyeSetup setup;
};

// Records what GetPortList makes of the instrument's port list.
class FakePortList : public FakeDataMgr {
 public:
  // This and the next two methods hide the base's non-virtual ones, so they take effect only where
  // the caller knows the object as FakePortList, not through a FakeDataMgr reference. Ports
  // already added stay in place.
  void ClearPortsAndTerminals(bool notify) { cleared = notify; }
  void AddTerminal(Port* port, const std::string& name, std::int32_t id, bool involved) {
    // Port "A" with terminal "T", id 3, involved, is logged as "A/T#3+"; uninvolved it ends in
    // "-".
    terminals.push_back(port->name + "/" + name + "#" + std::to_string(id) + (involved ? "+" : "-"));
  }
  void FinishPortList() { finished = true; }

  bool cleared = false;
  bool finished = false;
  std::vector<std::string> terminals;
};
