// gate.cpp - a gate locking its subjects at its gatekeeper's first lock and releasing them
#include "qzGate.h"

namespace NqzTools {

CqzGate::~CqzGate() {
  held_.clear();
  DisconnectAll();
}

std::set<CqzSubjectBase*> CqzGate::AttachedSubjects() const {
  std::set<CqzSubjectBase*> subjects;
  for (Opposite* partner : Partners())
    if (auto* subject = dynamic_cast<CqzSubjectBase*>(partner)) subjects.insert(subject);
  return subjects;
}

void CqzGate::OnFirstLock() {
  held_ = AttachedSubjects();
  for (CqzSubjectBase* subject : held_) subject->Lock();
}

bool CqzGate::IsChanged() { return !held_.empty(); }

bool CqzGate::CanNotify() {
  try {
    std::set<CqzSubjectBase*> attached = AttachedSubjects();
    std::set<CqzSubjectBase*> release;
    for (CqzSubjectBase* subject : held_)
      if (attached.count(subject)) release.insert(subject);
    for (CqzSubjectBase* subject : release) {
      try {
        subject->Unlock(true);
      } catch (...) {
        // One subject's failing observer does not keep the others locked.
      }
    }
    held_.clear();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace NqzTools
