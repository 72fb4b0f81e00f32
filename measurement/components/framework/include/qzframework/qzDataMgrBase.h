// qzDataMgrBase.h - the measured data of one measurement: its ports and terminals held by
// value, their lookups, copying the marked ones, trace colours and the manager's record
#pragma once

#include <cstdint>
#include <ctime>
#include <iterator>
#include <list>
#include <optional>
#include <string>

#include "qzModelLinkage.h"
#include "qzSubject.h"
#include "qzSubjectLock.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "qzframework/persist/qzPersistItem.h"

class CqzDataMgrBase {
 public:
  virtual HRESULT PersistLoad(IStream* stream, std::int32_t version) = 0;
  virtual HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) = 0;
  virtual ~CqzDataMgrBase() = default;
  virtual void Initalize() = 0;
  virtual void Finalize() = 0;
  virtual bool HasData() const = 0;
  virtual bool IsAnyInvolved() const = 0;
  virtual void RemoveAll() = 0;
  virtual void ShowFirstTerminal() = 0;
  virtual void Clear(bool notify) = 0;
  virtual void ClearData() = 0;
  virtual void SetAllDataPending() = 0;
  // Fills this empty manager with copies of what is marked in source; true when a terminal came.
  virtual bool CopyMarked(CqzDataMgrBase& source) = 0;
  virtual void MarkAllForCopy() = 0;
  virtual const std::string& GetName() const = 0;
  virtual bool IsCopied() const = 0;
  bool IsOriginal() const { return !IsCopied(); }
  virtual void SetCopied(bool copied) = 0;
  virtual bool IsExpanded() const = 0;
  virtual void SetExpanded(bool expanded) = 0;
  virtual std::int32_t GetPortIdAt(std::int32_t index) = 0;
  virtual std::int32_t GetTerminalIdAt(std::int32_t index, std::int32_t portId) = 0;
  virtual std::int32_t GetPortCount() const = 0;
  virtual std::int32_t GetTerminalCount(std::int32_t portId) = 0;
};

// Mgr is the concrete manager; Port gives AddTerminal(Terminal*), ClearTerminals() and
// GetTerminalList(); Port and Terminal derive from the data analysis templates and link to
// Mgr (CqzModelLinkageImpl<Mgr>); Terminal gives ClearData(). Model derives from
// CqzMeasModelBase. Port and terminal class names tag their records.
template <class Mgr, class Model, class Port, class Terminal>
class CqzDataMgrBase_t : public CqzDataMgrBase, public NqzTools::CqzModelLinkageImpl<Model> {
 public:
  using ModelType = Model;
  static constexpr std::size_t kColours = 16;

  CqzDataMgrBase_t() {
    for (std::size_t k = 0; k < 8; ++k) {
      colours_[k] = NqzTools::HsvToRgb(45.0 * double(k), 1.0, 0.8);
      colours_[k + 8] = NqzTools::HsvToRgb(22.5 + 45.0 * double(k), 0.8, 0.8);
    }
  }
  // Ports keep pointers to the terminals of their own manager: managers are not copied.
  CqzDataMgrBase_t(const CqzDataMgrBase_t&) = delete;
  CqzDataMgrBase_t& operator=(const CqzDataMgrBase_t&) = delete;

  bool HasData() const override {
    for (const Terminal& terminal : terminals_)
      if (!terminal.IsEmpty()) return true;
    return false;
  }
  bool IsAnyInvolved() const override {
    for (const Terminal& terminal : terminals_)
      if (terminal.IsInvolved()) return true;
    return false;
  }
  bool HasInvolvedTerminals() const { return IsAnyInvolved(); }
  void RemoveAll() override {
    ports_.clear();
    terminals_.clear();
  }
  void ShowFirstTerminal() override {
    if (!terminals_.empty()) terminals_.front().SetShow(true);
  }
  void FinishPortList() { ShowFirstTerminal(); }
  void Clear(bool notify) override {
    colourIndex_ = 0;
    ports_.clear();
    terminals_.clear();
    if (notify) NotifyOwner();
  }
  void ClearPortsAndTerminals(bool notify) { Clear(notify); }
  void ClearData() override {
    auto lock = UpdateLock();
    for (Terminal& terminal : terminals_) terminal.ClearData();
  }
  void SetAllDataPending() override {
    for (Terminal& terminal : terminals_) terminal.SetDataPending(true);
  }
  void MarkAllForCopy() override {
    for (Port& port : ports_) port.SetMarkedForCopy(true, true);
  }
  const std::string& GetName() const override { return name_; }
  bool IsCopied() const override { return copied_; }
  void SetCopied(bool copied) override { copied_ = copied; }
  bool IsExpanded() const override { return expanded_; }
  void SetExpanded(bool expanded) override { expanded_ = expanded; }

  bool CopyMarked(CqzDataMgrBase& source) override {
    notificationsEnabled_ = false;
    auto* other = dynamic_cast<Mgr*>(&source);
    if (other == nullptr || dynamic_cast<Mgr*>(this) == nullptr) {
      notificationsEnabled_ = true;
      return false;
    }
    bool copiedTerminal = false;
    try {
      auto lock = UpdateLock();
      name_ = CopyName();
      copied_ = true;
      Clear(true);
      for (Port& port : other->ports_) {
        if (!port.IsMarkedForCopy()) continue;
        port.SetMarkedForCopy(false, false);
        Port& copy = ports_.emplace_back(port);
        copy.SetModel(static_cast<Mgr*>(this));
        copy.Initalize();
        copy.SetCopied(true);
        copy.ClearTerminals();
      }
      for (Terminal& terminal : other->terminals_) {
        if (!terminal.IsMarkedForCopy()) continue;
        copiedTerminal = true;
        terminal.SetMarkedForCopy(false, false);
        Terminal& copy = terminals_.emplace_back(terminal);
        copy.SetModel(static_cast<Mgr*>(this));
        copy.Initalize();
        copy.SetCopied(true);
        if (Port* port = GetPort(copy.GetPortId())) port->AddTerminal(&copy);
      }
    } catch (...) {
      copiedTerminal = false;
    }
    notificationsEnabled_ = true;
    return copiedTerminal;
  }

  Port* AddPort(const std::string& name, std::int32_t portId) {
    auto lock = UpdateLock();
    Port& port = ports_.emplace_back(Port(name, portId, this->Model()));
    port.SetModel(static_cast<Mgr*>(this));
    port.Initalize();
    OnPortAdded(port);
    NotifyOwner();
    return &port;
  }
  // Null when the object is not one of this manager's ports.
  Terminal* AddTerminal(IqzDataAnalysisBase* object, const std::string& name, std::int32_t terminalId, bool involved) {
    auto lock = UpdateLock();
    auto* port = dynamic_cast<Port*>(object);
    if (port == nullptr) return nullptr;
    Terminal& terminal = terminals_.emplace_back(Terminal(name, port->GetPortId(), terminalId, this->Model()));
    terminal.SetModel(static_cast<Mgr*>(this));
    port->AddTerminal(&terminal);
    terminal.Initalize();
    terminal.SetInvolved(involved);
    OnTerminalAdded(terminal);
    NotifyOwner();
    return &terminal;
  }

  Port* GetPort(std::int32_t portId) {
    if (portId < 0) return nullptr;
    for (Port& port : ports_)
      if (port.GetPortId() == portId && port.GetTerminalId() == -1) return &port;
    return nullptr;
  }
  const Port* GetPort(std::int32_t portId) const { return const_cast<CqzDataMgrBase_t*>(this)->GetPort(portId); }
  Terminal* GetTerminal(std::int32_t portId, std::int32_t terminalId) {
    if (portId < 0 || terminalId < 0) return nullptr;
    for (Terminal& terminal : terminals_)
      if (terminal.GetPortId() == portId && terminal.GetTerminalId() == terminalId) return &terminal;
    return nullptr;
  }
  const Terminal* GetTerminal(std::int32_t portId, std::int32_t terminalId) const {
    return const_cast<CqzDataMgrBase_t*>(this)->GetTerminal(portId, terminalId);
  }
  std::int32_t GetPortIdAt(std::int32_t index) override {
    if (index < 0 || index >= GetPortCount()) return -1;
    return std::next(ports_.begin(), index)->GetPortId();
  }
  std::int32_t GetTerminalIdAt(std::int32_t index, std::int32_t portId) override {
    Port* port = GetPort(portId);
    if (port == nullptr || index < 0 || index >= std::int32_t(port->GetTerminalList().size())) return -1;
    return (*std::next(port->GetTerminalList().begin(), index))->GetTerminalId();
  }
  std::int32_t GetPortCount() const override { return std::int32_t(ports_.size()); }
  std::int32_t GetTerminalCount(std::int32_t portId) override {
    Port* port = GetPort(portId);
    return port == nullptr ? 0 : std::int32_t(port->GetTerminalList().size());
  }

  virtual void OnPortAdded(Port&) {}
  virtual void OnTerminalAdded(Terminal&) {}
  virtual void NotifyNewData() { NqzDataAnalysis::Bump(newData_); }
  void AdvanceNewDataCount() { NotifyNewData(); }

  void NotifyOwner() {
    if (this->Model() != nullptr && notificationsEnabled_) this->Model()->UpdateLists();
  }
  // The colour table's next entry, round and round from the first after Clear.
  std::uint32_t NextColour() {
    const std::uint32_t colour = colours_[std::size_t(colourIndex_)];
    colourIndex_ = std::int32_t((std::size_t(colourIndex_) + 1) % kColours);
    return colour;
  }
  std::list<Port>& GetPortList() { return ports_; }
  std::list<Terminal>& GetTerminalList() { return terminals_; }
  const std::list<Terminal>& GetTerminalList() const { return terminals_; }
  // Every terminal, in list order.
  template <class List>
  List& GetTerminals(List& list) {
    for (Terminal& terminal : terminals_)
      if (terminal.IsTerminal()) list.push_back(&terminal);
    return list;
  }
  std::list<Terminal*> Terminals() {
    std::list<Terminal*> list;
    return GetTerminals(list);
  }
  NqzDataAnalysis::Counter& GetNewDataSubject() { return newData_; }

  // Name, copied, expanded (version 7 on), the terminals as items, the ports as items (bare
  // records before version 6).
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override {
    HRESULT result = NqzPersist::WriteName(stream, name_);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, copied_);
    if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, expanded_);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::uint32_t(terminals_.size()));
    for (Terminal& terminal : terminals_)
      if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, terminal, Terminal::kClassName);
    if (FAILED(result)) return result;
    result = NqzPersist::Write(stream, std::uint32_t(ports_.size()));
    for (Port& port : ports_) {
      if (FAILED(result)) break;
      result = version >= 6 ? CqzPersistItem::Save(stream, clearDirty, version, port, Port::kClassName)
                            : port.PersistSave(stream, clearDirty, version);
      if (FAILED(result))
        ReportFailure(result, "::PersistSave - Unable to write port data to stream");
    }
    return result;
  }
  // Counts that cannot fit into the bytes left are refused before anything is made of them.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    try {
      Clear(true);
      HRESULT result = NqzPersist::ReadName(stream, name_);
      if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, copied_);
      expanded_ = true;
      if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, expanded_);
      std::uint32_t count = 0;
      if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
      if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, count, kSmallestItem);
      for (std::uint32_t k = 0; k < count && SUCCEEDED(result); ++k) {
        Terminal& terminal =
            terminals_.emplace_back(Terminal("Persist Load Terminal", -1, -1, this->Model()));
        terminal.SetModel(static_cast<Mgr*>(this));
        terminal.Initalize();
        result = CqzPersistItem::Load(stream, version, terminal, Terminal::kClassName);
        if (SUCCEEDED(result)) OnTerminalAdded(terminal);
      }
      if (FAILED(result)) return result;
      result = NqzPersist::Read(stream, count);
      if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, count, version >= 6 ? kSmallestItem : 4);
      for (std::uint32_t k = 0; k < count && SUCCEEDED(result); ++k) {
        Port& port = ports_.emplace_back(Port("Persist Load Port", -1, this->Model()));
        port.SetModel(static_cast<Mgr*>(this));
        port.Initalize();
        result = version >= 6 ? CqzPersistItem::Load(stream, version, port, Port::kClassName)
                              : port.PersistLoad(stream, version);
        if (SUCCEEDED(result)) OnPortAdded(port);
        else ReportFailure(result, "::PersistLoad - Unable to read port data from stream");
      }
      return result;
    } catch (...) {
      return E_FAIL;
    }
  }

 protected:
  // A lock of the model's gatekeeper, or none without a model.
  struct OptionalUpdateLock {
    explicit OptionalUpdateLock(Model* model) {
      if (model != nullptr) lock.emplace(model->GetGatekeeper());
    }
    std::optional<CqzMeasModelBase::UpdateLock> lock;
  };
  OptionalUpdateLock UpdateLock() { return OptionalUpdateLock(this->Model()); }

 private:
  // Two tags around at least a name count.
  static constexpr std::uint64_t kSmallestItem = 2 * CqzPersistItem::kTagSize + 4;

  static std::string CopyName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return std::string("Copied ") + date + " " + time;
  }
  // The text after the component's own class name, as "CqzOLEVDataMgr::PersistLoad - ...", or
  // after the name the component's manager gives as its kFailureSource.
  void ReportFailure(HRESULT code, const char* text) {
    const char* source = Mgr::kClassName;
    if constexpr (requires { Mgr::kFailureSource; }) source = Mgr::kFailureSource;
    if (this->Model() != nullptr) this->Model()->SetLastMeasError(code, std::string(source) + text);
  }

  std::string name_ = "Measurement";
  bool copied_ = false;
  bool notificationsEnabled_ = true;
  bool expanded_ = true;
  std::int32_t colourIndex_ = 0;
  std::uint32_t colours_[kColours] = {};
  NqzDataAnalysis::Counter newData_{0, NqzTools::CqzUITraceFunctr("DataMgr::New Data")};
  std::list<Terminal> terminals_;
  std::list<Port> ports_;
};
