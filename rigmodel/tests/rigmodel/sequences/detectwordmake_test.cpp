// detectwordmake_test.cpp - detect words of memory and PRBS segments, and their significant bits
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "rigmodel/sequences/detectwords.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;

// A memory segment of one trace per text ("1011..." one bit per state, or the state codes
// "2022..." of a two-bit coding).
std::unique_ptr<STSegment> MemorySegment(const std::vector<std::string>& traces, const char* coding) {
  // There must be at least one trace, and all must be as long as the first: its length is used for
  // every row, so a shorter text would be read past its end.
  auto segment = std::make_unique<STSegment>();
  const std::size_t length = traces.front().size();
  segment->SetWidth(static_cast<unsigned>(traces.size()));
  segment->SetLength(static_cast<unsigned>(length));
  segment->SetCoding(STCString(coding));
  segment->SetSemantic(1);
  SegSetType(segment.get(), SegTypeMemory);
  // The number of bits per state comes from the coding, so the coding has to be set before this is
  // asked.
  const unsigned bits = segment->GetCoding_bitsUsed();
  for (const std::string& trace : traces) {
    // The row is rounded up to whole bytes, so each trace starts on a byte of its own. Four
    // one-bit states take 1 byte, eight two-bit states take 2.
    std::vector<unsigned char> row((length * bits + 7) / 8, 0);
    // Each digit is a state code, written with its highest bit first. In a two-bit coding '2' sets
    // the first of its two bits and leaves the second clear. Zeros need no write because the row
    // starts cleared.
    for (std::size_t i = 0; i < length; ++i)
      for (unsigned b = 0; b < bits; ++b)
        if (((trace[i] - '0') >> (bits - 1 - b)) & 1) SetBit(row.data(), i * bits + b, true);
    segment->GetByteStream().put(row.data(), row.size());
  }
  return segment;
}

// The degree goes in as a text, so 7 becomes "2^7-1". It is not checked here, which lets a test
// ask for degrees such as 0 or 32 and see them refused. The further parameters are set last, in
// the order given.
std::unique_ptr<STSegment> PrbsSegment(int type, unsigned degree,
                                std::vector<std::pair<const char*, const char*>> parameters = {}) {
  auto segment = std::make_unique<STSegment>();
  SegSetType(segment.get(), type);
  segment->SetSemantic(2);
  segment->SetParameter(SegPolynomS, STCString(("2^" + std::to_string(degree) + "-1").c_str()));
  for (const auto& [name, value] : parameters) segment->SetParameter(name, STCString(value));
  return segment;
}

// Everything one call leaves behind, so that a test can compare it piece by piece. The message is
// that of the first condition and stays empty if there is none.
struct Made {
  ExState state;
  Strings tokens;
  std::string message;
  std::vector<unsigned long> items;
  unsigned counted;
};

// The request is taken by value, so the default name "S" does not reach the caller's copy. The
// count starts at 12345, a value no case expects as a result: finding it again means that the call
// wrote no count. The items are collected after failures too, which lets tests check that a
// refused word leaves the parcel empty.
Made Make(DetectWordRequest request, PrbsCache& cache) {
  Made made{};
  DataParcel parcel;
  ConditionList conditions;
  made.counted = 12345;
  if (request.segmentName.length() == 0) request.segmentName = "S";
  made.state = MakeDetectWord(request, parcel, made.counted, cache, conditions);
  made.tokens = Tokens(conditions);
  if (conditions.length() != 0) made.message = conditions[0].message.c_str();
  for (unsigned long i = 0; i < parcel.length(); ++i) made.items.push_back(parcel[i].u());
  return made;
}

// Each call gets a new cache, so its result cannot depend on an earlier call. Tests that want to
// share generated streams use the overload above.
Made Make(DetectWordRequest request) {
  PrbsCache cache;
  return Make(std::move(request), cache);
}

// A block length of 0 means "as long as the word", so a block of length 0 cannot be requested
// through this helper. The block number 3 is the one that appears in the expected messages. The
// request holds a plain pointer, so the caller must keep the segment alive.
DetectWordRequest On(STSegment* segment, unsigned wordBits, unsigned blockBits = 0) {
  DetectWordRequest request;
  request.blockNumber = 3;
  request.segment = segment;
  request.wordBits = wordBits;
  request.blockBits = blockBits == 0 ? wordBits : blockBits;
  return request;
}

TEST(DetectWordMake, MemoryWordsWithFillModesAndUniqueness) {
  // The four items are the upper 16 and lower 32 bits of the 48-bit word, then the same split of
  // its mask. A short word is repeated to fill the 48 bits: 10110010 is 0xB2 and gives 0xB2B2 and
  // 0xB2B2B2B2. For "1011" played over 8 bits, the fill mode supplies the last four: 0000 in mode
  // 0, 1111 in mode 2 and 1010 in mode 5, hence 0xB0, 0xBF and 0xBA.
  const struct {
    std::string trace;
    unsigned wordBits;
    int fill;
    bool skip;
    Strings tokens;
    std::vector<unsigned long> items;
  } cases[] = {
      {"10110010", 8, 0, false, {}, {0xB2B2, 0xB2B2B2B2, 0xFFFF, 0xFFFFFFFF}},
      {"10101010", 8, 0, false, {"SEQ_SYNC_DETECT_NOT_UNIQUE"}, {}},
      {"10101010", 8, 0, true, {}, {0xAAAA, 0xAAAAAAAA, 0xFFFF, 0xFFFFFFFF}},
      // Shorter than the played bits: the rest keeps the fill mode's preset.
      {"1011", 8, 0, false, {}, {0xB0B0, 0xB0B0B0B0, 0xFFFF, 0xFFFFFFFF}},
      {"1011", 8, 2, false, {}, {0xBFBF, 0xBFBFBFBF, 0xFFFF, 0xFFFFFFFF}},
      {"1011", 8, 5, false, {}, {0xBABA, 0xBABABABA, 0xFFFF, 0xFFFFFFFF}},
      // Longer than 48 bits: the first 48 form the word, the whole pattern is searched (this
      // one repeats every 16 bits).
      {"1100101001110001110010100111000111001010011100011100101001110001", 64, 0, false,
       {"SEQ_SYNC_DETECT_NOT_UNIQUE"}, {}},
  };
  for (const auto& c : cases) {
    // The first trace is all zeros, so picking the wrong one would not give the listed words.
    const auto segment = MemorySegment({std::string(c.trace.size(), '0'), c.trace}, SegCoding01);
    DetectWordRequest request = On(segment.get(), c.wordBits);
    request.traceIndex = 3;  // trace 3 of a segment of width 2 is its second trace
    request.fillMode = c.fill;
    request.skipUniqueness = c.skip;
    const Made made = Make(request);
    EXPECT_EQ(made.tokens, c.tokens) << c.trace;
    EXPECT_EQ(made.state, c.tokens.empty() ? 0 : 2) << c.trace;
    EXPECT_EQ(made.items, c.items) << c.trace;
    // Filled-up bits count as significant: the "1011" cases expect 8, not 4. For refused words the
    // count is left unchecked.
    if (c.tokens.empty()) {
      EXPECT_EQ(made.counted, c.wordBits) << c.trace;
    }
  }
  const auto alternating = MemorySegment({"10101010"}, SegCoding01);
  // Shifted by one bit, 10101010 turns into its opposite; shifted by two it matches itself again,
  // so bit 2 is the first recurrence.
  EXPECT_EQ(Make(On(alternating.get(), 8)).message,
            "Block 3: the 48-bit detect word of segment \"S\" recurs at bit 2");
}

TEST(DetectWordMake, StateKeywordsAndHardwarePrbs) {
  // The pattern repeats every two bits and would be refused as not unique if it were searched. The
  // hardware case below succeeds with it, which shows that the segment's content is not looked at
  // there.
  const auto segment = MemorySegment({"10101010"}, SegCoding01);
  DetectWordRequest request = On(nullptr, 16);
  request.stateText = "EXPECTED0";
  Made made = Make(request);
  EXPECT_EQ(made.tokens, Strings{"SEQ_SYNC_KEYWORD_NOT_SUPPORTED"});
  EXPECT_EQ(made.state, 2);
  request.stateText = "PAUSE";
  made = Make(request);
  EXPECT_EQ(made.state, 0);
  EXPECT_TRUE(made.items.empty());
  EXPECT_EQ(made.counted, 12345u) << "a pause counts nothing";
  request = On(segment.get(), 16);
  request.hardwarePrbs = true;
  made = Make(request);
  EXPECT_EQ(made.state, 0);
  EXPECT_TRUE(made.items.empty()) << "the hardware makes its own word";
  EXPECT_EQ(made.counted, 16u);
}

TEST(DetectWordMake, NoUsableSegmentIsRefused) {
  auto sfi5 = std::make_unique<STSegment>();
  SegInitSFI5(sfi5.get());
  // The cast gives both list entries the same pointer type; a bare nullptr would keep the list's
  // type from being deduced. A missing segment and an SFI5 segment must end in the same refusal.
  for (STSegment* segment : {static_cast<STSegment*>(nullptr), sfi5.get()}) {
    const Made made = Make(On(segment, 16));
    EXPECT_EQ(made.tokens, Strings{"SEQ_SYNC_DETECT_SEGMENT_UNUSABLE"});
    EXPECT_TRUE(made.items.empty());
  }
}

TEST(DetectWordMake, TwoBitCodingsTranslateThroughTheirOwnCodingText) {
  // The same state codes mean different things under "0X1" (2 is a one) and "0 X1" (2 is
  // not compared, 3 is a one); each segment is read through its own coding, in either order.
  const auto x01 = MemorySegment({"20220021"}, "0X1");
  const auto spaced = MemorySegment({"30330032"}, SegCoding0_X1);
  const auto spacedTwo = MemorySegment({"30330022"}, SegCoding0_X1);
  // The first segment reads as 1011001X: an uncompared state gives 0 in the word and 0 in the
  // mask, so the byte is 0xB2 with mask 0xFE and 7 bits count. The third has two such states at
  // its end, which makes 0xB0, mask 0xFC and 6. The second round repeats all three after the other
  // coding was in use, so a translation kept from the wrong coding would show.
  for (int round = 0; round < 2; ++round) {
    Made made = Make(On(x01.get(), 8));
    EXPECT_EQ(made.items, (std::vector<unsigned long>{0xB2B2, 0xB2B2B2B2, 0xFEFE, 0xFEFEFEFE}));
    EXPECT_EQ(made.counted, 7u);
    made = Make(On(spaced.get(), 8));
    EXPECT_EQ(made.items, (std::vector<unsigned long>{0xB2B2, 0xB2B2B2B2, 0xFEFE, 0xFEFEFEFE}));
    EXPECT_EQ(made.counted, 7u);
    made = Make(On(spacedTwo.get(), 8));
    EXPECT_EQ(made.items, (std::vector<unsigned long>{0xB0B0, 0xB0B0B0B0, 0xFCFC, 0xFCFCFCFC}));
    EXPECT_EQ(made.counted, 6u);
  }
  // A segment shorter than the played bits counts the rest as significant.
  const auto shorter = MemorySegment({"3013"}, SegCoding0_X1);
  // Code 1 is not compared in this coding either, so three of the four states count; with the four
  // bits beyond the segment that makes 7.
  EXPECT_EQ(Make(On(shorter.get(), 8)).counted, 7u);
}

// The generated stream of a PRBS segment from the PRWS words of every start at one step.
std::vector<int> Stream(const STSegment& segment, unsigned step, PrbsCache& cache) {
  // Word number start holds the stream's bits start, start + step, start + 2 * step and so on.
  // Laying the words of all starts into each other gives 48 * step consecutive bits; with a step
  // of 2, word 0 fills the even and word 1 the odd places. Bits are read from the highest of each
  // byte, and the mask must be all ones, since a PRBS has no uncompared bits.
  std::vector<int> bits(kDetectWordBits * step, 0);
  for (unsigned start = 0; start < step; ++start) {
    unsigned char value[6] = {}, mask[6] = {};
    PrbsDetectWord(segment, start, step, value, mask, cache);
    for (unsigned i = 0; i < kDetectWordBits; ++i) {
      bits[start + i * step] = (value[i / 8] >> (7 - i % 8)) & 1;
      EXPECT_EQ((mask[i / 8] >> (7 - i % 8)) & 1, 1);
    }
  }
  return bits;
}

TEST(DetectWordMake, PurePrbsStreamsHaveTheirFullPeriod) {
  for (unsigned degree : {5u, 7u, 10u, 15u}) {
    const auto segment = PrbsSegment(SegTypePrbs, degree);
    const unsigned period = (1u << degree) - 1;
    // The rounding makes the stream longer than period + degree bits, so the last window still
    // lies inside it. For degree 7 that is (127 + 7 + 48) / 48 = 3, which gives 144 bits where 134
    // are needed.
    const unsigned step = (period + degree + kDetectWordBits) / kDetectWordBits;
    PrbsCache cache;
    const std::vector<int> bits = Stream(*segment, step, cache);
    // Every window of n bits within one period is a different non-zero value, and the
    // stream repeats after the period.
    std::vector<bool> seen(std::size_t{1} << degree, false);
    unsigned ones = 0;
    // There are exactly as many windows as non-zero values of that many bits. If none is zero and
    // none comes twice, every value occurs once, which is what makes the sequence one of full
    // length.
    for (unsigned k = 0; k < period; ++k) {
      unsigned window = 0;
      for (unsigned b = 0; b < degree; ++b) window = (window << 1) | static_cast<unsigned>(bits[k + b]);
      EXPECT_NE(window, 0u) << degree;
      EXPECT_FALSE(seen[window]) << degree << " at " << k;
      seen[window] = true;
      ones += static_cast<unsigned>(bits[k]);
    }
    // A full-length sequence has one more one than zeros in each period: 64 of 127 for degree 7.
    EXPECT_EQ(ones, (period + 1) / 2) << degree;
    for (unsigned k = period; k < bits.size(); ++k) EXPECT_EQ(bits[k], bits[k - period]) << degree;
  }
}

TEST(DetectWordMake, PrbsBlockLengthDegreeAndPrwsTraces) {
  const auto prbs = PrbsSegment(SegTypePrbs, 7);
  // 254 is twice the period of 127 and is accepted; one bit more is refused below.
  Made made = Make(On(prbs.get(), 32, 254));
  EXPECT_EQ(made.state, 0);
  EXPECT_EQ(made.items.size(), 4u);
  EXPECT_EQ(made.counted, 32u);
  made = Make(On(prbs.get(), 32, 255));
  EXPECT_EQ(made.tokens, Strings{"SEQ_SYNC_MEM_PRBS_BLOCKLENGTH"});
  EXPECT_EQ(made.message, "Block 3: the block length 255 is no multiple of the PRBS period 127");

  // Trace 1 of a PRWS of width 2 plays every second bit of the stream from bit 1.
  const auto prws = PrbsSegment(SegTypePrws, 7);
  // The same cache serves the stream and the request, so the word is also checked when the cache
  // has been used for this segment before.
  PrbsCache cache;
  const std::vector<int> bits = Stream(*prws, 2, cache);
  DetectWordRequest request = On(prws.get(), 32, 127);
  request.traceIndex = 1;
  request.portWidth = 2;
  made = Make(request, cache);
  ASSERT_EQ(made.items.size(), 4u);
  // The first item holds the word's upper 16 bits, which are bits 1, 3, 5 up to 31 of the stream,
  // the first one highest.
  unsigned long high = 0;
  for (unsigned i = 0; i < 16; ++i) high = (high << 1) | static_cast<unsigned long>(bits[1 + 2 * i]);
  EXPECT_EQ(made.items[0], high);

  // Degrees 0 and 32 are refused even for a pure PRBS. The PRWS case has degree 31 with the
  // DENSITY type, so both the degree and the kind of sequence matter to the refusal.
  for (const auto& [type, degree, parameter] :
       {std::tuple{SegTypePrbs, 0u, "PURE"}, std::tuple{SegTypePrbs, 32u, "PURE"},
        std::tuple{SegTypePrws, 31u, "DENSITY"}}) {
    const auto segment = PrbsSegment(type, degree, {{SegPRxSTypeS, parameter}});
    EXPECT_EQ(Make(On(segment.get(), 32, 127)).tokens, Strings{"SEQ_SYNC_PRBS_NOT_DETECTABLE"})
        << degree;
  }
}

TEST(DetectWordMake, ExtendedRunsAndMarksDecideUniqueness) {
  // The run of 50 ones is longer than the 48-bit word, so the word is all ones and matches again
  // one bit later; a run of 10 leaves it mixed. The order of the rows matters: the messages after
  // the loop are checked with rows 0 and 4.
  const struct {
    unsigned degree;
    std::vector<std::pair<const char*, const char*>> parameters;
    Strings tokens;
  } cases[] = {
      // A run of ones as long as the word right after the all-ones seed: the word is flat.
      {7, {{SegPRxSTypeS, "EXTENDED"}, {SegPRxSWhichS, "ONE"}, {SegPRxSNumberS, "50"}},
       {"SEQ_SYNC_DETECT_NOT_UNIQUE"}},
      {7, {{SegPRxSTypeS, "EXTENDED"}, {SegPRxSWhichS, "ZERO"}, {SegPRxSNumberS, "50"}}, {}},
      {7, {{SegPRxSTypeS, "EXTENDED"}, {SegPRxSWhichS, "ONE"}, {SegPRxSNumberS, "10"}}, {}},
      {7, {{SegPRxSTypeS, "DENSITY"}, {SegPRxSDensityS, "1/8"}}, {}},
      // Marks at 7/8 leave so few zeros that the start of the stream recurs.
      {9, {{SegPRxSTypeS, "DENSITY"}, {SegPRxSDensityS, "7/8"}}, {"SEQ_SYNC_DETECT_NOT_UNIQUE"}},
      {9, {{SegPRxSTypeS, "DENSITY"}, {SegPRxSDensityS, "1/2"}}, {}},
  };
  for (const auto& c : cases) {
    const auto segment = PrbsSegment(SegTypePrbs, c.degree, c.parameters);
    // The block is exactly one period long, 127 bits for degree 7 and 511 for degree 9, so it
    // passes the block length check and the uniqueness search alone decides.
    DetectWordRequest request = On(segment.get(), 32, (1u << c.degree) - 1);
    EXPECT_EQ(Make(request).tokens, c.tokens) << c.degree << " " << c.parameters.back().second;
    // With the search skipped, the same segments must all be accepted, so the refusals above came
    // from uniqueness and nothing else.
    request.skipUniqueness = true;
    EXPECT_EQ(Make(request).tokens, Strings{}) << "skipped: " << c.parameters.back().second;
  }
  const auto flat = PrbsSegment(SegTypePrbs, 7, cases[0].parameters);
  EXPECT_EQ(Make(On(flat.get(), 32, 127)).message,
            "Block 3: the 48-bit detect word of segment \"S\" recurs at bit 1");
  const auto marked = PrbsSegment(SegTypePrbs, 9, cases[4].parameters);
  EXPECT_EQ(Make(On(marked.get(), 32, 511)).message,
            "Block 3: the 48-bit detect word of segment \"S\" recurs at bit 423");
}

TEST(DetectWordMake, SignificantBitsAsTable) {
  const auto ones = MemorySegment({"1011"}, SegCoding01);
  const auto threeState = MemorySegment({"3010", "0203"}, "0x1X");
  const auto prbs = PrbsSegment(SegTypePrbs, 7);
  // In "0x1X" the text "3010" has two compared states, its zeros, and "0203" has three. Trace 3 of
  // the two-trace segment wraps round to the second trace and gives the same count as trace 1.
  const struct {
    STSegment* segment;
    const char* state;
    bool hardware;
    unsigned trace;
    unsigned expected;
  } cases[] = {
      {nullptr, "EXPECTED0", false, 0, 16},
      {nullptr, "EXPECTED1", false, 0, 16},
      {nullptr, "DONTCARE", false, 0, 0},
      {nullptr, "PAUSE", false, 0, 0},
      {nullptr, "ACQUIRE", false, 0, 99},
      {nullptr, "", true, 0, 16},
      {prbs.get(), "", false, 0, 16},
      {ones.get(), "", false, 0, 16},
      // "0x1X": codes 1 and 3 are not compared; 12 bits beyond the 4 states count.
      {threeState.get(), "", false, 0, 2 + 12},
      {threeState.get(), "", false, 1, 3 + 12},
      {threeState.get(), "", false, 3, 3 + 12},
      {nullptr, "", false, 0, 99},
  };
  for (const auto& c : cases) {
    // The preset 99 is no possible count for 16 bits. Rows that expect 99 therefore say that the
    // function leaves the count alone, as for ACQUIRE or when there is neither segment nor text,
    // while DONTCARE and PAUSE set it to 0.
    unsigned count = 99;
    CountSignificantBits(16, c.hardware, c.trace, c.segment, c.state, count);
    EXPECT_EQ(count, c.expected) << c.state << " trace " << c.trace;
  }
}

}  // namespace
