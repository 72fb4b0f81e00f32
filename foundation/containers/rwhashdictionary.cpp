// rwhashdictionary.cpp - ordered map from collectable keys to collectable values
#include "containers/rwhashdictionary.h"

#include "collectabletree.h"

RWHashDictionary::RWHashDictionary() : map_(std::make_unique<CollectableMap>()) {}

RWHashDictionary::RWHashDictionary(const RWHashDictionary& other)
    : map_(std::make_unique<CollectableMap>(*other.map_)) {}

RWHashDictionary& RWHashDictionary::operator=(const RWHashDictionary& other) {
  map_->pairs = other.map_->pairs;
  return *this;
}

RWHashDictionary::~RWHashDictionary() = default;

void RWHashDictionary::clear() { map_->pairs.clear(); }

RWCollectable* RWHashDictionary::find(const RWCollectable* key) const {
  const auto at = map_->pairs.find(key);
  return at == map_->pairs.end() ? nullptr : at->first;
}

RWCollectable* RWHashDictionary::remove(const RWCollectable* key) {
  const auto at = map_->pairs.find(key);
  if (at == map_->pairs.end()) return nullptr;
  RWCollectable* stored = at->first;
  map_->pairs.erase(at);
  return stored;
}

RWCollectable* RWHashDictionary::insertKeyAndValue(RWCollectable* key, RWCollectable* value) {
  return map_->pairs.emplace(key, value).second ? key : nullptr;
}

RWCollectable* RWHashDictionary::findValue(const RWCollectable* key) const {
  const auto at = map_->pairs.find(key);
  return at == map_->pairs.end() ? nullptr : at->second;
}

RWCollectable* RWHashDictionary::findValue(const RWCollectable* key, RWCollectable* newValue) {
  const auto at = map_->pairs.find(key);
  if (at == map_->pairs.end()) return nullptr;
  RWCollectable* old = at->second;
  at->second = newValue;
  return old;
}
