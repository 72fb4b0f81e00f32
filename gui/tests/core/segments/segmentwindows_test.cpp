// segmentwindows_test.cpp - pattern windows against the real firmware server: packed states off
// byte boundaries read back by another client, windows kept consistent, large blocks
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentserver.h"

namespace {

using SegmentWindowsTest = SegmentServerTest;

// The state of vector v on trace t in another client's hexadecimal answer of whole rows.
char StateInHex(const std::string& quoted, const std::string& coding, long rowVectors, long v, long t) {
  long bits = 0;
  while ((1ul << bits) < coding.size()) ++bits;
  const long rowBytes = (bits * rowVectors + 7) / 8;
  const std::string hex = quoted.substr(1, quoted.size() - 2);
  unsigned code = 0;
  for (long b = v * bits; b < (v + 1) * bits; ++b) {
    const long byte = t * rowBytes + b / 8;
    const unsigned value = static_cast<unsigned>(std::stoul(hex.substr(static_cast<std::size_t>(byte) * 2, 2), nullptr, 16));
    code = (code << 1) | ((value >> (7 - b % 8)) & 1u);
  }
  return code < coding.size() ? coding[code] : '?';
}

// The states of a coding in turn, blanks left out.
char Pick(const std::string& coding, long n) {
  std::string states;
  for (char c : coding)
    if (c != ' ') states += c;
  return states[static_cast<std::size_t>(n) % states.size()];
}

TEST_F(SegmentWindowsTest, StatesOffByteBoundariesReachTheServerAndLeaveTheirNeighboursAlone) {
  // One, two and three bits a state (the server's codings); three-bit codes span bytes.
  const char* codings[] = {"01", "0 x1", "01z lhx"};
  int n = 0;
  for (const std::string coding : codings) {
    const std::string label = "coding \"" + coding + "\"";
    VyrSegmentDs* ds = OpenNew(("WIN" + std::to_string(n++)).c_str(), coding.c_str(), 3, 40);
    ASSERT_NE(nullptr, ds) << label;
    const Dstring name = ds->GetSegmentName();
    ConditionList conditions;
    SegmentBuffer* buffer = nullptr;
    ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions)) << label;
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 5, 13, conditions)) << label;
    for (long v = 5; v < 18; ++v)
      for (long t = 0; t < 3; ++t) ASSERT_EQ(0, ds->SetState(buffer, v, t, Pick(coding, v + t + 1), conditions)) << label;
    Mark();
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 40, conditions)) << label;
    EXPECT_EQ(1, CountInLog("PATT:DATA ")) << label << ": one block on the move";
    EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << label << ": one read of the new window";
    ASSERT_EQ(0, ds->Save(conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->Close(conditions));
    const std::string other = OtherPattern(name, 3, 0, 39);
    for (long v = 0; v < 40; ++v) {
      for (long t = 0; t < 3; ++t) {
        const char expected = v >= 5 && v < 18 ? Pick(coding, v + t + 1) : coding[0];
        EXPECT_EQ(expected, StateInHex(other, coding, 40, v, t)) << label << " vector " << v << " trace " << t;
        char state = 0;
        ASSERT_EQ(0, ds->GetState(buffer, v, t, state, conditions));
        EXPECT_EQ(expected, state) << label << " read back, vector " << v << " trace " << t;
      }
    }
    EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
    VyrSegmentPool::FreeDs(ds);
  }
}

TEST_F(SegmentWindowsTest, TwoWindowsOfOneSegmentStayConsistent) {
  VyrSegmentDs* ds = OpenNew("TWOWIN", "0 x1", 2, 30);
  ASSERT_NE(nullptr, ds);
  ConditionList conditions;
  SegmentBuffer* first = nullptr;
  SegmentBuffer* second = nullptr;
  ASSERT_EQ(0, ds->CreateBuffer(first, conditions));
  ASSERT_EQ(0, ds->CreateBuffer(second, conditions));
  ASSERT_EQ(0, ds->SetBufferStartAndLength(first, 0, 10, conditions));
  ASSERT_EQ(0, ds->SetBufferStartAndLength(second, 5, 10, conditions));
  ASSERT_EQ(0, ds->SetState(first, 7, 1, 'x', conditions));
  ASSERT_EQ(0, ds->SetState(first, 2, 0, '1', conditions)) << "not in the second window: no condition";
  EXPECT_EQ(0u, conditions.length());
  char state = 0;
  ASSERT_EQ(0, ds->GetState(second, 7, 1, state, conditions));
  EXPECT_EQ('x', state);
  // Moving the second window writes the first one's changes before it reads.
  ASSERT_EQ(0, ds->SetState(first, 3, 1, '1', conditions));
  ASSERT_EQ(0, ds->SetBufferStart(second, 0, conditions));
  ASSERT_EQ(0, ds->GetState(second, 3, 1, state, conditions));
  EXPECT_EQ('1', state);
  ASSERT_EQ(0, ds->GetState(second, 2, 0, state, conditions));
  EXPECT_EQ('1', state);

  // Out of the window, of the traces and of the coding: refused, nothing changed.
  struct Refusal {
    long vector, trace;
    char state;
    long token;
  };
  const Refusal refusals[] = {{10, 0, '1', 61760}, {-1, 0, '1', 61760}, {4, 2, '1', 61761},
                              {4, -1, '1', 61761}, {4, 0, 'Z', 61762}, {4, 0, ' ', 61762}};
  for (const Refusal& r : refusals) {
    ConditionList refused;
    EXPECT_EQ(1, ds->SetState(second, r.vector, r.trace, r.state, refused)) << r.vector << "," << r.trace;
    ASSERT_EQ(1u, refused.length());
    EXPECT_EQ(r.token, refused[0].tokenId);
  }
  ASSERT_EQ(0, ds->GetState(second, 4, 0, state, conditions));
  EXPECT_EQ('0', state);
  // Toggling x changes nothing; 1 becomes 0.
  ASSERT_EQ(0, ds->ToggleState(second, 7, 1, conditions));
  ASSERT_EQ(0, ds->GetState(first, 7, 1, state, conditions));
  EXPECT_EQ('x', state);
  ASSERT_EQ(0, ds->ToggleState(second, 3, 1, conditions));
  ASSERT_EQ(0, ds->GetState(first, 3, 1, state, conditions));
  EXPECT_EQ('0', state);
  EXPECT_EQ(0, ds->DestroyBuffer(first, conditions));
  EXPECT_EQ(0, ds->DestroyBuffer(second, conditions));
  ds->Close(conditions);
  VyrSegmentPool::FreeDs(ds);
}

// 16 traces of 60,000 one-bit states: a block of 120,000 bytes, past five count digits.
TEST_F(SegmentWindowsTest, AWindowOfMoreThan99999BytesIsWrittenWithALongerCount) {
  VyrSegmentDs* ds = OpenNew("LARGE", "01", 16, 60000);
  ASSERT_NE(nullptr, ds);
  const Dstring name = ds->GetSegmentName();
  ConditionList conditions;
  SegmentBuffer* buffer = nullptr;
  ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
  ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 60000, conditions));
  ASSERT_EQ(0, ds->SetState(buffer, 59999, 15, '1', conditions));
  ASSERT_EQ(0, ds->SetState(buffer, 0, 0, '1', conditions));
  Mark();
  ASSERT_EQ(0, ds->Write(conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ(1, CountInLog(",#6120000")) << LogSinceMark().substr(0, 200);
  ASSERT_EQ(0, ds->Save(conditions));
  EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
  ASSERT_EQ(0, ds->Close(conditions));
  VyrSegmentPool::FreeDs(ds);
  EXPECT_EQ("\"8000\"", OtherPattern(name, 1, 0, 15));
  const std::string last = OtherPattern(name, 16, 59992, 59999);
  EXPECT_EQ("01", last.substr(last.size() - 3, 2));
}

}  // namespace
