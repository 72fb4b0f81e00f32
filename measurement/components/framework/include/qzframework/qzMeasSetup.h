// qzMeasSetup.h - the setup bound to one component's model, platform wrapper and terminal class
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzMeasSetupBase.h"

// Model is the component's model and its error support (SetLastError, GetLastError); it gives
// GetPlugNPlay() (a PlugNPlay), GetPlugNPlayState(), GetDataMgr(), LockUpdates(), UnlockUpdates()
// (releasing with notification), ShowMessage(text, caption, type, default answer), GetControl()
// (an IqzPropertyAccess or null), GetServerStream(), GetServerPortStream(), HasControlWindow() and
// IsSilent(). Its data manager gives ClearPortsAndTerminals(bool), Terminals() (Terminal
// pointers), GetTerminal(port, terminal), GetPort(port) and what PlugNPlay::GetPortList needs;
// a Terminal and a port give IsInvolved() and SetInvolved(bool). For the port and terminal
// lists the data manager gives GetPortCount(), GetPortIdAt(index), GetTerminalCount(port),
// GetTerminalIdAt(index, port) (-1 when missing), and ports and terminals GetName(). Base is CqzMeasSetupBase or a
// component's part built on it, constructed from (wrapper, run state, error support).
template <class Model, class PlugNPlay, class Terminal, class Base = CqzMeasSetupBase>
class CqzMeasSetupBase_t : public Base {
 public:
  explicit CqzMeasSetupBase_t(Model& model)
      : Base(model.GetPlugNPlay(), model.GetPlugNPlayState(), model), model_(model) {}

  Model& GetModel() { return model_; }
  PlugNPlay& GetPlugNPlay() { return model_.GetPlugNPlay(); }

  std::int32_t SetTermInvolved(std::int16_t port, std::int16_t terminal, bool involved) override {
    Terminal* found = model_.GetDataMgr().GetTerminal(port, terminal);
    if (found != nullptr) {
      found->SetInvolved(involved);
      involved = found->IsInvolved();
    }
    return Reported(GetPlugNPlay().SetInvolved(port, terminal, involved));
  }

  std::int32_t GetTermInvolved(std::int16_t port, std::int16_t terminal, bool& involved) override {
    return Reported(GetPlugNPlay().GetInvolved(port, terminal, involved));
  }

  std::int32_t SetPortInvolved(std::int16_t port, bool& involved) override {
    auto* found = model_.GetDataMgr().GetPort(port);
    if (found == nullptr) return E_FAIL;
    found->SetInvolved(involved);
    involved = found->IsInvolved();
    return 0;
  }

  std::int32_t GetPortInvolved(std::int16_t port, bool& involved) override {
    auto* found = model_.GetDataMgr().GetPort(port);
    if (found == nullptr) return E_FAIL;
    involved = found->IsInvolved();
    return 0;
  }

  std::int16_t GetPortCount() override { return static_cast<std::int16_t>(model_.GetDataMgr().GetPortCount()); }
  std::int16_t GetPortIdAt(std::int16_t index) override {
    return static_cast<std::int16_t>(model_.GetDataMgr().GetPortIdAt(index));
  }
  std::int16_t GetTerminalCount(std::int16_t port) override {
    return model_.GetDataMgr().GetPort(port) != nullptr
               ? static_cast<std::int16_t>(model_.GetDataMgr().GetTerminalCount(port))
               : std::int16_t{-1};
  }
  std::int16_t GetTerminalIdAt(std::int16_t index, std::int16_t port) override {
    return static_cast<std::int16_t>(model_.GetDataMgr().GetTerminalIdAt(index, port));
  }
  bool GetPortName(std::int16_t port, std::string& name) override {
    auto* found = model_.GetDataMgr().GetPort(port);
    if (found == nullptr) return false;
    name = found->GetName();
    return true;
  }
  bool GetTerminalName(std::int16_t port, std::int16_t terminal, std::string& name) override {
    Terminal* found = model_.GetDataMgr().GetTerminal(port, terminal);
    if (found == nullptr) return false;
    name = found->GetName();
    return true;
  }

  // Sends every terminal's involved flag (all true with involveAll) to the instrument.
  std::int32_t SyncInvolved(bool involveAll) override {
    std::int32_t status = 0;
    for (Terminal* terminal : model_.GetDataMgr().Terminals()) {
      status = GetPlugNPlay().SetInvolved(terminal->GetPortId(), terminal->GetTerminalId(),
                                          involveAll || terminal->IsInvolved());
      if (status < 0) return Reported(status);
      if (involveAll) terminal->SetInvolved(true);
    }
    return status;
  }

 protected:
  int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) override {
    return model_.ShowMessage(text, caption, type, answer);
  }
  void LockUpdates() override { model_.LockUpdates(); }
  void UnlockUpdates() override { model_.UnlockUpdates(); }
  void ClearPortsAndTerminals() override { model_.GetDataMgr().ClearPortsAndTerminals(true); }
  std::int32_t FillPortList(MeasTypeEnums type) override {
    return GetPlugNPlay().GetPortList(model_.GetDataMgr(), true, type);
  }
  IqzPropertyAccess* Control() override { return model_.GetControl(); }
  IStream* ServerStream() override { return model_.GetServerStream(); }
  IStream* PortStream() override { return model_.GetServerPortStream(); }
  bool HasControlWindow() override { return model_.HasControlWindow(); }
  bool IsSilent() override { return model_.IsSilent(); }

  // A negative status becomes the model's last error with the wrapper's text.
  std::int32_t Reported(std::int32_t status) {
    if (status < 0) this->ReportPlatformFailure();
    return status;
  }

  Model& model_;
};
