// dataparcel.cpp - DataParcel chunks, runs of items, edits and comparison
#include "basetypes/dataparcel.h"

#include <algorithm>
#include <new>

#include "parcelchunks.h"
#include "shortlock.h"

namespace {

constexpr std::size_t kChunkBytes = DataParcel::ChunkLength * sizeof(DataItem);

// Full-size chunks let go of by parcels, kept up to ParcelSpareChunks for the next ones, so that
// large parcels made over and over reuse memory already mapped instead of faulting it in. Its
// state is constant-initialised and it has no destructor: parcels may end during exit.
class ChunkShelf {
public:
  void* take() {
    lock_.lock();
    ++inUse_;
    void* chunk = spareCount_ > 0 ? spares_[--spareCount_] : nullptr;
    lock_.unlock();
    return chunk != nullptr ? chunk : ::operator new(kChunkBytes);
  }

  void give(void* chunk) {
    lock_.lock();
    --inUse_;
    if (spareCount_ < ParcelSpareChunks) {
      spares_[spareCount_++] = chunk;
      chunk = nullptr;
    }
    lock_.unlock();
    ::operator delete(chunk);
  }

  unsigned long inUse() { return Read(inUse_); }
  unsigned long spare() { return Read(spareCount_); }

private:
  unsigned long Read(const unsigned long& counter) {
    lock_.lock();
    const unsigned long value = counter;
    lock_.unlock();
    return value;
  }

  ShortLock lock_;
  unsigned long inUse_ = 0;
  unsigned long spareCount_ = 0;
  void* spares_[ParcelSpareChunks] = {};
};

constinit ChunkShelf shelf;

}  // namespace

unsigned long ParcelChunksInUse() { return shelf.inUse(); }
unsigned long ParcelChunksSpare() { return shelf.spare(); }

DataParcel::DataParcel(const DataParcel& other) { append(other); }

DataParcel& DataParcel::operator=(const DataParcel& other) {
  if (this == &other) return *this;
  remove();
  append(other);
  return *this;
}

DataParcel::~DataParcel() { remove(); }

template <class Make>
void DataParcel::AppendRun(unsigned long count, Make make) {
  Reserve(count_ + count);
  for (unsigned long done = 0; done < count;) {
    const unsigned long position = first_ + count_;
    const unsigned long chunk = ChunkOf(position);
    const unsigned long offset = position - ChunkStart(chunk);
    const unsigned long n = std::min(ChunkCapacity(chunk) - offset, count - done);
    if (!make(chunks_[chunk].items + offset, n, done)) chunks_[chunk].plain = false;
    count_ += n;
    done += n;
  }
}

void DataParcel::Reserve(unsigned long count) {
  if (count == 0) return;
  const unsigned long last = ChunkOf(first_ + count - 1);
  if (last >= chunkSlots_) {
    const unsigned long slots = std::max({last + 1, 2 * chunkSlots_, 2UL * kGrowingChunks});
    Chunk* directory = new Chunk[slots]();
    if (chunks_ != nullptr) std::copy(chunks_, chunks_ + chunkSlots_, directory);
    delete[] chunks_;
    chunks_ = directory;
    chunkSlots_ = slots;
  }
  const unsigned long held = ChunkOf(first_ + (count_ == 0 ? 0 : count_ - 1));
  for (unsigned long chunk = held; chunk <= last; ++chunk) {
    if (chunks_[chunk].items != nullptr) continue;
    const unsigned long capacity = ChunkCapacity(chunk);
    void* storage =
        capacity == ChunkLength ? shelf.take() : ::operator new(capacity * sizeof(DataItem));
    chunks_[chunk] = Chunk{static_cast<DataItem*>(storage), true};
  }
}

void DataParcel::FreeChunk(unsigned long chunk) {
  if (ChunkCapacity(chunk) == ChunkLength)
    shelf.give(chunks_[chunk].items);
  else
    ::operator delete(chunks_[chunk].items);
  chunks_[chunk] = Chunk{nullptr, true};
}

template <class Get>
auto DataParcel::CopiesOf(Get get) {
  return [get](DataItem* at, unsigned long n, unsigned long done) {
    bool plain = true;
    for (unsigned long k = 0; k < n; ++k) plain = PlainCopy(at + k, get(done + k)) && plain;
    return plain;
  };
}

namespace {

// Items about 2 KB ahead of the one being made: a run of values asks for their memory (a hint),
// so that writing them later does not wait for it, as its chunks are far larger than the caches.
constexpr unsigned long kWriteAhead = 2048 / sizeof(DataItem);

// The run's items made from values in one pass.
template <class Value>
auto ItemsOf(const Value* values) {
  return [values](DataItem* at, unsigned long n, unsigned long done) {
    const Value* from = values + done;
    for (unsigned long k = 0; k < n; ++k) {
      if (k + kWriteAhead < n) __builtin_prefetch(at + k + kWriteAhead, 1);
      ::new (at + k) DataItem(from[k]);
    }
    return true;
  };
}

}  // namespace

unsigned long DataParcel::AppendInNewChunk(const DataItem& element) {
  AppendRun(1, CopiesOf([&](unsigned long) -> const DataItem& { return element; }));
  return count_ - 1;
}

void DataParcel::append(const DataParcel& other) {
  // The items other holds now; chunks never move, so other may be this parcel.
  AppendRun(other.count_, CopiesOf([&](unsigned long k) -> const DataItem& { return other[k]; }));
}

void DataParcel::append(const DataItem* items, unsigned long count) {
  AppendRun(count, CopiesOf([&](unsigned long k) -> const DataItem& { return items[k]; }));
}

void DataParcel::appendValues(const long* values, unsigned long count) {
  AppendRun(count, ItemsOf(values));
}

void DataParcel::appendValues(const unsigned long* values, unsigned long count) {
  AppendRun(count, ItemsOf(values));
}

void DataParcel::appendValues(const float* values, unsigned long count) {
  AppendRun(count, ItemsOf(values));
}

// Shifts the items after the index down by one, or for an index in the front half the items
// before it up by one, and lets go of the end thus left over.
void DataParcel::remove(unsigned long index) {
  if (index >= count_) return;
  if (index < count_ / 2) {
    for (unsigned long k = index; k > 0; --k) *WritableAt(k) = *At(k - 1);
    DropFirst();
  } else {
    for (unsigned long k = index; k + 1 < count_; ++k) *WritableAt(k) = *At(k + 1);
    DropLast();
  }
}

// The items of chunks that are not plain end chunk by chunk.
void DataParcel::EndItems() {
  for (unsigned long done = 0; done < count_;) {
    const unsigned long position = first_ + done;
    const unsigned long chunk = ChunkOf(position);
    const unsigned long end = ChunkStart(chunk) + ChunkCapacity(chunk);
    const unsigned long n = std::min(end - position, count_ - done);
    if (!chunks_[chunk].plain) {
      DataItem* item = chunks_[chunk].items + (position - ChunkStart(chunk));
      for (DataItem* stop = item + n; item != stop; ++item) item->~DataItem();
    }
    done += n;
  }
  count_ = 0;
}

// The items end, then the chunks and the directory go.
void DataParcel::remove() {
  if (chunks_ == nullptr) return;
  EndItems();
  for (unsigned long chunk = 0; chunk < chunkSlots_; ++chunk)
    if (chunks_[chunk].items != nullptr) FreeChunk(chunk);
  delete[] chunks_;
  chunks_ = nullptr;
  chunkSlots_ = 0;
  first_ = 0;
  count_ = 0;
}

// The chunks held are those from the first item's to the last item's: all but the first go.
void DataParcel::ClearChunks() {
  const unsigned long front = ChunkOf(first_);
  const unsigned long back = ChunkOf(first_ + count_ - 1);
  EndItems();
  if (front > 0) {
    remove();  // the first chunk went with items taken from the front: nothing to keep
    return;
  }
  for (unsigned long chunk = 1; chunk <= back; ++chunk) FreeChunk(chunk);
  chunks_[0].plain = true;
  first_ = 0;
}

void DataParcel::removeLast() {
  if (count_ > 0) DropLast();
}

void DataParcel::DropLast() {
  At(count_ - 1)->~DataItem();
  --count_;
  if (count_ == 0) {
    remove();
    return;
  }
  const unsigned long end = first_ + count_;
  if (end == ChunkStart(ChunkOf(end))) FreeChunk(ChunkOf(end));
}

// A chunk left empty at the front goes; once whole full-size chunks lie before the first item,
// the directory moves down over them, so that a parcel used as a queue keeps a short one.
void DataParcel::DropFirst() {
  At(0)->~DataItem();
  ++first_;
  --count_;
  if (count_ == 0) {
    remove();
    return;
  }
  if (first_ == ChunkStart(ChunkOf(first_))) FreeChunk(ChunkOf(first_ - 1));
  Rebase();
}

void DataParcel::Rebase() {
  if (first_ < 2 * ChunkLength) return;
  const unsigned long gone = first_ / ChunkLength - 1;
  const unsigned long kept = chunkSlots_ - kGrowingChunks - gone;
  std::copy(chunks_ + kGrowingChunks + gone, chunks_ + chunkSlots_, chunks_ + kGrowingChunks);
  std::fill(chunks_ + kGrowingChunks + kept, chunks_ + chunkSlots_, Chunk{nullptr, true});
  first_ -= gone * ChunkLength;
}

// The element is copied first: it may be one of the items that move up.
void DataParcel::insert(const DataItem& element, unsigned long index) {
  if (index > count_) return;
  if (index == count_) {
    append(element);
    return;
  }
  const DataItem copy(element);
  append(*At(count_ - 1));
  for (unsigned long k = count_ - 2; k > index; --k) *WritableAt(k) = *At(k - 1);
  *WritableAt(index) = copy;
}

void DataParcel::length(unsigned long n) {
  if (n == 0) {
    remove();
    return;
  }
  while (count_ > n) DropLast();
  if (count_ < n)
    AppendRun(n - count_, [](DataItem* at, unsigned long count, unsigned long) {
      for (unsigned long k = 0; k < count; ++k) ::new (at + k) DataItem();
      return true;
    });
}

bool DataParcel::operator!=(DataParcel& other) {
  const unsigned long n = length();
  if (n != other.length()) return false;
  for (unsigned long k = 0; k < n; ++k)
    if (!mostly_equal(*At(k), *other.At(k))) return false;
  return true;
}
