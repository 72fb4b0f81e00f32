// chunks_test.cpp - pattern data stored in chunks: boundaries, shrinking, rewriting one chunk, stale hand-outs
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settingsdb/stsegment.h"
#include "settingsdbtestsupport.h"

namespace {

// Stores one segment, PATTERN in folder SET1, with generated bytes and checks both what loads back
// and which chunk rows a save leaves or writes. Saves go through the interface held by
// ChunkFixture, while ChunkRows and ChunkWriteLog open connections of their own to the same
// database file and look at the tables underneath. A test therefore needs a finished save before
// it counts rows. The last two tests hold a record in one interface while a second one replaces or
// recreates its row, then check that saving the older hand-out stores it whole.
constexpr std::uint64_t kChunk = STByteStream::kChunkSize;

// Adding i / kChunk shifts the sequence by one from chunk to chunk, so swapped or repeated chunks
// show up even if i * 131 comes round to the same value at a chunk boundary. With seed 2, byte 0
// is 2 and byte 1 is 133.
std::string Pattern(std::uint64_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (std::uint64_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed + i / kChunk) & 0xFF);
  return bytes;
}

// Row ids of the stored chunks of every segment, by chunk number.
std::map<std::int64_t, std::int64_t> ChunkRows(const std::string& path) {
  sqlite3* db = nullptr;
  std::map<std::int64_t, std::int64_t> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    // There is no filter by segment, so equal chunk numbers of two segments would fall into one
    // map entry. The size of the map equals the number of rows only while a single segment is
    // stored, as in these tests.
    sqlite3_prepare_v2(db, "SELECT chunk, rowid FROM segment_chunks", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) rows[sqlite3_column_int64(query, 0)] = sqlite3_column_int64(query, 1);
    sqlite3_finalize(query);
  }
  // Runs after a failed open too, because sqlite3_open_v2 usually hands back a handle that must be
  // closed even then.
  sqlite3_close(db);
  return rows;
}

// From its creation on, counts the writes of each chunk number: triggers in
// the database file note every chunk row inserted or updated.
class ChunkWriteLog {
public:
  // The table segment_chunks must exist by now, since the triggers are attached to it. They live
  // in the file, not in this connection, so they also fire for writes made by the interfaces.
  explicit ChunkWriteLog(const std::string& path) : path_(path) {
    Run("CREATE TABLE chunk_writes(chunk INTEGER NOT NULL);"
        "CREATE TRIGGER chunk_inserted AFTER INSERT ON segment_chunks"
        " BEGIN INSERT INTO chunk_writes VALUES(NEW.chunk); END;"
        "CREATE TRIGGER chunk_updated AFTER UPDATE ON segment_chunks"
        " BEGIN INSERT INTO chunk_writes VALUES(NEW.chunk); END;");
  }
  std::map<std::int64_t, std::int64_t> Counts() const {
    std::map<std::int64_t, std::int64_t> counts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* query = nullptr;
      // A chunk that was not written has no entry at all, so comparing the whole map also proves
      // that the other chunks were left alone.
      sqlite3_prepare_v2(db, "SELECT chunk, count(*) FROM chunk_writes GROUP BY chunk", -1, &query, nullptr);
      while (sqlite3_step(query) == SQLITE_ROW)
        counts[sqlite3_column_int64(query, 0)] = sqlite3_column_int64(query, 1);
      sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return counts;
  }

private:
  // A void method of its own, because ASSERT_EQ returns from the function it stands in, which a
  // constructor does not allow.
  void Run(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::string path_;
};

class ChunkFixture : public ::testing::Test {
protected:
  // Mode 1 hands out the record whether or not it is stored yet. The stream is reset first because
  // the boundary test stores several sizes under the same name. A failed ASSERT ends only this
  // helper, not the calling test.
  void Store(const std::string& bytes) {
    STSegment* segment = nullptr;
    ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", segment, 1, 0));
    segment->GetByteStream().reset();
    segment->GetByteStream().put(bytes.data(), bytes.size());
    ASSERT_EQ(base_.db.SaveObject(segment, base_.conditions, 1), 0);
    base_.db.PassBack(segment);
  }
  // The fallback text keeps a missing record apart from a stored empty one, which matters for size
  // 0.
  std::string LoadFresh() {
    return base_.ShowStored("PATTERN", "SET1", [](STSegment& segment) { return ReadAll(segment.GetByteStream()); })
        .value_or("<missing>");
  }
  std::string Path() const { return base_.manager.DatabasePath(); }

  SystemDatabase base_;
};

}  // namespace

TEST_F(ChunkFixture, SegmentsAroundChunkBoundariesRoundTrip) {
  // Covers no data, a single byte, one byte either side of a full chunk, the full chunk itself,
  // and three and a half chunks.
  for (std::uint64_t size : {std::uint64_t{0}, std::uint64_t{1}, kChunk - 1, kChunk, kChunk + 1, kChunk * 7 / 2}) {
    const std::string bytes = Pattern(size, static_cast<unsigned>(size));
    Store(bytes);
    EXPECT_EQ(LoadFresh(), bytes) << size;
    // Division rounded up: size 0 gives no row, kChunk gives 1, kChunk + 1 gives 2 and three and a
    // half chunks give 4.
    EXPECT_EQ(ChunkRows(Path()).size(), (size + kChunk - 1) / kChunk) << size;
  }
}

TEST_F(ChunkFixture, ShrinkingDropsTheTrailingChunks) {
  const std::string bytes = Pattern(kChunk * 7 / 2, 1);
  Store(bytes);
  STSegment* segment = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", segment, 2, 0));
  // Cuts four chunks down to 1.2, so chunk 1 becomes partial and the rows of chunks 2 and 3 have
  // to go.
  segment->GetByteStream().truncate(kChunk + kChunk / 5);
  ASSERT_EQ(base_.db.SaveObject(segment, base_.conditions, 1), 0);
  base_.db.PassBack(segment);
  EXPECT_EQ(LoadFresh(), bytes.substr(0, kChunk + kChunk / 5));
  EXPECT_EQ(ChunkRows(Path()).size(), 2u);
}

TEST_F(ChunkFixture, ChangingOneChunkRewritesOnlyThatChunk) {
  std::string bytes = Pattern(kChunk * 7 / 2, 2);
  Store(bytes);
  ASSERT_EQ(ChunkRows(Path()).size(), 4u);
  // Created after Store, so the four inserts of the first save are not counted.
  const ChunkWriteLog writes(Path());

  STSegment* segment = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", segment, 2, 0));
  // The seven bytes at offsets 10 to 16 of chunk 2 stay inside that chunk, so exactly one chunk
  // changes.
  const std::uint64_t at = 2 * kChunk + 10;
  segment->GetByteStream().setPointer(STByteStream::kWrite, at);
  segment->GetByteStream().put("CHANGED", 7);
  ASSERT_EQ(base_.db.SaveObject(segment, base_.conditions, 1), 0);
  bytes.replace(at, 7, "CHANGED");
  const std::map<std::int64_t, std::int64_t> onlyChunkTwo{{2, 1}};
  EXPECT_EQ(writes.Counts(), onlyChunkTwo);
  EXPECT_EQ(LoadFresh(), bytes);

  // A second save of the same hand-out without changes writes no chunk.
  ASSERT_EQ(base_.db.SaveObject(segment, base_.conditions, 1), 0);
  EXPECT_EQ(writes.Counts(), onlyChunkTwo);
  base_.db.PassBack(segment);
}

TEST_F(ChunkFixture, AHandOutWhoseRowWasRewrittenElsewhereSavesAllItsChunks) {
  const std::string original = Pattern(kChunk * 3, 3);
  Store(original);
  STSegment* held = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", held, 2, 0));

  // Another interface replaces the stored segment meanwhile.
  auto other = base_.OpenAnother();
  STSegment* theirs = nullptr;
  ASSERT_TRUE(other->GetObject("PATTERN", "SET1", theirs, 2, 0));
  // Same length as the original but another seed, so a mixture of both versions differs in content
  // though not in the number of chunks.
  const std::string replacement = Pattern(kChunk * 3, 99);
  theirs->GetByteStream().setPointer(STByteStream::kWrite, 0);
  theirs->GetByteStream().put(replacement.data(), replacement.size());
  ASSERT_EQ(other->SaveObject(theirs, base_.conditions, 1), 0);
  other->PassBack(theirs);

  // Saving the older hand-out after one small change must store all of it,
  // not its one changed chunk over the other interface's data.
  std::string expected = original;
  // Byte 5 lies in chunk 0. Writing just that chunk would leave chunks 1 and 2 with the bytes of
  // seed 99.
  held->GetByteStream().setPointer(STByteStream::kWrite, 5);
  held->GetByteStream().put("x", 1);
  expected[5] = 'x';
  ASSERT_EQ(base_.db.SaveObject(held, base_.conditions, 1), 0);
  base_.db.PassBack(held);
  EXPECT_EQ(LoadFresh(), expected);
}

TEST_F(ChunkFixture, ARemovedAndRecreatedRowIsNotMistakenForTheOldOne) {
  const std::string original = Pattern(kChunk * 2, 4);
  Store(original);
  STSegment* held = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", held, 2, 0));
  auto other = base_.OpenAnother();
  ASSERT_EQ(other->RemoveObject("PATTERN", "SET1", base_.conditions), 0);
  STSegment* recreated = nullptr;
  ASSERT_TRUE(other->GetObject("PATTERN", "SET1", recreated, 1, 0));
  recreated->GetByteStream().put("new", 3);
  ASSERT_EQ(other->SaveObject(recreated, base_.conditions, 1), 0);
  other->PassBack(recreated);

  // The held segment was not changed since it was loaded, yet both chunks must be written: its old
  // row is gone, and skipping unchanged chunks would leave "new" in the file.
  ASSERT_EQ(base_.db.SaveObject(held, base_.conditions, 1), 0);
  base_.db.PassBack(held);
  EXPECT_EQ(LoadFresh(), original);
}
