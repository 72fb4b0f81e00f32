// recordaccess.h - the storage layer's access to the insides of the records
#pragma once

#include <cstdint>
#include <vector>

#include "segmentparameters.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stitem.h"
#include "settingsdb/stprofile.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

// The record classes name this class their friend so that the codecs and the
// storage can read and fill them without widening their public interface.
class RecordAccess {
public:
  // Identity and the stored row a record came from.
  static void Name(STItem& item, const Dstring& name, const Dstring& folder) {
    item.name_ = name;
    item.folder_ = folder;
  }
  static std::int64_t StoredId(const STItem& item) { return item.storedId_; }
  static std::int64_t StoredGeneration(const STItem& item) { return item.storedGeneration_; }
  static void SetStored(STItem& item, std::int64_t id, std::int64_t generation) {
    item.storedId_ = id;
    item.storedGeneration_ = generation;
  }

  static SettingContent& Content(STSetting& setting) { return *setting.content_; }
  static const SettingContent& Content(const STSetting& setting) { return *setting.content_; }
  static ProfileContent& Content(STProfile& profile) { return *profile.content_; }
  static const ProfileContent& Content(const STProfile& profile) { return *profile.content_; }

  // Segment fields that have no public setter or getter.
  static int Type(const STSegment& segment) { return segment.type_; }
  static void SetType(STSegment& segment, int type) { segment.type_ = type; }
  static SegmentParameters& Parameters(STSegment& segment) { return *segment.parameters_; }
  static const SegmentParameters& Parameters(const STSegment& segment) { return *segment.parameters_; }

  // A live segment takes a saved copy of its row: header and parameters, the
  // pattern data too when the save replaced it (else its own data, changed or
  // not, still stands on the stored data), and the stored row's generation.
  static void TakeSaved(STSegment& live, const STSegment& saved, bool dataReplaced) {
    live.width_ = saved.width_;
    live.length_ = saved.length_;
    live.semantic_ = saved.semantic_;
    live.type_ = saved.type_;
    live.coding_ = saved.coding_;
    *live.parameters_ = *saved.parameters_;
    if (dataReplaced) live.data_ = saved.data_;
    SetStored(live, saved.storedId_, saved.storedGeneration_);
  }

  // Chunks of a byte stream.
  static std::size_t ChunkCount(const STByteStream& stream) { return stream.chunks_.size(); }
  static const STByteStream::Chunk& Chunk(const STByteStream& stream, std::size_t index) {
    return stream.chunks_[index];
  }
  static bool ChunkDirty(const STByteStream& stream, std::size_t index) { return stream.dirty_[index]; }
  static void MarkClean(STByteStream& stream) { stream.dirty_.assign(stream.chunks_.size(), false); }
  // Appends a chunk as loaded from storage (clean).
  static void AppendChunk(STByteStream& stream, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    stream.chunks_.emplace_back(bytes, bytes + size);
    stream.dirty_.push_back(false);
    stream.length_ += size;
  }
};
