// qzObserver.h - observers: the objects that subjects call back when they change
#pragma once

#include "qzConnection.h"

namespace NqzTools {

class CqzSubjectBase;

// Something that follows subjects: each subject it observes calls Update when it changes.
class IqzObserver : public two_sided_connection<IqzObserver, CqzSubjectBase> {
 public:
  virtual void Update(CqzSubjectBase* subject) = 0;

  // Connects to the subject; false when already connected. With updateNow, Update runs at once.
  bool Observe(CqzSubjectBase* subject, bool updateNow = false);
  // Leaves every other subject first.
  bool ObserveOnly(CqzSubjectBase* subject, bool updateNow = false);
};

// The observer used everywhere: calls a member function of its owner.
//
//   class CqzView { void OnData(); CqzObserverImpl<CqzView> dataObserver_{this, &CqzView::OnData}; };
//   dataObserver_.Observe(&model.DataSubject());
template <class T, class Method = void (T::*)()>
class CqzObserverImpl : public IqzObserver {
 public:
  explicit CqzObserverImpl(T* target = nullptr, Method method = nullptr)
      : target_(target), method_(method) {}
  CqzObserverImpl(const CqzObserverImpl&) = default;
  CqzObserverImpl& operator=(const CqzObserverImpl& other) {
    IqzObserver::operator=(other);
    target_ = other.target_;
    method_ = other.method_;
    return *this;
  }
  ~CqzObserverImpl() override {
    DisconnectAll();
    target_ = nullptr;
    method_ = nullptr;
  }

  void SetTarget(T* target) { target_ = target; }
  void SetCallback(T* target, Method method) {
    target_ = target;
    method_ = method;
  }
  void Update(CqzSubjectBase*) override {
    if (target_ && method_) (target_->*method_)();
  }

 private:
  T* target_;
  Method method_;
};

}  // namespace NqzTools
