// qzGate.h - gates and the gatekeeper: one lock that batches the notifications of many subjects
#pragma once

#include <set>

#include "qzConnection.h"
#include "qzSubjectBase.h"

namespace NqzTools {

// The subjects attached to a gate are its partners.
class CqzGateBase : public two_sided_connection<CqzGateBase, CqzSubjectBase> {
 public:
  CqzGateBase() = default;
  CqzGateBase(const CqzGateBase&) = default;
  CqzGateBase& operator=(const CqzGateBase&) = default;
};

// Locks every attached subject when its gatekeeper is first locked and releases those still
// attached, each with notification, when the gatekeeper notifies. A subject that connects or
// disconnects while the gate is closed is forgotten: the gate never unlocks it.
class CqzGate : public CqzGateBase {
 public:
  using CqzGateBase::OnConnect;
  using CqzGateBase::OnDisconnect;

  CqzGate() = default;
  // Connected to the same subjects, holding none.
  CqzGate(const CqzGate& other) : CqzGateBase(other) {}
  CqzGate& operator=(const CqzGate& other) {
    CqzGateBase::operator=(other);
    return *this;
  }
  ~CqzGate() override;

  void OnConnect(CqzSubjectBase* subject) override { held_.erase(subject); }
  void OnDisconnect(CqzSubjectBase* subject) override { held_.erase(subject); }
  virtual void OnFirstLock();
  virtual bool IsChanged();
  virtual bool CanNotify();

 private:
  std::set<CqzSubjectBase*> AttachedSubjects() const;

  std::set<CqzSubjectBase*> held_;
};

// A subject that owns a gate: locking it holds the gate's subjects, releasing it with
// notification releases them (each notifies at most once), then tells its own observers.
//
//   subject.AttachGate(keeper.GetGate());
//   { CqzSubjectLock<CqzGatekeeper> lock(keeper); subject.SetValue(1); subject.SetValue(2); }
class CqzGatekeeper : public CqzSubjectBase {
 public:
  CqzGatekeeper() = default;
  CqzGatekeeper(const CqzGatekeeper&) = default;
  CqzGatekeeper& operator=(const CqzGatekeeper& other) {
    CqzSubjectBase::operator=(other);
    gate_ = other.gate_;
    return *this;
  }

  void OnFirstLock() override { gate_.OnFirstLock(); }
  bool IsChanged() override { return gate_.IsChanged(); }
  bool CanNotify() override { return gate_.CanNotify(); }
  CqzGate* GetGate() { return &gate_; }

 private:
  CqzGate gate_;
};

}  // namespace NqzTools
