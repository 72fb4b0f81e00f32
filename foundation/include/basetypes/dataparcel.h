// dataparcel.h - ordered list of DataItem, the argument and result list
#pragma once

#include <bit>
#include <new>

#include "basetypes/dataitem.h"

// The argument and result list of commands and firmware calls. The items lie
// side by side in chunks that never move: 8 items, 8, 16, ... doubling up to
// ChunkLength, then ChunkLength each. Indexing is direct, references to items
// stay valid while the parcel grows, and a decoded block of a million values
// fills its chunks in one pass. Items leave the front without moving the rest.
//   DataParcel args;
//   args.append(DataItem(2.5));
//   double d; args[0].GetValue(d);
class DataParcel {
public:
  static constexpr unsigned long ChunkLength = 4096;

  DataParcel() = default;
  DataParcel(const DataParcel& other);
  DataParcel& operator=(const DataParcel& other);
  ~DataParcel();

  // Index of the new element. Inline into a chunk already held, as the next item of a parcel
  // emptied with clear goes.
  unsigned long append(const DataItem& element) {
    const unsigned long position = first_ + count_;
    const unsigned long chunk = ChunkOf(position);
    if (chunk >= chunkSlots_ || chunks_[chunk].items == nullptr) return AppendInNewChunk(element);
    if (!PlainCopy(chunks_[chunk].items + (position - ChunkStart(chunk)), element))
      chunks_[chunk].plain = false;
    return count_++;
  }
  // Appending a parcel to itself copies the items it had at the start.
  void append(const DataParcel& other);
  // Appends copies of items[0] ... items[count - 1].
  void append(const DataItem* items, unsigned long count);
  // Appends one item per value, of the value's kind.
  void appendValues(const long* values, unsigned long count);
  void appendValues(const unsigned long* values, unsigned long count);
  void appendValues(const float* values, unsigned long count);
  void insert(const DataItem& element, unsigned long index);  // nothing past the end
  void remove(unsigned long index);                           // nothing past the end
  void remove();
  // Ends the items and keeps the first chunk: a parcel filled and emptied over and over (a
  // query's answer) asks for no memory again while it stays short. Inline for the few items of
  // the first chunk.
  void clear() {
    if (count_ == 0) return;  // an emptied parcel holds no chunk or just the first
    if (first_ + count_ > kFirstChunk) {
      ClearChunks();
      return;
    }
    Chunk& front = chunks_[0];
    if (!front.plain)
      for (DataItem *item = front.items + first_, *stop = item + count_; item != stop; ++item)
        item->~DataItem();
    front.plain = true;
    first_ = 0;
    count_ = 0;
  }
  void removeLast();
  unsigned long length() const { return count_; }
  void length(unsigned long n);  // drops from the end or appends defaults
  const DataItem& operator[](unsigned long index) const { return *At(index); }  // below length()
  DataItem& operator[](unsigned long index) {  // grows the parcel to index + 1
    if (index >= count_) length(index + 1);
    return *WritableAt(index);
  }

  // True when both have the same length and every pair of items is mostly
  // equal: the reverse of what the operator's name suggests.
  bool operator!=(DataParcel& other);
  void dump() const;

private:
  static constexpr unsigned long kFirstChunk = 8;
  // Chunks 0 ... kGrowingChunks - 1 double in size and together hold ChunkLength items.
  static constexpr unsigned kGrowingChunks = std::bit_width(ChunkLength / kFirstChunk);
  static_assert(std::has_single_bit(ChunkLength) && ChunkLength > kFirstChunk);

  // Items have positions first_ ... first_ + count_ - 1; a position's chunk and offset in it
  // follow from the position alone. The first chunk, where most parcels stay, is tested first.
  static unsigned long ChunkOf(unsigned long position) {
    if (position < kFirstChunk) return 0;
    if (position >= ChunkLength) return position / ChunkLength + kGrowingChunks - 1;
    return std::bit_width(position / kFirstChunk);
  }
  static unsigned long ChunkStart(unsigned long chunk) {
    if (chunk == 0) return 0;
    if (chunk >= kGrowingChunks) return (chunk - kGrowingChunks + 1) * ChunkLength;
    return kFirstChunk << (chunk - 1);
  }
  static unsigned long ChunkCapacity(unsigned long chunk) {
    if (chunk >= kGrowingChunks) return ChunkLength;
    return chunk == 0 ? kFirstChunk : kFirstChunk << (chunk - 1);
  }
  DataItem* At(unsigned long index) const {
    const unsigned long position = first_ + index;
    const unsigned long chunk = ChunkOf(position);
    return chunks_[chunk].items + (position - ChunkStart(chunk));
  }
  DataItem* WritableAt(unsigned long index) {  // the item's chunk is no longer plain
    const unsigned long position = first_ + index;
    const unsigned long chunk = ChunkOf(position);
    chunks_[chunk].plain = false;
    return chunks_[chunk].items + (position - ChunkStart(chunk));
  }

  // A chunk's items. It is plain while every item in it is a number without a tag, as appends
  // of values and of defaults make them and nothing has written to them since: a plain chunk
  // ends without a walk over its items.
  struct Chunk {
    DataItem* items;
    bool plain;
  };

  // Makes a copy of the item at `at` and tells whether the copy is plain (a number or nothing,
  // without a tag: a copy takes the string only of a string item).
  static bool PlainCopy(DataItem* at, const DataItem& item) {
    ::new (at) DataItem(item);
    return item.ValueType() != DIstringT && item.TagType() == DInullT;
  }
  // The run's copies of the items that get(k) gives for its indices. Defined where used.
  template <class Get>
  static auto CopiesOf(Get get);
  // Constructs count items at the end; make(at, n, done) constructs the n items from at on,
  // the done items before them being made already, and tells whether they are all plain.
  // Defined where used.
  template <class Make>
  void AppendRun(unsigned long count, Make make);
  unsigned long AppendInNewChunk(const DataItem& element);
  // Chunks for the positions up to first_ + count - 1.
  void Reserve(unsigned long count);
  void DropFirst();
  void DropLast();
  void EndItems();
  void ClearChunks();
  void FreeChunk(unsigned long chunk);
  void Rebase();

  Chunk* chunks_ = nullptr;  // the chunk directory; null items where no chunk is held
  unsigned long chunkSlots_ = 0;
  unsigned long first_ = 0;
  unsigned long count_ = 0;
};
