// qzGLNotification.h - notifications of GL events: the handler side, the notifier that fans one
// notification out to its handlers, and a handler that calls a member function
#pragma once

#include "qzConnection.h"

namespace NqzTools {

// One end of a two-sided connection of notifications: notifiers connect to handlers.
template <class E>
class IqzNotification : public two_sided_connection<IqzNotification<E>, IqzNotification<E>> {
 public:
  virtual void Notify(E* context) = 0;

 protected:
  IqzNotification() = default;
  // Connected to every partner of the source.
  IqzNotification(const IqzNotification&) = default;
};

// Notifies every connected handler once, in the order of a copy of its partners taken first, so
// handlers may connect and disconnect during a notification.
template <class N>
class CqzNotifier;

template <class E>
class CqzNotifier<IqzNotification<E>> : public IqzNotification<E> {
 public:
  CqzNotifier() = default;
  CqzNotifier(const CqzNotifier&) = default;
  void Notify(E* context) override {
    const auto partners = this->Partners();
    for (auto* partner : partners) static_cast<IqzNotification<E>*>(partner)->Notify(context);
  }
};

// A handler calling Owner's member function with the event, once both are bound.
template <class E, class Owner>
class IqzNotificationEventImpl : public IqzNotification<E> {
 public:
  using Handler = void (Owner::*)(E& context);
  void Bind(Owner* owner, Handler handler) {
    owner_ = owner;
    handler_ = handler;
  }
  void Notify(E* context) override {
    if (owner_ && handler_ && context) (owner_->*handler_)(*context);
  }

 private:
  Owner* owner_ = nullptr;
  Handler handler_ = nullptr;
};

}  // namespace NqzTools
