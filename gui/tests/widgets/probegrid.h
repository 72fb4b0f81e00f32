// probegrid.h - a data grid of fixed counts for the column widget tests: it keeps offsets,
// formats and selections, tells its address column "A" and digit header "H", and records the
// commands it gets
#pragma once

#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/gridmanager.h"

// A grid of fixed counts that keeps offset, format and selection and tells its column.
class ProbeGrid : public VyrKitClass<ProbeGrid, GridManager> {
  friend class VyrKitClass<ProbeGrid, GridManager>;

public:
  static void CppRegister() { RegisterAs("ProbeGrid", GridManager::Class()); }
  // The grid adds no properties of its own: the single row is the end mark, whose null name stops
  // a walk through the table.
  static inline NDPFld OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

  // The result is null when no widget "A" exists or it is of another class. The setters below use
  // it without a test, so a grid needs its address column in place before an offset or selection
  // is set. The const_cast is there because the lookup is called on a non-const grid.
  AddrDisp* Column() const { return dynamic_cast<AddrDisp*>(const_cast<ProbeGrid*>(this)->GetNamedWgt("A")); }
  // Like the other getters here, this ignores which block is asked for, adds no condition and
  // returns 0 for success.
  int GetNumVectors(long, long& n, ConditionList&) override {
    n = count;
    return 0;
  }
  long GetNumDispVectors(long) override { return shown; }
  int GetVectorOffset(long, long& o, ConditionList&) override {
    o = offset;
    return 0;
  }
  int GetPrevVectorOffset(long, long& o, ConditionList&) override {
    o = previous;
    return 0;
  }
  int SetVectorOffset(long, long o, ConditionList& conditions) override {
    // The old offset is saved before it is overwritten, and both are set before the column is
    // told, so a column that asks back during the call sees the finished move: from 0 to 3 it
    // finds previous 0 and offset 3.
    previous = offset;
    offset = o;
    return Column()->NfySetVectorOffset(conditions);
  }
  int SetVectorSelection(long, long a, long b, ConditionList& conditions) override {
    // The range is only passed on to the column; the grid itself keeps no copy of it.
    return Column()->NfySetVectorSelection(a, b, conditions);
  }
  int SetSegmentSelection(long block, long port, ConditionList& conditions) override {
    // The command is noted before the column is told, so it is in the list even when the column
    // returns a failure.
    commands.push_back("segment " + std::to_string(block) + " " + std::to_string(port));
    return Column()->NfySetSegmentSelection(conditions);
  }
  int GetSegmentName(long, long, Dstring& name, ConditionList&) override {
    name = segmentName;
    return 0;
  }
  AddrFormat GetAddrFormat() override { return format; }
  // The format is stored without telling the column, unlike an offset.
  int SetAddrFormat(AddrFormat f, ConditionList&) override {
    format = f;
    return 0;
  }
  unsigned GetIsErrorInVector(long vector) override { return errors.count(vector) ? 1 : 0; }
  unsigned IsInsertPossible() override { return insertPossible; }
  unsigned IsDeletePossible() override { return deletePossible; }
  int ModifyInsert(ConditionList&, VectorTrace what, InsertMode mode, long n) override {
    // The two enums are recorded as their numbers, so a test compares text of the form "insert 1 0
    // 5". Nothing is inserted: count stays as it was.
    commands.push_back("insert " + std::to_string(what) + " " + std::to_string(mode) + " " + std::to_string(n));
    return 0;
  }
  int ModifyDelete(ConditionList&) override {
    // Only the call is recorded; deletePossible is not consulted and count does not change.
    commands.push_back("delete");
    return 0;
  }

  // The digit side, told to the header "H".
  DigitDisp* Header() const { return dynamic_cast<DigitDisp*>(const_cast<ProbeGrid*>(this)->GetNamedWgt("H")); }
  int GetNumDigits(long, long& n, ConditionList&) override {
    n = digits;
    return 0;
  }
  long GetNumDispDigits(long) override { return shownDigits; }
  int GetDigitOffset(long, long& o, ConditionList&) override {
    o = digitOffset;
    return 0;
  }
  int GetPrevDigitOffset(long, long& o, ConditionList&) override {
    o = previousDigitOffset;
    return 0;
  }
  int SetDigitOffset(long, long o, ConditionList& conditions) override {
    // The same order as for vectors: save, overwrite, then tell the header, which must exist under
    // the name "H" by then.
    previousDigitOffset = digitOffset;
    digitOffset = o;
    return Header()->NfySetDigitOffset(conditions);
  }
  int SetDigitSelection(long, long a, long b, ConditionList& conditions) override {
    return Header()->NfySetDigitSelection(a, b, conditions);
  }
  DataFormat GetDataFormat(long) override { return dataFormat; }
  int SetDataFormat(long, DataFormat f, ConditionList&) override {
    dataFormat = f;
    return 0;
  }
  DigitDispMode GetDispMode() override { return mode; }
  int SetDispMode(DigitDispMode m, ConditionList&) override {
    mode = m;
    return 0;
  }

  // Tests may set these directly, but no widget is told of it. With 16 vectors and 10 shown,
  // offsets 0 to 6 fill the view.
  long count = 16, shown = 10, offset = 0, previous = 0;
  // With 12 digits and 8 shown, offsets 0 to 4 fill the view.
  long digits = 12, shownDigits = 8, digitOffset = 0, previousDigitOffset = 0;
  DataFormat dataFormat = DATA_FORMAT_BIN;
  DigitDispMode mode = DIGIT_DISP_DIGITS;
  AddrFormat format = ADDR_FORMAT_HEX;
  std::set<long> errors;
  // The defaults differ, so a widget that mixes up the two questions gets a different answer.
  unsigned insertPossible = 1, deletePossible = 0;
  std::vector<std::string> commands;
  Dstring segmentName;

protected:
  using VyrKitClass<ProbeGrid, GridManager>::VyrKitClass;
};
