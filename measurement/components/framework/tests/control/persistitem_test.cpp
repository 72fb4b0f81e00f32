// persistitem_test.cpp - class tags around persisted items: the bytes written, refused streams of
// other classes, items that read short, and failures thrown by items
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "../memorystream.h"
#include "com/stream.h"
#include "com/unknown.h"
#include "qzframework/persist/qzPersistItem.h"

namespace {

// Writes its value as four bytes and reads back as many as it is told; may throw instead.
struct RecordItem {
  std::int32_t value = 0;
  ULONG bytesToRead = 4;
  int throwKind = 0;  // 1 a status, 2 something else
  BOOL savedClearDirty = FALSE;
  long seenVersion = 0;

  HRESULT PersistSave(IStream* stream, BOOL clearDirty, long version) {
    savedClearDirty = clearDirty;
    seenVersion = version;
    Throw();
    return com::WriteAll(stream, &value, 4);
  }
  HRESULT PersistLoad(IStream* stream, long version) {
    seenVersion = version;
    Throw();
    value = 0;
    return com::ReadAll(stream, &value, bytesToRead);
  }
  void Throw() const {
    if (throwKind == 1) throw static_cast<std::int32_t>(E_ACCESSDENIED);
    if (throwKind == 2) throw std::runtime_error("broken");
  }
};

class PersistItemTest : public testing::Test {
 protected:
  void Rewind() { memory_.Rewind(); }
  std::vector<std::uint8_t> Bytes() { return memory_.Bytes(); }

  MemoryStream memory_;
  com::ComPtr<IStream>& stream_ = memory_.stream;
};

TEST_F(PersistItemTest, FramesTheItemWithItsTagAndReadsItBack) {
  RecordItem saved{0x11223344};
  ASSERT_EQ(CqzPersistItem::Save(stream_.Get(), TRUE, 7, saved, "CqzModel"), S_OK);
  EXPECT_EQ(saved.savedClearDirty, TRUE);
  EXPECT_EQ(saved.seenVersion, 7);

  const char tag[16] = ".?AVCqzModel@@";
  std::vector<std::uint8_t> expected(tag, tag + 16);
  expected.insert(expected.end(), {0x44, 0x33, 0x22, 0x11});
  expected.insert(expected.end(), tag, tag + 16);
  EXPECT_EQ(Bytes(), expected);

  RecordItem loaded;
  EXPECT_EQ(CqzPersistItem::Load(stream_.Get(), 7, loaded, "CqzModel"), S_OK);
  EXPECT_EQ(loaded.value, 0x11223344);
  EXPECT_EQ(loaded.seenVersion, 7);
}

TEST_F(PersistItemTest, LongClassNamesKeepFifteenCharactersAndOneNul) {
  char tag[16];
  CqzPersistItem::MakeTag("CqzEYEMeasModel", tag);
  EXPECT_EQ(std::string(tag, 16), std::string(".?AVCqzEYEMeasM", 15) + '\0');

  RecordItem saved{5};
  ASSERT_EQ(CqzPersistItem::Save(stream_.Get(), FALSE, 1, saved, "CqzEYEMeasModel"), S_OK);
  Rewind();
  // Names that share the first 15 characters of the decorated form share the tag.
  RecordItem loaded;
  EXPECT_EQ(CqzPersistItem::Load(stream_.Get(), 1, loaded, "CqzEYEMeasMonitor"), S_OK);
  EXPECT_EQ(loaded.value, 5);
}

TEST_F(PersistItemTest, AnotherClassOrAShortReadIsRefusedAsCorrupt) {
  RecordItem saved{5};
  ASSERT_EQ(CqzPersistItem::Save(stream_.Get(), FALSE, 1, saved, "CqzGraph"), S_OK);
  // Another class is refused at the first tag, without calling the item.
  Rewind();
  RecordItem other;
  other.value = 99;
  EXPECT_EQ(CqzPersistItem::Load(stream_.Get(), 1, other, "CqzGrid"), CqzPersistItem::kDocfileCorrupt);
  EXPECT_EQ(other.value, 99);
  EXPECT_EQ(other.seenVersion, 0);
  // An item that reads fewer bytes than it wrote meets its own data instead of the closing tag.
  Rewind();
  RecordItem shortReader;
  shortReader.bytesToRead = 2;
  EXPECT_EQ(CqzPersistItem::Load(stream_.Get(), 1, shortReader, "CqzGraph"), CqzPersistItem::kDocfileCorrupt);
}

TEST_F(PersistItemTest, TruncatedStreamsGiveTheReadFailure) {
  for (ULONG size : {0u, 10u, 20u, 30u}) {
    stream_->SetSize(ULARGE_INTEGER{0});
    Rewind();
    RecordItem saved{5};
    ASSERT_EQ(CqzPersistItem::Save(stream_.Get(), FALSE, 1, saved, "CqzGraph"), S_OK);
    stream_->SetSize(ULARGE_INTEGER{size});
    Rewind();
    RecordItem loaded;
    EXPECT_EQ(CqzPersistItem::Load(stream_.Get(), 1, loaded, "CqzGraph"), E_FAIL) << size;
  }
}

TEST_F(PersistItemTest, ThrownFailuresBecomeResults) {
  struct Case {
    int throwKind;
    HRESULT onSave;
    HRESULT onLoad;
  };
  for (const Case& c : {Case{1, E_ACCESSDENIED, E_ACCESSDENIED},
                        Case{2, CqzPersistItem::kUnknownFailure, CqzPersistItem::kDocfileCorrupt}}) {
    com::ComPtr<IStream> stream;
    CreateStreamOnMemory(stream.Receive());
    RecordItem good{3};
    ASSERT_EQ(CqzPersistItem::Save(stream.Get(), FALSE, 1, good, "CqzGraph"), S_OK);
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);

    RecordItem failing;
    failing.throwKind = c.throwKind;
    EXPECT_EQ(CqzPersistItem::Load(stream.Get(), 1, failing, "CqzGraph"), c.onLoad) << c.throwKind;
    EXPECT_EQ(CqzPersistItem::Save(stream.Get(), FALSE, 1, failing, "CqzGraph"), c.onSave) << c.throwKind;
  }
}

}  // namespace
