// segmentstore.cpp - segments of the database file: header row and pattern data chunks
#include "recordaccess.h"
#include "recordformats.h"
#include "sqlitedb.h"
#include "systemstore.h"

using Result = SystemStore::Result;

namespace {

// Loads the chunks of a segment row into its stream; false unless they are
// numbered 0, 1, ... and all but the last are full, adding up to dataLength.
bool LoadChunks(SqliteDb& db, std::int64_t segmentId, std::uint64_t dataLength, STByteStream& stream,
                bool& failed) {
  // The order by chunk number is what lets the loop check the numbering with a simple counter.
  SqliteStatement query(db, "SELECT chunk, data FROM segment_chunks WHERE segment = ?1 ORDER BY chunk");
  query.BindInt(1, segmentId);
  std::int64_t expected = 0;
  while (query.Step()) {
    const std::size_t size = query.ColumnSize(1);
    // A stream length that is no multiple of kChunkSize means that an earlier chunk was short,
    // which is allowed only for the last one. This return leaves failed alone, so the caller
    // reports damaged data as Missing rather than as a storage error.
    if (query.ColumnInt(0) != expected++ || size == 0 || stream.length() % STByteStream::kChunkSize != 0)
      return false;
    RecordAccess::AppendChunk(stream, query.ColumnData(1), size);
  }
  // Step returns false at the end of the rows and on an error alike; Failed tells the two apart.
  failed = query.Failed();
  return !failed && stream.length() == dataLength;
}

}  // namespace

Result SystemStore::LoadSegment(const std::string& folder, const std::string& name, STSegment& segment,
                                bool withData) {
  // The row and its chunks are read in one transaction, so a save committed by another connection
  // in between cannot pair an old header with new data.
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Read);
  if (!transaction.Ok()) return Result::Failed;
  SqliteStatement query(db_,
                        "SELECT id, generation, data_length, header FROM segments"
                        " WHERE system = ?1 AND folder = ?2 AND name = ?3");
  query.BindInt(1, system_);
  query.BindBlob(2, folder);
  query.BindBlob(3, name);
  if (!query.Step()) return query.Failed() ? Result::Failed : Result::Missing;
  const std::int64_t id = query.ColumnInt(0);
  const std::int64_t generation = query.ColumnInt(1);
  const auto dataLength = static_cast<std::uint64_t>(query.ColumnInt(2));
  // A header that cannot be decoded is treated like an absent row. The columns must be used before
  // the Reset below, which invalidates SQLite's column memory.
  if (!DecodeSegmentHeader(query.ColumnBytes(3), segment)) return Result::Missing;
  query.Reset();
  bool failed = false;
  if (withData && !LoadChunks(db_, id, dataLength, segment.GetByteStream(), failed))
    return failed ? Result::Failed : Result::Missing;
  // Id and generation are recorded after the requested parts have loaded. SaveSegment later
  // compares them with the row to decide whether clean chunks may be skipped.
  RecordAccess::SetStored(segment, id, generation);
  return transaction.Commit() ? Result::Done : Result::Failed;
}

Result SystemStore::WriteChunks(std::int64_t segmentId, const STSegment& segment, bool onlyChanged) {
  const STByteStream& stream = segment.GetByteStream();
  const std::size_t count = RecordAccess::ChunkCount(stream);
  // Updated in place like a setting record: a chunk of unchanged size keeps its
  // pages and only those whose bytes changed are written.
  SqliteStatement write(db_,
                        "INSERT INTO segment_chunks(segment, chunk, data) VALUES(?1, ?2, ?3)"
                        " ON CONFLICT(segment, chunk) DO UPDATE SET data = excluded.data");
  for (std::size_t chunk = 0; chunk < count; ++chunk) {
    // Skipping a clean chunk is right only while the stored row is the one this stream was loaded
    // from or last saved to; the caller establishes that through onlyChanged.
    if (onlyChanged && !RecordAccess::ChunkDirty(stream, chunk)) continue;
    const auto& data = RecordAccess::Chunk(stream, chunk);
    write.BindInt(1, segmentId);
    write.BindInt(2, static_cast<std::int64_t>(chunk));
    write.BindBlob(3, data.data(), data.size());
    if (!write.Run()) return Result::Failed;
    // SQLite refuses new bindings on a statement that has run and not been reset.
    write.Reset();
  }
  // Removes what a longer earlier version left behind. If 5 chunks were stored and the stream now
  // has 3, chunks 3 and 4 go; an empty stream removes them all.
  SqliteStatement trim(db_, "DELETE FROM segment_chunks WHERE segment = ?1 AND chunk >= ?2");
  trim.BindInt(1, segmentId);
  trim.BindInt(2, static_cast<std::int64_t>(count));
  return trim.Run() ? Result::Done : Result::Failed;
}

Result SystemStore::SaveSegment(const std::string& folder, const std::string& name, STSegment& segment,
                                bool asOrigin, bool keepData) {
  // Reading the generation and writing its successor belong to one transaction, so that no other
  // save slips in between.
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Write);
  if (!transaction.Ok()) return Result::Failed;
  const std::string header = EncodeSegmentHeader(segment);
  auto dataLength = static_cast<std::int64_t>(segment.GetByteStream().length());

  SqliteStatement query(db_,
                        "SELECT id, generation, data_length FROM segments"
                        " WHERE system = ?1 AND folder = ?2 AND name = ?3");
  query.BindInt(1, system_);
  query.BindBlob(2, folder);
  query.BindBlob(3, name);
  std::int64_t id = 0;
  // Matches the literal 1 in the INSERT below; an existing row replaces it with its own generation
  // plus one.
  std::int64_t generation = 1;
  bool onlyChanged = false;
  if (query.Step()) {
    id = query.ColumnInt(0);
    generation = query.ColumnInt(1) + 1;
    // Dirty flags are relative to the row the segment came from. If it was loaded at generation 3
    // and another save has made the row 4, its clean chunks may differ from the stored ones, so
    // all are written.
    onlyChanged = asOrigin && id == RecordAccess::StoredId(segment) &&
                  query.ColumnInt(1) == RecordAccess::StoredGeneration(segment);
    // The stored chunks stay in place, so the row must keep the length that describes them and not
    // that of the segment passed in.
    if (keepData) dataLength = query.ColumnInt(2);
    query.Reset();
    SqliteStatement update(db_, "UPDATE segments SET generation = ?2, data_length = ?3, header = ?4 WHERE id = ?1");
    update.BindInt(1, id);
    update.BindInt(2, generation);
    update.BindInt(3, dataLength);
    update.BindBlob(4, header);
    if (!update.Run()) return Result::Failed;
  } else {
    if (query.Failed()) return Result::Failed;
    SqliteStatement insert(db_,
                           "INSERT INTO segments(system, folder, name, generation, data_length, header)"
                           " VALUES(?1, ?2, ?3, 1, ?4, ?5)");
    insert.BindInt(1, system_);
    insert.BindBlob(2, folder);
    insert.BindBlob(3, name);
    insert.BindInt(4, dataLength);
    insert.BindBlob(5, header);
    if (!insert.Run()) return Result::Failed;
    id = db_.LastInsertId();
  }
  // Chunks follow the row because a new segment's id is known only after the insert.
  if ((!keepData && WriteChunks(id, segment, onlyChanged) != Result::Done) || !transaction.Commit())
    return Result::Failed;
  // The segment is updated only after the commit, so a failed save keeps its dirty flags and a
  // retry writes the same chunks. With keepData the flags also stay, since no pattern data was
  // written.
  if (asOrigin) {
    RecordAccess::SetStored(segment, id, generation);
    if (!keepData) RecordAccess::MarkClean(segment.GetByteStream());
  }
  return Result::Done;
}

Result SystemStore::RemoveSegment(const std::string& folder, const std::string& name) {
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::Write);
  if (!transaction.Ok()) return Result::Failed;
  // Chunks go first: their subquery finds the id through the segments row, and deleting that row
  // earlier would leave them orphaned.
  SqliteStatement chunks(db_,
                         "DELETE FROM segment_chunks WHERE segment IN"
                         " (SELECT id FROM segments WHERE system = ?1 AND folder = ?2 AND name = ?3)");
  SqliteStatement row(db_, "DELETE FROM segments WHERE system = ?1 AND folder = ?2 AND name = ?3");
  for (SqliteStatement* statement : {&chunks, &row}) {
    statement->BindInt(1, system_);
    statement->BindBlob(2, folder);
    statement->BindBlob(3, name);
    if (!statement->Run()) return Result::Failed;
  }
  // The row deletion runs last, so the count is about the segments table and not the chunks. A
  // segment without chunks is therefore still reported as removed.
  if (db_.Changes() == 0) return Result::Missing;
  return transaction.Commit() ? Result::Done : Result::Failed;
}

// Begins no transaction itself, so the two deletes take effect together only inside one the caller
// has open. An empty folder is no error: the result is Done with removedAny false.
Result SystemStore::RemoveFolderSegments(const std::string& folder, bool& removedAny) {
  SqliteStatement chunks(db_,
                         "DELETE FROM segment_chunks WHERE segment IN"
                         " (SELECT id FROM segments WHERE system = ?1 AND folder = ?2)");
  SqliteStatement rows(db_, "DELETE FROM segments WHERE system = ?1 AND folder = ?2");
  for (SqliteStatement* statement : {&chunks, &rows}) {
    statement->BindInt(1, system_);
    statement->BindBlob(2, folder);
    if (!statement->Run()) return Result::Failed;
  }
  removedAny = db_.Changes() > 0;
  return Result::Done;
}

Result SystemStore::SegmentExists(const std::string& folder, const std::string& name) {
  SqliteStatement query(db_, "SELECT 1 FROM segments WHERE system = ?1 AND folder = ?2 AND name = ?3");
  query.BindInt(1, system_);
  query.BindBlob(2, folder);
  query.BindBlob(3, name);
  if (query.Step()) return Result::Done;
  return query.Failed() ? Result::Failed : Result::Missing;
}

Result SystemStore::ListSegments(const std::string& folder, std::vector<std::string>& names) {
  // The name column holds blobs, which SQLite compares byte by byte, so the order is
  // case-sensitive and independent of locale.
  SqliteStatement query(db_, "SELECT name FROM segments WHERE system = ?1 AND folder = ?2 ORDER BY name");
  query.BindInt(1, system_);
  query.BindBlob(2, folder);
  return query.CollectBytes(0, names) ? Result::Done : Result::Failed;
}
