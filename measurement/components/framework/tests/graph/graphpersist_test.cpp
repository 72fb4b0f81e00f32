// graphpersist_test.cpp - the graph's 80-byte record: what a fresh graph writes, markers kept
// relative to new bounds, position indices and records that end early
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "com/stream.h"
#include "graphfixture.h"

namespace NqzTools::graphtest {
namespace {

// A memory stream holding the bytes, read from the start.
IStream* StreamOf(const std::vector<std::uint8_t>& bytes) {
  // The caller owns the returned reference and must release it.
  IStream* stream = nullptr;
  CreateStreamOnMemory(&stream);
  // An empty vector skips the write and gives an empty stream, which Saved uses as its target.
  if (!bytes.empty()) com::WriteAll(stream, bytes.data(), ULONG(bytes.size()));
  // Writing leaves the position at the end, so without this a reader would find nothing.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  return stream;
}

std::vector<std::uint8_t> Saved(TestGraph& g) {
  IStream* stream = StreamOf({});
  EXPECT_EQ(g.PersistSave(stream), S_OK);
  // The length comes from seeking to the end; the stream is then rewound to read everything back.
  ULARGE_INTEGER end{};
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &end);
  std::vector<std::uint8_t> bytes(std::size_t(end.QuadPart));
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  com::ReadAll(stream, bytes.data(), ULONG(bytes.size()));
  stream->Release();
  return bytes;
}

// Copying the bytes avoids reading a T through a misaligned pointer. The caller must keep offset
// plus the size of T within the vector.
template <class T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The type argument fixes how many bytes are overwritten, so callers spell it out to match the
// field.
template <class T>
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(GraphTest, AFreshGraphWritesExactlyEightyBytes) {
  const std::vector<std::uint8_t> bytes = Saved(*graph_);
  ASSERT_EQ(bytes.size(), 80u);
  // Four 4-byte colours fill bytes 0 to 15, all black. Then come four fractions from 16, the zoom
  // centre at 48 and 56, the factor at 64 and two position indices at 72 and 76: 16 + 32 + 16 + 8
  // + 8 = 80.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(At<std::uint32_t>(bytes, 4 * k), 0u) << k;
  const double fractions[] = {0.2, 0.8, 0.2, 0.8};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(At<double>(bytes, 16 + 8 * k), fractions[k]) << k;
  EXPECT_EQ(At<double>(bytes, 48), 0.0);
  EXPECT_EQ(At<double>(bytes, 56), 0.0);
  EXPECT_EQ(At<double>(bytes, 64), 20.0);
  EXPECT_EQ(At<std::int32_t>(bytes, 72), 0);
  EXPECT_EQ(At<std::int32_t>(bytes, 76), 0);
}

TEST_F(GraphTest, MarkersComeBackAtTheirFractionsOfTheNewBounds) {
  TestGraph& g = *graph_;
  g.GetMarkerCollection().Markers(1)[0].colour.Get().SetPacked(winlite::RGB(0, 128, 255));
  std::vector<std::uint8_t> bytes = Saved(g);
  Put<double>(bytes, 48, 0.25);
  Put<double>(bytes, 64, 40.0);
  Put<std::int32_t>(bytes, 72, 7);   // taken modulo 5
  // Wraps upwards to 4, where a plain C++ remainder would give -1; the 7 above becomes 2.
  Put<std::int32_t>(bytes, 76, -1);
  FakeModel model;
  TestGraph loaded(&model, window_);
  SetRange(loaded.GetDataRanges(), 0, 0, 100);
  SetRange(loaded.GetDataRanges(), 1, 0, 100);
  IStream* stream = StreamOf(bytes);
  EXPECT_EQ(loaded.PersistLoad(stream), S_OK);
  stream->Release();
  auto& markers = loaded.GetMarkerCollection();
  // Axis 0 holds the horizontal markers, whose value is in element 1; axis 1 holds the vertical
  // ones, with theirs in element 0. The fraction 0.2 of 0..100 gives 20.
  EXPECT_DOUBLE_EQ(markers.Markers(0)[0].GetPosition()[1], 20.0);  // 0.2 of 0..10 saved
  EXPECT_DOUBLE_EQ(markers.Markers(1)[1].GetPosition()[0], 80.0);
  EXPECT_EQ(markers.Markers(1)[0].colour.Get().ToColorRef(), winlite::RGB(0, 128, 255));
  EXPECT_EQ(loaded.GetZoomMatrix().CentreX(), 0.25);
  EXPECT_EQ(loaded.GetZoomMatrix().zoom, 40.0);
  EXPECT_EQ(loaded.GetZoomViewport().Current(), 2);
  EXPECT_EQ(loaded.GetReadoutViewport().Current(), 4);
}

TEST_F(GraphTest, ARecordEndingAtTheZoomCentreKeepsTheMarkersLoaded) {
  std::vector<std::uint8_t> bytes = Saved(*graph_);
  Put<double>(bytes, 16, 0.5);
  // Would show up in the centre if the cut-off value were applied.
  Put<double>(bytes, 48, 0.9);
  bytes.resize(52);  // the ninth read, the zoom centre, finds 4 of its 8 bytes
  TestGraph& g = *graph_;
  // Differs from the 0 in the record, so a change would reveal that the index had been loaded.
  g.GetZoomViewport().Select(3);
  IStream* stream = StreamOf(bytes);
  EXPECT_TRUE(FAILED(g.PersistLoad(stream)));
  stream->Release();
  EXPECT_DOUBLE_EQ(g.GetMarkerCollection().Markers(0)[0].PositionFraction(), 0.5);
  EXPECT_EQ(g.GetZoomMatrix().CentreX(), 0.0);
  EXPECT_EQ(g.GetZoomMatrix().zoom, 20.0);
  EXPECT_EQ(g.GetZoomViewport().Current(), 3);
  EXPECT_EQ(g.PersistLoad(nullptr), E_POINTER);
}

TEST_F(GraphTest, AFractionThatIsNotFiniteLeavesAMarkerThatDrawsNothing) {
  TestGraph& g = *graph_;
  std::vector<std::uint8_t> bytes = Saved(g);
  // Offsets 32 and 40 are the fractions of the two vertical markers. Loading accepts them with
  // S_OK, so drawing has to cope with the positions they produce.
  Put<double>(bytes, 32, std::numeric_limits<double>::quiet_NaN());
  Put<double>(bytes, 40, std::numeric_limits<double>::infinity());
  IStream* stream = StreamOf(bytes);
  EXPECT_EQ(g.PersistLoad(stream), S_OK);
  stream->Release();
  ASSERT_TRUE(g.Frame());
  // The vertical markers at x 2 and 8 are gone; the horizontal ones at y 2 and 8 remain.
  EXPECT_EQ(surface_.Ink(ClientX(2) - 1, 100, ClientX(2) + 1, 120), 0);
  // y 2 lies at 32 + 0.2 x 252 = 82.4, hence row 82; columns 300 to 340 keep clear of the diagonal
  // plot, which crosses that row near column 128.
  EXPECT_GT(surface_.Ink(300, 32 + 50, 340, 32 + 51), 0);
}

}  // namespace
}  // namespace NqzTools::graphtest
