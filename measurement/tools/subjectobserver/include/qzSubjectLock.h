// qzSubjectLock.h - stack objects that hold a subject locked and release it with notification
#pragma once

#include <cstdint>

namespace NqzTools {

// Holds levels of a subject's lock; the destructor releases every level it holds with
// notification. Unlocking more often than locking leaves the subject alone.
//
//   { CqzSubjectLock<CqzSubjectBase> lock(gatekeeper, true); ...change subjects... }
template <class S>
class CqzSubjectLock {
 public:
  explicit CqzSubjectLock(S& subject, bool lockNow = true) : subject_(&subject) {
    if (lockNow) Lock();
  }
  CqzSubjectLock(const CqzSubjectLock&) = delete;
  CqzSubjectLock& operator=(const CqzSubjectLock&) = delete;
  virtual ~CqzSubjectLock() {
    while (ownCount_ > 0) Unlock(true);
  }

  void Lock() {
    ++ownCount_;
    subject_->Lock();
  }
  void Unlock(bool notify = true) {
    if (ownCount_ == 0) return;
    subject_->Unlock(notify);
    --ownCount_;
  }
  S& GetSubject() { return *subject_; }

 protected:
  std::int32_t ownCount_ = 0;
  S* subject_;
};

// Locks of value subjects, with access to the held value for changes under the lock.
template <class S>
class CqzSimpleSubjectLock : public CqzSubjectLock<S> {
 public:
  using CqzSubjectLock<S>::CqzSubjectLock;
  auto& Value() { return this->subject_->Value(); }
};

template <class S>
class CqzClassSubjectLock : public CqzSubjectLock<S> {
 public:
  using CqzSubjectLock<S>::CqzSubjectLock;
  // The held object, to be changed in place.
  auto& GetObject() { return this->subject_->Value(); }
};

template <class S>
class CqzPoitnerSubjectLock : public CqzSubjectLock<S> {
 public:
  using CqzSubjectLock<S>::CqzSubjectLock;
  auto& Value() { return this->subject_->Value(); }
};

}  // namespace NqzTools
