// hashdictionary_test.cpp - the ordered key-to-value dictionary and its iterator
#include <gtest/gtest.h>

#include "containers/rwcollectablestring.h"
#include "containers/rwhashdictionary.h"
#include "containers/rwhashdictionaryiterator.h"

namespace {

class DictionaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    dictionary.insertKeyAndValue(&beta, &two);
    dictionary.insertKeyAndValue(&alpha, &one);
  }
  RWCollectableString alpha{"alpha"};
  RWCollectableString beta{"beta"};
  RWCollectableString one{"1"};
  RWCollectableString two{"2"};
  RWHashDictionary dictionary;
};

}  // namespace

TEST_F(DictionaryTest, FindsByEqualKey) {
  const RWCollectableString probe("beta");
  EXPECT_EQ(dictionary.find(&probe), &beta);
  EXPECT_EQ(dictionary.findValue(&probe), &two);
  const RWCollectableString absent("gamma");
  EXPECT_EQ(dictionary.find(&absent), nullptr);
  EXPECT_EQ(dictionary.findValue(&absent), nullptr);
}

TEST_F(DictionaryTest, EqualKeyIsRefused) {
  RWCollectableString again("alpha");
  RWCollectableString other("x");
  EXPECT_EQ(dictionary.insertKeyAndValue(&again, &other), nullptr);
  EXPECT_EQ(dictionary.find(&again), &alpha);
  EXPECT_EQ(dictionary.findValue(&again), &one);
}

TEST_F(DictionaryTest, FindValueWithNewValueReplacesIt) {
  RWCollectableString three("3");
  const RWCollectableString probe("alpha");
  EXPECT_EQ(dictionary.findValue(&probe, &three), &one);
  EXPECT_EQ(dictionary.findValue(&probe), &three);
  const RWCollectableString absent("gamma");
  EXPECT_EQ(dictionary.findValue(&absent, &three), nullptr);
  EXPECT_EQ(dictionary.find(&absent), nullptr);
}

TEST_F(DictionaryTest, RemoveGivesTheStoredKey) {
  const RWCollectableString probe("alpha");
  EXPECT_EQ(dictionary.remove(&probe), &alpha);
  EXPECT_EQ(dictionary.find(&probe), nullptr);
  EXPECT_EQ(dictionary.remove(&probe), nullptr);
  dictionary.clear();
  const RWCollectableString other("beta");
  EXPECT_EQ(dictionary.find(&other), nullptr);
}

TEST_F(DictionaryTest, CopyHoldsTheSamePairs) {
  RWHashDictionary copy(dictionary);
  dictionary.clear();
  const RWCollectableString probe("beta");
  EXPECT_EQ(copy.findValue(&probe), &two);
  dictionary = copy;
  EXPECT_EQ(dictionary.find(&probe), &beta);
}

TEST_F(DictionaryTest, IteratorWalksInKeyOrder) {
  RWHashDictionaryIterator it(dictionary);
  EXPECT_EQ(it(), &alpha);
  EXPECT_EQ(it.key(), &alpha);
  EXPECT_EQ(it.value(), &one);
  EXPECT_EQ(it(), &beta);
  EXPECT_EQ(it.value(), &two);
  EXPECT_EQ(it(), nullptr);
  EXPECT_EQ(it.key(), nullptr);
  EXPECT_EQ(it.value(), nullptr);
  EXPECT_EQ(it(), nullptr);
  it.reset();
  EXPECT_EQ(it(), &alpha);
}
