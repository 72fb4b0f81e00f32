// observer.cpp - an observer connecting itself to subjects
#include "qzObserver.h"
#include "qzSubjectBase.h"

namespace NqzTools {

bool IqzObserver::Observe(CqzSubjectBase* subject, bool updateNow) {
  if (!Connect(subject)) return false;
  if (updateNow) Update(subject);
  return true;
}

bool IqzObserver::ObserveOnly(CqzSubjectBase* subject, bool updateNow) {
  bool left = DisconnectAll();
  return Observe(subject, updateNow) && left;
}

}  // namespace NqzTools
