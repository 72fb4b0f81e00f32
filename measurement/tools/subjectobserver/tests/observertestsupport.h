// observertestsupport.h - observers that record the order in which subjects call them
#pragma once

#include <vector>

#include "qzSubject.h"

namespace NqzTools::testing {

// Appends its id to a shared log on every update.
class RecordingObserver : public IqzObserver {
 public:
  RecordingObserver(std::vector<int>* log = nullptr, int id = 0) : log_(log), id_(id) {}
  ~RecordingObserver() override { DisconnectAll(); }
  void Update(CqzSubjectBase* subject) override {
    last = subject;
    ++updates;
    if (log_) log_->push_back(id_);
  }
  void SetLog(std::vector<int>* log, int id) {
    log_ = log;
    id_ = id;
  }

  int updates = 0;
  CqzSubjectBase* last = nullptr;

 private:
  std::vector<int>* log_;
  int id_;
};

}  // namespace NqzTools::testing
