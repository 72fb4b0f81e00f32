// extendedrecord_test.cpp - a record's own fields after its base's part, fields in a row and
// fields read into subjects
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "../memorystream.h"
#include "qzframework/persist/qzExtendedRecord.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzSubject.h"

namespace {

constexpr HRESULT kBaseFailed = static_cast<HRESULT>(0x80030103u);

// The base's part answers what a test sets.
struct SharedPart {
  virtual ~SharedPart() = default;
  virtual HRESULT PersistSave(IStream*, BOOL, std::int32_t) { return base; }
  virtual HRESULT PersistLoad(IStream*, std::int32_t) { return base; }
  HRESULT base = S_OK;
};

struct Record : CqzExtendedRecord_t<SharedPart> {
  HRESULT SaveFields(IStream*, BOOL, std::int32_t) override { return Own(); }
  HRESULT LoadFields(IStream*, std::int32_t) override { return Own(); }
  void AfterLoad(HRESULT result) override { told.push_back(result); }
  HRESULT Own() {
    ++ownCalls;
    if (throws) throw std::runtime_error("own fields");
    return own;
  }
  HRESULT own = S_OK;
  bool throws = false;
  int ownCalls = 0;
  std::vector<HRESULT> told;
};

TEST(ExtendedRecordTest, OwnFieldsFollowASucceededBasePartAndLoadsAreTold) {
  struct Case {
    const char* what;
    HRESULT base, own;
    bool throws;
    HRESULT expected;
    int ownCalls;
    std::vector<HRESULT> told;
  } cases[] = {
      {"own fields give the status", S_OK, S_FALSE, false, S_FALSE, 2, {S_FALSE}},
      {"a failed base part skips them", kBaseFailed, S_OK, false, kBaseFailed, 0, {kBaseFailed}},
      {"an exception gives E_FAIL, untold", S_OK, S_OK, true, E_FAIL, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStream stream;
    Record record;
    record.base = c.base;
    record.own = c.own;
    record.throws = c.throws;
    EXPECT_EQ(record.PersistSave(stream.Get(), 1, 3), c.expected);
    EXPECT_EQ(record.PersistLoad(stream.Get(), 3), c.expected);
    EXPECT_EQ(record.ownCalls, c.ownCalls);
    EXPECT_EQ(record.told, c.told);
  }
}

TEST(StreamFieldsTest, FieldsGoOneAfterTheOtherWithBoolsAsOneByte) {
  MemoryStream stream;
  ASSERT_EQ(NqzPersist::WriteFields(stream.Get(), std::int32_t{0x01020304}, true, std::uint8_t{7}, false), S_OK);
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{4, 3, 2, 1, 1, 7, 0}));
  std::int32_t whole = 0;
  bool on = false, off = true;
  std::uint8_t small = 0;
  ASSERT_EQ(NqzPersist::ReadFields(stream.Get(), whole, on, small, off), S_OK);
  EXPECT_EQ(whole, 0x01020304);
  EXPECT_TRUE(on);
  EXPECT_EQ(small, 7);
  EXPECT_FALSE(off);
}

TEST(StreamFieldsTest, ReadingStopsAtTheFirstFieldThatIsNotThere) {
  MemoryStream stream;
  stream.Set({2, 0, 0, 0, 9});
  std::int32_t first = 0, second = 5, third = 6;
  EXPECT_TRUE(FAILED(NqzPersist::ReadFields(stream.Get(), first, second, third)));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(third, 6);
}

TEST(StreamFieldsTest, ReadIntoGivesTheSubjectItsOwnTypeAndLeavesItOnAFailure) {
  enum class Kind : std::int32_t { None, Second = 2 };
  MemoryStream stream;
  stream.Set({2, 0, 0, 0, 5});
  NqzTools::CqzSimpleSubject<Kind> kind{Kind::None};
  NqzTools::CqzSimpleSubject<bool> flag{false};
  NqzTools::CqzSimpleSubject<double> untouched{1.5};
  EXPECT_EQ(NqzPersist::ReadInto(stream.Get(), kind, std::int32_t{0}), S_OK);
  EXPECT_EQ(NqzPersist::ReadInto(stream.Get(), flag), S_OK);
  EXPECT_TRUE(FAILED(NqzPersist::ReadInto(stream.Get(), untouched)));
  EXPECT_EQ(kind.Value(), Kind::Second);
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(untouched.Value(), 1.5);
}

}  // namespace
