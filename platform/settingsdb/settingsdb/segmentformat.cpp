// segmentformat.cpp - stored form of a segment header
#include "recordaccess.h"
#include "recordcodec.h"
#include "recordformats.h"
#include "segmentparameters.h"

namespace {

// Stores a segment's header fields and its parameter list as one record, and reads them back. The
// decoder collects the fields in locals and touches the segment after the reader has confirmed
// that no bytes are missing or left over. Both functions must keep the same field order, since the
// record holds no field names.
constexpr char kSegmentMark[4] = {'S', 'E', 'G', 'H'};
constexpr std::uint32_t kSegmentVersion = 1;
constexpr std::size_t kMinSegmentParameter = 6;  // name length and the item's two kind bytes

}  // namespace

std::string EncodeSegmentHeader(const STSegment& segment) {
  RecordWriter writer(kSegmentMark, kSegmentVersion);
  writer.U32(segment.GetWidth());
  writer.U32(segment.GetLength());
  // Semantic and type are signed, so -1 is stored as 4294967295 and cast back to int when
  // decoding.
  writer.U32(static_cast<std::uint32_t>(segment.GetSemantic()));
  writer.U32(static_cast<std::uint32_t>(RecordAccess::Type(segment)));
  writer.Bytes(segment.GetCoding().data(), segment.GetCoding().length());
  const SegmentParameters& parameters = RecordAccess::Parameters(segment);
  writer.U32(static_cast<std::uint32_t>(parameters.entries.size()));
  for (const auto& [name, value] : parameters.entries) {
    writer.Bytes(name.data(), name.length());
    writer.Item(value);
  }
  return writer.Take();
}

bool DecodeSegmentHeader(const std::string& data, STSegment& segment) {
  RecordReader reader(data, kSegmentMark, kSegmentVersion);
  std::uint32_t width = 0, length = 0, semantic = 0, type = 0, count = 0;
  std::string coding;
  if (!reader.U32(width) || !reader.U32(length) || !reader.U32(semantic) || !reader.U32(type) ||
      !reader.Bytes(coding) || !reader.Count(count, kMinSegmentParameter))
    return false;
  SegmentParameters parameters;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    DataItem value;
    if (!reader.Bytes(name) || !reader.Item(value)) return false;
    // Entries are appended rather than set by name, which keeps their stored order.
    parameters.entries.emplace_back(STCString(name.data(), name.size()), value);
  }
  // Up to here the segment is unchanged; the steps below have no failure return.
  if (!reader.Finished()) return false;
  segment.SetWidth(width);
  segment.SetLength(length);
  segment.SetSemantic(static_cast<int>(semantic));
  segment.SetCoding(STCString(coding.data(), coding.size()));
  RecordAccess::SetType(segment, static_cast<int>(type));
  RecordAccess::Parameters(segment) = std::move(parameters);
  return true;
}
