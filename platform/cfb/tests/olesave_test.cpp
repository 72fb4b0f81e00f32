// olesave_test.cpp - an object saved into a storage: its class id first, then its streams, and
// the first failure stops the steps
#include <gtest/gtest.h>

#include "cfb/classstg.h"
#include "cfb/olesave.h"
#include "cfbtesting.h"
#include "com/object.h"

namespace {

using namespace cfbtesting;

// Saves a small persistent object into a storage held in memory and checks what OleSave leaves
// there. OleSave stores the object's class id, which ReadClassStg reads back, and then has the
// object write its one stream. The count of saves shows which attempts got as far as the object.
constexpr CLSID kSavedClass = {0xCB861B88, 0x543F, 0x48D2, {0x9F, 0xD7, 0x96, 0xFD, 0x12, 0x19, 0x42, 0x31}};

class SavedObject : public com::Object<IPersistStorage> {
 public:
  HRESULT GetClassID(CLSID* clsid) override {
    *clsid = kSavedClass;
    return S_OK;
  }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT InitNew(IStorage*) override { return S_OK; }
  HRESULT Load(IStorage*) override { return S_OK; }
  HRESULT Save(IStorage* storage, BOOL) override {
    ++saves;
    // A result set by the test is handed back before anything is written, so a failing save adds
    // no stream of its own.
    return saveResult != S_OK ? saveResult : PutStream(storage, u"Contents", Pattern(700, 3));
  }
  HRESULT SaveCompleted(IStorage*) override { return S_OK; }
  HRESULT HandsOffStorage() override { return S_OK; }
  HRESULT saveResult = S_OK;
  int saves = 0;
};

TEST(OleSaveTest, WritesTheClassIdAndTheObjectsStreams) {
  com::ComPtr<ILockBytes> bytes;
  ASSERT_EQ(CreateILockBytesOnMemory(bytes.Receive()), S_OK);
  com::ComPtr<IStorage> storage;
  ASSERT_EQ(StgCreateDocfileOnILockBytes(bytes.Get(), kCreateElement, 0, storage.Receive()), S_OK);
  SavedObject object;
  ASSERT_EQ(OleSave(&object, storage.Get(), FALSE), S_OK);
  CLSID read{};
  ASSERT_EQ(ReadClassStg(storage.Get(), &read), S_OK);
  EXPECT_EQ(read, kSavedClass);
  EXPECT_EQ(GetStream(storage.Get(), u"Contents"), Pattern(700, 3));

  object.saveResult = STG_E_MEDIUMFULL;
  EXPECT_EQ(OleSave(&object, storage.Get(), FALSE), STG_E_MEDIUMFULL);
  EXPECT_EQ(OleSave(&object, nullptr, FALSE), E_INVALIDARG);
  // The saves counted are the good one and the failing one; the call with a null storage is
  // refused before it reaches the object.
  EXPECT_EQ(object.saves, 2);
}

}  // namespace
