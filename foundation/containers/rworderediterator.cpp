// rworderediterator.cpp - walks an RWOrdered in array order
#include "containers/rworderediterator.h"

#include "containers/rwordered.h"

RWOrderedIterator::RWOrderedIterator(const RWOrdered& ordered)
    : started_(false), ordered_(&ordered), position_(0) {}

RWCollectable* RWOrderedIterator::operator()() {
  if (!started_) {
    started_ = true;
    position_ = 0;
  } else if (position_ < ordered_->entries()) {
    ++position_;
  }
  return position_ < ordered_->entries() ? (*ordered_)[position_] : nullptr;
}

RWCollectable* RWOrderedIterator::key() const {
  return position_ < ordered_->entries() ? (*ordered_)[position_] : nullptr;
}

void RWOrderedIterator::reset() {
  started_ = false;
  position_ = 0;
}
