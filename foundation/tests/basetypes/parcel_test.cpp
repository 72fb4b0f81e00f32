// parcel_test.cpp - DataParcel's chunks: edits against a model, runs of values, queues, item ends
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "dstringinspector.h"

namespace {

constexpr unsigned long kChunk = DataParcel::ChunkLength;

// An item as text, value and tag, so that a parcel compares with a vector of texts.
std::string Text(const DataItem& item) {
  std::string text;
  switch (item.ValueType()) {
    case DIintT: text = "i" + std::to_string(item.i()); break;
    case DIuintT: text = "u" + std::to_string(item.u()); break;
    case DIfloatT: text = "f" + std::to_string(item.f()); break;
    case DIstringT: text = "s" + std::string(item.s().c_str()); break;
    default: text = "-"; break;
  }
  long tag = 0;
  if (item.GetTag(tag) == 0) text += "#" + std::to_string(tag);
  return text;
}

std::vector<std::string> Texts(const DataParcel& parcel) {
  std::vector<std::string> texts;
  for (unsigned long k = 0; k < parcel.length(); ++k) texts.push_back(Text(parcel[k]));
  return texts;
}

// Every seventh item is a tagged string, the rest numbers: parcels hold both kinds side by side.
DataItem Numbered(long n) {
  if (n % 7 != 3) return DataItem(n);
  DataItem item(Dstring(("t" + std::to_string(n)).c_str()));
  item.SetTag(n);
  return item;
}

// Random edits on parcels of a few items and of several chunks, against a vector: appends of
// items and of value runs, inserts and removals anywhere, queue-like removal from the front (which
// moves the chunk directory down), length changes, growth by index, self-appends, copies and
// emptying that keeps the first chunk.
TEST(ParcelChunks, MatchesVectorUnderRandomEdits) {
  for (const unsigned long start : {0UL, 5UL, 2 * kChunk + 100}) {
    std::mt19937 random(4242 + static_cast<unsigned>(start));
    DataParcel parcel;
    std::vector<std::string> model;
    long next = 0;
    for (unsigned long k = 0; k < start; ++k, ++next) {
      parcel.append(Numbered(next));
      model.push_back(Text(Numbered(next)));
    }
    for (int step = 0; step < 1500; ++step) {
      const unsigned long size = model.size();
      const unsigned long index = random() % (size + 2);
      switch (random() % 11) {
        case 0:
        case 1: {
          const unsigned long n = random() % 3 == 0 ? random() % (2 * kChunk) : random() % 20;
          std::vector<long> values(n);
          for (long& v : values) v = next++;
          parcel.appendValues(values.data(), n);
          for (long v : values) model.push_back(Text(DataItem(v)));
          break;
        }
        case 2:
          parcel.append(Numbered(next));
          model.push_back(Text(Numbered(next++)));
          break;
        case 3:
          parcel.insert(Numbered(next), index);
          if (index <= size)
            model.insert(model.begin() + static_cast<long>(index), Text(Numbered(next)));
          ++next;
          break;
        case 4:
          parcel.remove(index);
          if (index < size) model.erase(model.begin() + static_cast<long>(index));
          break;
        case 5: {
          const unsigned long n = std::min<unsigned long>(size, random() % (kChunk + 50));
          for (unsigned long k = 0; k < n; ++k) parcel.remove(0);
          model.erase(model.begin(), model.begin() + static_cast<long>(n));
          break;
        }
        case 6: {
          const unsigned long n = random() % (size + 30);
          parcel.length(n);
          model.resize(n, "-");
          break;
        }
        case 7:
          parcel[index].SetValue(Dstring("w"));
          if (index >= size) model.resize(index + 1, "-");
          model[index] = Text(parcel[index]);
          break;
        case 8:
          if (size < 3 * kChunk) {
            parcel.append(parcel);
            const std::vector<std::string> before(model);  // a vector may not insert its own range
            model.insert(model.end(), before.begin(), before.end());
          }
          break;
        case 9:
          parcel.removeLast();
          if (size > 0) model.pop_back();
          break;
        default:
          // Now and then emptied keeping its room, then edited on.
          if (random() % 4 == 0) {
            parcel.clear();
            model.clear();
          }
          break;
      }
      ASSERT_EQ(parcel.length(), model.size()) << start << " " << step;
      if (step % 50 == 0) {
        ASSERT_EQ(Texts(parcel), model) << start << " " << step;
        const DataParcel copy(parcel);
        DataParcel assigned;
        assigned.append(DataItem(1L));
        assigned = copy;
        ASSERT_EQ(Texts(assigned), model) << start << " " << step;
      }
    }
    EXPECT_EQ(Texts(parcel), model) << start;
  }
}

// Runs of values of each kind, after a few items or none, end exactly at, before and after
// chunk boundaries, and every item has the value and kind it was made from.
TEST(ParcelChunks, ValueRunsFillAcrossChunkBoundaries) {
  const unsigned long before[] = {0, 3, 8};
  const unsigned long counts[] = {0, 1, 7, 8, 9, kChunk - 1, kChunk, kChunk + 1, 2 * kChunk + 3};
  for (const unsigned long b : before) {
    for (const unsigned long count : counts) {
      DataParcel parcel;
      for (unsigned long k = 0; k < b; ++k) parcel.append(DataItem(Dstring("head")));
      std::vector<long> longs(count);
      std::vector<unsigned long> words(count);
      std::vector<float> floats(count);
      for (unsigned long k = 0; k < count; ++k) {
        longs[k] = -static_cast<long>(k);
        words[k] = k * 3;
        floats[k] = static_cast<float>(k) * 0.5f;
      }
      parcel.appendValues(longs.data(), count);
      parcel.appendValues(words.data(), count);
      parcel.appendValues(floats.data(), count);
      ASSERT_EQ(parcel.length(), b + 3 * count) << b << " " << count;
      for (unsigned long k = 0; k < b; ++k) EXPECT_EQ(parcel[k].s(), "head");
      const DataParcel& view = parcel;
      for (unsigned long k = 0; k < count; ++k) {
        ASSERT_EQ(view[b + k].ValueType(), DIintT);
        ASSERT_EQ(view[b + k].i(), longs[k]);
        ASSERT_EQ(view[b + count + k].ValueType(), DIuintT);
        ASSERT_EQ(view[b + count + k].u(), words[k]);
        ASSERT_EQ(view[b + 2 * count + k].ValueType(), DIfloatT);
        ASSERT_EQ(view[b + 2 * count + k].f(), floats[k]);
        ASSERT_EQ(view[b + 2 * count + k].TagType(), DInullT);
      }
    }
  }
}

TEST(ParcelChunks, ReferencesStayValidWhileTheParcelGrows) {
  DataParcel parcel;
  parcel.append(DataItem(7L));
  DataItem& first = parcel[0];
  const std::vector<float> values(3 * kChunk, 1.5f);
  parcel.appendValues(values.data(), values.size());
  parcel.length(5 * kChunk);
  parcel.append(first);
  EXPECT_EQ(&parcel[0], &first);
  EXPECT_EQ(first.i(), 7);
  EXPECT_EQ(parcel[parcel.length() - 1].i(), 7);
}

// A parcel used as a queue: batches go in at the end and come out at the front, many chunks'
// worth in all, and what comes out is what went in, in order.
TEST(ParcelChunks, AQueueOfManyChunksKeepsItsOrder) {
  DataParcel queue;
  long in = 0;
  long out = 0;
  for (int round = 0; round < 60; ++round) {
    std::vector<long> batch(kChunk / 2 + 37);
    for (long& v : batch) v = in++;
    queue.appendValues(batch.data(), batch.size());
    const unsigned long drained = round % 5 == 4 ? queue.length() : batch.size() - 11;
    for (unsigned long k = 0; k < drained; ++k, ++out) {
      ASSERT_EQ(queue[0].i(), out) << round;
      queue.remove(0);
    }
    ASSERT_EQ(queue.length(), static_cast<unsigned long>(in - out));
    if (queue.length() > 0) {
      EXPECT_EQ(queue[queue.length() - 1].i(), in - 1);
    }
  }
}

// Strings and tags written into items of a run of values end with the parcel: each copy of the
// string the parcel made goes, whichever way its item ends.
TEST(ParcelChunks, StringsWrittenIntoValueRunsEndWithTheirItems) {
  const Dstring text("shared text");
  const std::vector<unsigned long> values(2 * kChunk + 5, 9);
  struct Case {
    const char* name;
    void (*end)(DataParcel&);
  } cases[] = {
      {"parcel ends", [](DataParcel&) {}},
      {"remove all", [](DataParcel& p) { p.remove(); }},
      {"length 1", [](DataParcel& p) { p.length(1); }},
      {"queue drain", [](DataParcel& p) { while (p.length() > 0) p.remove(0); }},
      {"remove last", [](DataParcel& p) { while (p.length() > 0) p.removeLast(); }},
  };
  for (const Case& c : cases) {
    {
      DataParcel parcel;
      parcel.appendValues(values.data(), values.size());
      parcel[1].SetValue(text);
      parcel[kChunk + 2].SetValue(text);
      parcel[2 * kChunk + 4].SetTag(text);
      DataParcel copy(parcel);
      EXPECT_EQ(copy[kChunk + 2].s(), "shared text") << c.name;
      EXPECT_EQ(DstringInspector::RefCount(text), 7u) << c.name;
      c.end(parcel);
      c.end(copy);
      if (parcel.length() <= 1) {
        EXPECT_EQ(DstringInspector::RefCount(text), 1u) << c.name;
      }
    }
    EXPECT_EQ(DstringInspector::RefCount(text), 1u) << c.name;
  }
}

}  // namespace
