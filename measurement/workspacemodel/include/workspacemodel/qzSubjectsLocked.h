// qzSubjectsLocked.h - subjects held locked for a scope
#pragma once

#include <initializer_list>
#include <vector>

#include "qzSubject.h"

// Holds the subjects locked for the scope and releases them with notification, last first, so
// that each observer hears at most once per operation.
class SubjectsLocked {
 public:
  explicit SubjectsLocked(std::initializer_list<NqzTools::CqzSubjectBase*> subjects) : subjects_(subjects) {
    for (NqzTools::CqzSubjectBase* subject : subjects_) subject->Lock();
  }
  ~SubjectsLocked() {
    for (auto subject = subjects_.rbegin(); subject != subjects_.rend(); ++subject) (*subject)->Unlock(true);
  }
  SubjectsLocked(const SubjectsLocked&) = delete;
  SubjectsLocked& operator=(const SubjectsLocked&) = delete;

 private:
  std::vector<NqzTools::CqzSubjectBase*> subjects_;
};
