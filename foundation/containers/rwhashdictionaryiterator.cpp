// rwhashdictionaryiterator.cpp - walks an RWHashDictionary in ascending key order
#include "containers/rwhashdictionaryiterator.h"

#include "collectabletree.h"
#include "containers/rwhashdictionary.h"

RWHashDictionaryIterator::RWHashDictionaryIterator(RWHashDictionary& dictionary)
    : started_(false), dictionary_(&dictionary), key_(nullptr), value_(nullptr) {}

RWCollectable* RWHashDictionaryIterator::operator()() {
  const auto& pairs = dictionary_->map_->pairs;
  auto next = pairs.end();
  if (!started_) {
    started_ = true;
    next = pairs.begin();
  } else if (key_ != nullptr) {
    // The current key is stored, so the next pair is the first greater key.
    next = pairs.upper_bound(key_);
  }
  key_ = next == pairs.end() ? nullptr : next->first;
  value_ = next == pairs.end() ? nullptr : next->second;
  return key_;
}

RWCollectable* RWHashDictionaryIterator::key() const { return key_; }

RWCollectable* RWHashDictionaryIterator::value() const { return value_; }

void RWHashDictionaryIterator::reset() {
  started_ = false;
  key_ = nullptr;
  value_ = nullptr;
}
