// patternsegments.cpp - the module pattern segments: user pattern data, PRBS, copies
#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/patterns/patternaccess.h"
#include "serialtester/patterns/patterntypes.h"
#include "serialtester/patterns/zerorun.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

// Fills the database segments that hold the generator and analyzer patterns, either with packed
// bits taken from a UserPattern or with PRBS parameters. Loading rewrites the object's own segment
// through RewriteSegment and, when tracking is asked for, CopySegment then saves it under the
// other side's name and lets the partner object take over the pattern data. States of 2 and above
// count as failures and stop the following steps; lower states are carried along, mostly with
// std::max, so that a warning is not lost.
constexpr char kPatternSystem[] = "S275XA";
constexpr char kGeneratorA[] = "GEN_PATA";
constexpr char kGeneratorB[] = "GEN_PATB";
constexpr char kAnalyzerA[] = "ANA_PATA";

// Indexed 0 to 5 by LoadPrbsSegment, so the order matters; the exponents run as in
// kHardwareExponents of patterntypes.cpp.
const char* const kPolynomials[] = {Prbs2_07_1, Prbs2_10_1, Prbs2_11_1,
                                    Prbs2_15_1, Prbs2_23_1, Prbs2_31_1};

// One condition serves all segment failures; kindText tells which load was running and step which
// database call or check failed.
ExState SegmentFailure(ConditionList& conditions, const char* kindText, const char* step,
                       const char* segment) {
  return ReportCondition(conditions, "LUMI_PATTERN__UPDATE_INTERNAL_SEGMENT", kindText, step,
                         segment);
}

// Gets the segment record, lets fill write it, saves it and passes it back.
template <typename Fill>
ExState RewriteSegment(KESS_DBInterface& database, const char* name, const char* kindText,
                       ConditionList& conditions, Fill fill) {
  STSegment* segment = nullptr;
  // On failure there is no segment to give back, so this is the one exit that skips PassBack.
  if (!database.GetObject(name, kPatternSystem, segment, 1, 0))
    return SegmentFailure(conditions, kindText, "Get-Object", name);
  // PRBS parameters and memory data go to the same segment names, so fill must not find leftovers
  // of the other kind.
  segment->Clear();
  fill(*segment);
  ExState state = database.SaveObject(segment, conditions, 1);
  if (state >= 2) state = SegmentFailure(conditions, kindText, "Save-Object", name);
  // The segment is passed back even when saving failed, and max keeps the worse of the two states.
  if (!database.PassBack(segment))
    state = std::max<ExState>(state, SegmentFailure(conditions, kindText, "Pass-Back", name));
  return state;
}

}  // namespace

bool ExtendZeroRun(std::vector<std::uint8_t>& bits, std::uint64_t length, int n,
                   std::uint64_t zeroRun, std::int64_t runStart) {
  // The order counts: length is checked before it serves as a divisor, and runStart before it is
  // cast to unsigned. A zeroRun equal to n is accepted; it clears nothing and only sets the one
  // behind the run.
  if (length == 0 || n <= 0 || runStart < 0 || zeroRun < static_cast<std::uint64_t>(n)) return false;
  const auto put = [&bits](std::uint64_t bit, bool one) {
    // Bit 10, for example, lies in byte 1 under mask 0x80 >> 2 = 0x20.
    const auto mask = static_cast<std::uint8_t>(0x80u >> (bit % 8));
    if (one) bits[bit / 8] |= mask;
    else bits[bit / 8] &= static_cast<std::uint8_t>(~mask);
  };
  // Past a whole period every bit is cleared; clearing further changes nothing.
  const std::uint64_t cleared = std::min(zeroRun - static_cast<std::uint64_t>(n), length);
  // Clearing starts just behind the run already there. With length 8, n 3, zeroRun 5 and runStart
  // 6, first is (6 + 3) % 8 = 1, bits 1 and 2 are cleared and bit 3 is set, which leaves bits 6,
  // 7, 0, 1 and 2 as the five zeros.
  const std::uint64_t first = (static_cast<std::uint64_t>(runStart) + static_cast<std::uint64_t>(n)) % length;
  for (std::uint64_t i = 0; i < cleared; ++i) put((first + i) % length, false);
  // Set after the clearing, which may have wrapped over this very position.
  put((static_cast<std::uint64_t>(runStart) + zeroRun) % length, true);
  return true;
}

// The segment this object owns; every kind other than the generator uses the analyzer's.
const char* LumiPattern::PatternSegment() const {
  return kind_ == kGeneratorKind ? kGeneratorA : kAnalyzerA;
}

KESS_DBInterface& LumiPattern::Database() const { return Application()->Database(); }

// Works in two stages: the bits are copied out of the pattern first, and the database is touched
// only when that and the zero run have succeeded.
ExState LumiPattern::WriteSegment(const char* segmentName, int track, const char* kindText,
                                  ConditionList& conditions) {
  if (!pattern_) return ReportPatternError(PtrnPointerError, conditions);
  std::uint32_t length = 0;
  std::vector<std::uint8_t> bits;
  // Stays -1 for an empty pattern, which is not searched, and ExtendZeroRun then refuses.
  std::int64_t runStart = -1;
  const LumiPatternPolynomial polynomial = LumiPatternTypeToPolynomial(patternType_);
  const bool zeroSubstitution = polynomial.family == kPatternZeroSubstitution;
  ExState state = WithPattern(pattern_.get(), PatternFile{}, false, conditions, [&](UserPattern& p) {
    p.getPatternLength(length);
    // The 7ull makes the rounding 64 bits wide, so a length near the 32-bit limit does not wrap.
    // The buffer has one byte more than the data needs, and the assign below drops it again.
    std::string buffer((length + 7ull) / 8 + 1, '\0');
    p.getData(track, 0, 2, static_cast<std::uint32_t>((length + 7ull) / 8), buffer.data());
    bits.assign(buffer.begin(), buffer.end() - 1);
    if (zeroSubstitution && length > 0)
      p.findData(0, 0, 1, std::string(static_cast<std::size_t>(polynomial.number), '0').c_str(), runStart);
    return 0;
  });
  if (state >= 2) return state;
  // The zero run is written before the segment is touched, so a refusal leaves it as it was.
  if (zeroSubstitution && !ExtendZeroRun(bits, length, polynomial.number, zeroRun_, runStart))
    return SegmentFailure(conditions, kindText, "Zero-Run", segmentName);
  return RewriteSegment(Database(), segmentName, kindText, conditions, [&](STSegment& segment) {
    SegSetType(&segment, SegTypeMemory);
    segment.SetWidth(1);
    segment.SetCoding(SegCoding01);
    // The length counts bits while the stream takes whole bytes: 10 bits are stored as 2 bytes.
    segment.SetLength(length);
    segment.GetByteStream().put(bits.data(), bits.size());
  });
}

// A null file means that the pattern already in memory is written to the segments; otherwise the
// file is read into it first.
ExState LumiPattern::LoadPatternFile(const PatternFile* file, bool track, ConditionList& conditions) {
  if (!pattern_) return ReportPatternError(PtrnPointerError, conditions);
  if (file != nullptr) {
    const ExState opened = WithPattern(pattern_.get(), *file, false, conditions, [&](UserPattern& p) {
      OpenPatternFile(p, *file);
      return 0;
    });
    if (opened >= 2) return opened;
  }
  ExState state = WriteSegment(PatternSegment(), 0, "User-Pattern", conditions);
  // The second generator segment is written only for alternating patterns that really hold a
  // second track; count starts at 1, so an unchanged count writes none.
  if (state < 2 && kind_ == kGeneratorKind && alternate_ != 0) {
    int count = 1;
    pattern_->getTotalPatternCount(count);
    if (count > 1) state = std::max(state, WriteSegment(kGeneratorB, 1, "User-Pattern", conditions));
  }
  // The copy goes from the object's own side to the other: direction 0 for the generator, 1 for
  // the analyzer.
  if (state < 2 && track) state = std::max(state, CopySegment(kind_ == kGeneratorKind ? 0 : 1, conditions));
  return state;
}

// An index outside 0 to 5 is no error; it falls back to the first polynomial.
ExState LumiPattern::LoadPrbsSegment(int polynomialIndex, bool track, ConditionList& conditions) {
  const char* polynomial =
      polynomialIndex >= 0 && polynomialIndex <= 5 ? kPolynomials[polynomialIndex] : Prbs2_07_1;
  ExState state = RewriteSegment(Database(), PatternSegment(), "PRBS", conditions, [&](STSegment& segment) {
    SegSetType(&segment, SegTypePrbs);
    segment.SetParameter(SegRotatingS, STCString(""));
    segment.SetParameter(SegPRxSTypeS, STCString("PURE"));
    segment.SetParameter(SegPRxSLogicS, STCString("NORMAL"));
    segment.SetParameter(SegPolynomS, STCString(polynomial));
  });
  if (state < 2 && track) state = std::max(state, CopySegment(kind_ == kGeneratorKind ? 0 : 1, conditions));
  return state;
}

// Direction 0 copies generator to analyzer, any other value the reverse. Only the A segment is
// copied.
ExState LumiPattern::CopySegment(int direction, ConditionList& conditions) {
  const char* source = direction == 0 ? kGeneratorA : kAnalyzerA;
  const char* target = direction == 0 ? kAnalyzerA : kGeneratorA;
  KESS_DBInterface& database = Database();
  STSegment* segment = nullptr;
  if (!database.GetObject(source, kPatternSystem, segment, 1, 0))
    return ReportCondition(conditions, "LUMI_PATTERN__PATTERN_TRACK__SEGMENT_OPEN", source);
  // The opened source is saved directly under the target's name, so the target itself is never
  // opened here.
  ExState state = database.SaveObjectAs(target, kPatternSystem, segment, conditions, 1);
  if (state >= 2)
    state = ReportCondition(conditions, "LUMI_PATTERN__PATTERN_TRACK__SEGMENT_COPY", source, target);
  if (!database.PassBack(segment))
    state = ReportCondition(conditions, "LUMI_PATTERN__PATTERN_TRACK__SEGMENT_CLOSE");
  // The partner's pattern in memory follows only after the segment copy went through, which keeps
  // the two in step.
  if (state < 2 && partner_ != nullptr) state = std::max(state, partner_->TakeOver(*this, conditions));
  return state;
}

// Copies the data in memory only. It starts no tracking of its own, so two partners that point at
// each other cannot call back and forth.
ExState LumiPattern::TakeOver(const LumiPattern& source, ConditionList& conditions) {
  if (!pattern_ || !source.pattern_) return ReportPatternError(PtrnPointerError, conditions);
  return WithPattern(pattern_.get(), PatternFile{}, false, conditions, [&](UserPattern& p) {
    p.copyAllData(*source.pattern_);
    return 0;
  });
}

// Does nothing and reports success unless this is the generator and the flag is set.
ExState LumiPattern::TrackToAnalyzer(int flag, ConditionList& conditions) {
  if (kind_ != kGeneratorKind || flag == 0) return 0;
  return CopySegment(0, conditions);
}
