// patternfixture.h - a pattern view in a probe grid on the real firmware server: a window
// "patterngrid.W" with the grid "G" and its view "P" on a pattern of the test's own
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "segments/editor/patternedit.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "../../widgets/probegrid.h"
#include "segmentkit.h"

// The probe grid with its offsets, selections and shown rows told to its pattern view "P".
class PatternGrid : public VyrKitClass<PatternGrid, ProbeGrid> {
  friend class VyrKitClass<PatternGrid, ProbeGrid>;

public:
  static void CppRegister() { RegisterAs("PatternGrid", ProbeGrid::Class()); }
  static inline NDPFld OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

  PatternEdit* Pattern() { return dynamic_cast<PatternEdit*>(GetNamedWgt("P")); }
  long GetNumDispVectors(long) override { return Pattern()->GetNumDispVectors(); }
  int SetVectorOffset(long, long o, ConditionList& conditions) override {
    previous = offset;
    offset = o;
    return Pattern()->NfySetVectorOffset(conditions);
  }
  int SetDigitOffset(long, long o, ConditionList& conditions) override {
    previousDigitOffset = digitOffset;
    digitOffset = o;
    return Pattern()->NfySetDigitOffset(conditions);
  }
  int SetSelection(long, long, long vA, long dA, long vB, long dB, ConditionList& conditions) override {
    return Pattern()->NfySetSelection(vA, dA, vB, dB, conditions);
  }
  int ResetSelection(ConditionList& conditions) override { return Pattern()->NfyResetSelection(conditions); }
  unsigned IsCopyPossible() override { return Pattern()->NfyIsCopyPossible(); }
  unsigned IsInvertPossible() override { return Pattern()->NfyIsInvertPossible(); }
  unsigned IsMirrorPossible() override { return Pattern()->NfyIsMirrorPossible(); }
  int ModifyInvert(ConditionList& conditions) override { return Pattern()->NfyModifyInvert(conditions); }
  int ModifyMirror(MirrorMode m, ConditionList& conditions) override { return Pattern()->NfyModifyMirror(m, conditions); }
  unsigned IsPastePossible() override { return Pattern()->NfyIsPastePossible(); }
  unsigned IsCodingPossible() override { return Pattern()->NfyIsCodingPossible(); }
  int ModifyCopy(ConditionList& conditions) override { return Pattern()->NfyModifyCopy(conditions); }
  int ModifyPaste(ConditionList& conditions) override { return Pattern()->NfyModifyPaste(conditions); }
  int ModifyCoding(ConditionList& conditions) override { return Pattern()->EditCoding(conditions); }

protected:
  using VyrKitClass<PatternGrid, ProbeGrid>::VyrKitClass;
};

// Digit d of vector v has its base point at (190 - 12 d, 14 + 16 (v - offset)); cells are
// 12 x 16 from 2 left and 13 above it. Ten rows show; a 10-trace segment has three hexadecimal
// digits.
class PatternFixture : public SegmentKitTest {
protected:
  static constexpr long kLength = 40;
  static constexpr long kWidth = 10;

  void SetUp() override {
    SegmentKitTest::SetUp();
    ProbeGrid::CppRegister();
    PatternGrid::CppRegister();
    ASSERT_EQ(1, NDRLib::LoadLibText("patterngrid", R"(module patterngrid
window W NDWin {
  box 0 0 240 200
  widget G PatternGrid {
    box 0 0 240 200
    dx 12
    dy 16
    offx 10
    offy 14
    widget P PatternEdit {
      box 0 0 200 170
      foffx 2
      foffy 3
      fdx 12
      fdy 16
      sdx 1
      sdy 1
    }
  }
}
)", "patterngrid.dat")) << NDRLib::LastError();
  }
  void TearDown() override {
    delete window;
    SegmentKitTest::TearDown();
  }
  // The hexadecimal digits of vector v written through a data source of the GUI's, saved and
  // closed: digit 0 is v modulo 16, digit 1 v / 16, digit 2 (traces 9 and 8) v modulo 4.
  static char Expected(long v, long digit) {
    static const char* hex = "0123456789abcdef";
    return hex[digit == 0 ? v % 16 : digit == 1 ? v / 16 : v % 4];
  }
  void MakePattern() {
    // A segment of its own per test: the server keeps the segments of the tests before.
    static int serial = 0;
    Dstring segment;
    segment.sprintf("PAT%d", ++serial);
    name = MakeSegment(segment.c_str(), "01", kWidth, kLength);
    ConditionList conditions;
    VyrSegmentDs* ds = VyrSegmentPool::AllocDs(name);
    SegmentBuffer* buffer = nullptr;
    ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, kLength, conditions)) << Messages(conditions);
    for (long v = 0; v < kLength; ++v)
      for (long d = 0; d < 3; ++d)
        ASSERT_EQ(0, ds->SetDigit(buffer, v, d, DATA_FORMAT_HEX, Expected(v, d), conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->Write(buffer, conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->DestroyBuffer(buffer, conditions));
    ASSERT_EQ(0, ds->Save(conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->Close(conditions));
    VyrSegmentPool::FreeDs(ds);
    // The server's rows, one a trace, one bit a vector: five bytes a row.
    const std::string other = OtherPattern(name, kWidth, 0, kLength - 1);
    ASSERT_EQ(std::size_t(2 + 2 * 5 * kWidth), other.size()) << other;
    for (long v = 0; v < kLength; ++v)
      ASSERT_EQ(std::stoul(std::string{Expected(v, 2), Expected(v, 1), Expected(v, 0)}, nullptr, 16),
                ServerVector(other, v))
          << "the server's vector " << v;
  }
  // An error-marking segment of its own, all '0' but for the states at (vector, trace).
  void MakeMarks(const std::vector<std::tuple<long, long, char>>& marks) {
    static int serial = 0;
    Dstring segment;
    segment.sprintf("MARKS%d", ++serial);
    name = SegmentServerTest::MakeMarks(segment.c_str(), kWidth, kLength, marks);
  }
  // The traces of vector v (trace 0 the lowest bit) in another client's rows of the pattern.
  static unsigned long ServerVector(const std::string& other, long v) {
    unsigned long value = 0;
    for (long t = 0; t < kWidth; ++t) {
      const unsigned long byte = std::stoul(other.substr(std::size_t(1 + 2 * (t * 5 + v / 8)), 2), nullptr, 16);
      value |= ((byte >> (7 - v % 8)) & 1u) << t;
    }
    return value;
  }
  // A key pressed while the pattern view holds the focus, through the kit's dispatch.
  void Press(int key, char32_t ch = 0) {
    NDEventRec event;
    event.code = display::event_code::kKeyDown;
    event.win = window;
    event.key = key;
    event.ch = ch;
    NDEvent::DefDispatch(edit, display::event_code::kKeyDown, &event);
  }
  // Builds the window on the saved pattern and shows it (the view registers and lays out).
  void Open(DataFormat format = DATA_FORMAT_HEX, unsigned moveToError = 0) {
    window = new NDWin("patterngrid", "W");
    grid = dynamic_cast<PatternGrid*>(window->GetNamedWgt("G"));
    ASSERT_NE(nullptr, grid);
    edit = grid->Pattern();
    ASSERT_NE(nullptr, edit);
    edit->SetMoveToError(moveToError);
    grid->segmentName = name;
    grid->dataFormat = format;
    window->Show();
    ASSERT_EQ(1u, edit->IsOk()) << "registered with the segment's data source";
  }
  // The characters drawn, by (row, column) of their base points (text boxes start up to 15 above them).
  std::map<std::pair<long, long>, std::string> Cells() {
    display::RecordingCanvas canvas;
    edit->NfyRedraw(canvas);
    ops = canvas.ops;
    std::map<std::pair<long, long>, std::string> cells;
    for (const display::RecordedOp& op : canvas.ops)
      if (op.kind == display::RecordedOp::Kind::Text)
        cells[{(op.box.y + 2) / 16, (190 + 2 - op.box.x) / 12}] += op.text;
    return cells;
  }
  std::pair<long, long> Cursor() {
    long v = -1, d = -1;
    edit->GetVectorTrace(v, d);
    return {v, d};
  }

  Dstring name;
  NDWin* window = nullptr;
  PatternGrid* grid = nullptr;
  PatternEdit* edit = nullptr;
  std::vector<display::RecordedOp> ops;
  ConditionList conditions;
};
