// bytestream_test.cpp - read and write positions, growth, truncation and chunk boundaries of STByteStream
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settingsdb/stbytestream.h"
#include "settingsdbtestsupport.h"

namespace {

void Put(STByteStream& stream, const std::string& bytes) {
  ASSERT_EQ(stream.put(bytes.data(), bytes.size()), static_cast<std::int64_t>(bytes.size()));
}

// Byte i of a test pattern that differs from chunk to chunk.
unsigned char PatternByte(std::uint64_t i) { return static_cast<unsigned char>((i * 7 + i / 1000) & 0xFF); }

}  // namespace

TEST(ByteStream, PutOverwritesFromTheWritePositionAndGrowsPastTheEnd) {
  STByteStream stream;
  Put(stream, "abcdef");
  ASSERT_EQ(stream.setPointer(STByteStream::kWrite, 2), 0);
  Put(stream, "XY");
  EXPECT_EQ(ReadAll(stream), "abXYef");
  ASSERT_EQ(stream.setPointer(STByteStream::kWrite, 5), 0);
  Put(stream, "123");
  EXPECT_EQ(ReadAll(stream), "abXYe123");
  EXPECT_EQ(stream.length(), 8u);
}

TEST(ByteStream, AWritePositionPastTheEndLeavesZeroBytesInTheGap) {
  STByteStream stream;
  ASSERT_EQ(stream.setPointer(STByteStream::kWrite, 4), 0);
  EXPECT_EQ(stream.length(), 0u);  // positioning alone does not grow the stream
  Put(stream, "a");
  EXPECT_EQ(ReadAll(stream), std::string("\0\0\0\0a", 5));
}

TEST(ByteStream, ReadAndWritePositionsMoveIndependently) {
  STByteStream stream;
  Put(stream, "hello");
  char buffer[3] = {};
  ASSERT_EQ(stream.get(buffer, 2), 2u);  // the read position started at 0
  Put(stream, "!");                      // the write position is at 5
  ASSERT_EQ(stream.get(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "llo");
  EXPECT_EQ(ReadAll(stream), "hello!");
  ASSERT_EQ(stream.setPointer(STByteStream::kRead, 5), 0);
  EXPECT_EQ(stream.get(buffer, 3), 1u);  // only what is left
}

TEST(ByteStream, SetPointerRefusesPositionsWithoutRoom) {
  struct Case {
    int kind;
    std::uint64_t position;
    int expected;
  } cases[] = {
      {STByteStream::kRead, 4, 0},    // at the end
      {STByteStream::kRead, 5, -1},   // past the end
      {STByteStream::kWrite, 100, 0},  // writes may start past the end
      {STByteStream::kWrite, STByteStream::kMaxLength, 0},
      {STByteStream::kWrite, STByteStream::kMaxLength + 1, -1},
      {7, 0, -1},  // no such kind
  };
  for (const Case& c : cases) {
    STByteStream stream;
    Put(stream, "abcd");
    EXPECT_EQ(stream.setPointer(c.kind, c.position), c.expected) << c.kind << " " << c.position;
  }
}

TEST(ByteStream, PutRefusesToGrowBeyondTheLimit) {
  STByteStream stream;
  Put(stream, "ab");
  ASSERT_EQ(stream.setPointer(STByteStream::kWrite, STByteStream::kMaxLength - 1), 0);
  EXPECT_EQ(stream.put("xy", 2), -1);
  EXPECT_EQ(stream.length(), 2u);
}

TEST(ByteStream, ExtendAddsZeroBytesAndKeepsThePositions) {
  const std::uint64_t chunk = STByteStream::kChunkSize;
  const struct {
    std::uint64_t length;
    int expected;
    std::uint64_t after;
  } cases[] = {
      {2, 0, 4},                          // shorter: nothing changes
      {4, 0, 4},                          // the length it has
      {6, 0, 6},                          // inside the first chunk
      {2 * chunk + 5, 0, 2 * chunk + 5},  // whole chunks and part of one
      {STByteStream::kMaxLength + 1, -1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    STByteStream stream;
    Put(stream, "abcd");
    ASSERT_EQ(stream.setPointer(STByteStream::kRead, 1), 0);
    ASSERT_EQ(stream.setPointer(STByteStream::kWrite, 2), 0);
    EXPECT_EQ(stream.extend(c.length), c.expected);
    ASSERT_EQ(stream.length(), c.after);
    char read = 0;
    ASSERT_EQ(stream.get(&read, 1), 1u);
    EXPECT_EQ(read, 'b');
    Put(stream, "XY");
    const std::string all = ReadAll(stream);
    EXPECT_EQ(all.substr(0, 4), "abXY");
    EXPECT_EQ(all.size(), std::max<std::uint64_t>(c.after, 4));
    EXPECT_EQ(all.find_first_not_of('\0', 4), std::string::npos);
  }
}

TEST(ByteStream, TruncateCutsAndPullsPositionsBack) {
  STByteStream stream;
  Put(stream, "abcdefgh");
  stream.setPointer(STByteStream::kRead, 7);
  stream.truncate(3);
  EXPECT_EQ(stream.length(), 3u);
  char c = 0;
  EXPECT_EQ(stream.get(&c, 1), 0u);  // the read position moved to the new end
  Put(stream, "Z");                  // so did the write position
  EXPECT_EQ(ReadAll(stream), "abcZ");
  stream.truncate(10);  // longer than the stream: nothing changes
  EXPECT_EQ(stream.length(), 4u);
}

TEST(ByteStream, ResetEmptiesTheStream) {
  STByteStream stream;
  Put(stream, "abc");
  stream.reset();
  EXPECT_EQ(stream.length(), 0u);
  Put(stream, "x");
  EXPECT_EQ(ReadAll(stream), "x");
}

TEST(ByteStream, DataSpanningChunkBoundariesReadsBackInOtherPieces) {
  const std::uint64_t total = STByteStream::kChunkSize * 7 / 2;
  std::vector<unsigned char> bytes(total);
  for (std::uint64_t i = 0; i < total; ++i) bytes[i] = PatternByte(i);
  STByteStream stream;
  for (std::uint64_t done = 0; done < total;) {
    const std::uint64_t piece = std::min<std::uint64_t>(77777, total - done);
    ASSERT_EQ(stream.put(bytes.data() + done, piece), static_cast<std::int64_t>(piece));
    done += piece;
  }
  ASSERT_EQ(stream.length(), total);
  std::vector<unsigned char> back(total);
  for (std::uint64_t done = 0; done < total;) {
    const std::uint64_t got = stream.get(back.data() + done, 100003);
    ASSERT_GT(got, 0u);
    done += got;
  }
  EXPECT_EQ(back, bytes);
}

TEST(ByteStream, AnnouncedLengthsAndStraddlingPutsKeepEveryByte) {
  const std::uint64_t total = STByteStream::kChunkSize * 5 / 2;
  std::vector<unsigned char> bytes(total);
  for (std::uint64_t i = 0; i < total; ++i) bytes[i] = PatternByte(i);
  const struct {
    std::uint64_t piece;
    std::uint64_t announced;  // 0: no reserve
  } cases[] = {{4096, 0}, {4096, total}, {4096, total / 3}, {300000, total * 2}, {total, total}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.piece) + " " + std::to_string(c.announced));
    STByteStream stream;
    Put(stream, "old");
    if (c.announced != 0) stream.reserve(c.announced);
    EXPECT_EQ(ReadAll(stream), "old");  // announcing changes nothing
    ASSERT_EQ(stream.setPointer(STByteStream::kWrite, 0), 0);
    for (std::uint64_t done = 0; done < total;) {
      const std::uint64_t piece = std::min(c.piece, total - done);
      ASSERT_EQ(stream.put(bytes.data() + done, piece), static_cast<std::int64_t>(piece));
      done += piece;
    }
    // One put over the end of the data and past it, across a chunk boundary.
    const std::uint64_t from = total - 10;
    const std::vector<unsigned char> tail(STByteStream::kChunkSize, 0xEE);
    ASSERT_EQ(stream.setPointer(STByteStream::kWrite, from), 0);
    ASSERT_EQ(stream.put(tail.data(), tail.size()), static_cast<std::int64_t>(tail.size()));
    std::vector<unsigned char> expected(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(from));
    expected.insert(expected.end(), tail.begin(), tail.end());
    ASSERT_EQ(stream.length(), expected.size());
    EXPECT_TRUE(ReadAll(stream) == std::string(expected.begin(), expected.end()));
  }
}
