// smallsegmentexpansion.cpp - data module info: small segments expanded into full segments
#include <limits>
#include <vector>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sequencerules.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kCreateExpanded = 1;
constexpr const char* kExpandedSuffix = "___EXPANDED_SmallSEGment";

bool BitAt(const std::vector<unsigned char>& bytes, std::uint64_t index) {
  return (bytes[index / 8] >> (7 - index % 8)) & 1;
}

void SetBitAt(std::vector<unsigned char>& bytes, std::uint64_t index) {
  bytes[index / 8] |= static_cast<unsigned char>(0x80u >> (index % 8));
}

// The shape of one expansion, all in 64 bits: the bits per state u, the input rows of
// L vectors and the output rows of T = v × r vectors.
struct Expansion {
  std::uint64_t u, width, length, vectors, repetitions, total, inRow, outRow;
};

// False when the counts do not make a segment the database can hold.
bool Measure(const STSegment& segment, unsigned long vectors, unsigned long repetitions,
             Expansion& shape) {
  shape.u = segment.GetCoding_bitsUsed();
  shape.width = segment.GetWidth();
  shape.length = segment.GetLength();
  shape.vectors = vectors;
  shape.repetitions = repetitions;
  if (vectors == 0 || vectors > shape.length) return false;
  if (repetitions > std::numeric_limits<unsigned int>::max() / vectors) return false;
  shape.total = shape.vectors * shape.repetitions;
  shape.inRow = (shape.length * shape.u + 7) / 8;
  shape.outRow = (shape.total * shape.u + 7) / 8;
  return shape.width == 0 || shape.outRow <= STByteStream::kMaxLength / shape.width;
}

void Expand(STSegment& source, const Expansion& shape, STSegment& target) {
  std::vector<unsigned char> in(shape.inRow);
  std::vector<unsigned char> out(shape.outRow);
  const std::uint64_t period = shape.vectors * shape.u;
  STByteStream& from = source.GetByteStream();
  STByteStream& to = target.GetByteStream();
  to.reset();
  for (std::uint64_t k = 0; k < shape.width; ++k) {
    std::fill(in.begin(), in.end(), 0);
    std::fill(out.begin(), out.end(), 0);
    if (from.setPointer(STByteStream::kRead, k * shape.inRow) == 0) from.get(in.data(), shape.inRow);
    for (std::uint64_t m = 0; m < shape.total * shape.u; ++m)
      if (BitAt(in, m % period)) SetBitAt(out, m);
    to.put(out.data(), out.size());
  }
}

}  // namespace

ExState R23x8aInfo::ExpandSmallSegments(KESS_DBInterface& database, const Dstring& folder,
                                        std::vector<STSegment*>& opened,
                                        ConditionList& conditions) {
  for (unsigned g = 0; g < portGroups_; ++g) {
    for (SymbolTableEntry& symbol : groups_[g].symbols) {
      for (unsigned c = first_[g]; c < end_[g]; ++c) {
        SeqConnectorEntry& entry = symbol.entries[c];
        if (entry.segment == nullptr || entry.fill != kFillSmallSegment) continue;
        Expansion shape{};
        if (!Measure(*entry.segment, symbol.vectorsUsed, symbol.repetitions, shape))
          return ReportCondition(conditions, "SEQ_SMALL_SEGMENT_TOO_LARGE", entry.name,
                                 symbol.vectorsUsed, symbol.repetitions);
        Dstring name = entry.name;
        name += kExpandedSuffix;
        Dstring counts;
        counts.sprintf("_VEC%lu_REP%lu", symbol.vectorsUsed, symbol.repetitions);
        name += counts;
        STSegment* expanded = nullptr;
        if (database.GetObject(name, folder, expanded, kCreateExpanded, 0) == 0 || expanded == nullptr)
          return ReportCondition(conditions, "SEQ_SMALL_SEGMENT_NOT_CREATED", name);
        opened.push_back(expanded);
        expanded->SetLength(static_cast<unsigned int>(shape.total));
        expanded->SetWidth(static_cast<unsigned int>(shape.width));
        expanded->SetCoding(entry.segment->GetCoding());
        expanded->SetSemantic(entry.segment->GetSemantic());
        Expand(*entry.segment, shape, *expanded);
        entry.name = name;
        entry.segment = expanded;
      }
    }
  }
  return 0;
}
