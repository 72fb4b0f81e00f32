// gridmanager.cpp - the grid base's layout fields, its neutral answers and the registration of
// the grid widget family
#include "segments/editor/gridmanager.h"

#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "resultviews/errstategrid.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/namedisp.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/editor/segmentedit.h"
#include "sequences/loopgrid/loopgridmanager.h"

// Holds the layout field table and a grid that does nothing: its commands report 0 and change
// nothing, and its queries hand back neutral values such as a zero count, a zero offset or an
// empty name. The table starts with zero offsets; CppRegister writes the real ones, registers the
// class itself and then the other widget classes of the family. Label and pattern cells reach this
// interface through their manager pointer and take a 0 result as success, so a plain grid lets
// their commands run through without effect.
NDPFld GridManager::OiFields[] = {{"dx", 0, nd_field::kShort, 2, 0, 0},
                                  {"dy", 0, nd_field::kShort, 2, 0, 0},
                                  {"offx", 0, nd_field::kShort, 2, 0, 0},
                                  {"offy", 0, nd_field::kShort, 2, 0, 0},
                                  {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void GridManager::CppRegister() {
  // The indexes must follow the row order of OiFields: dx, dy, offx, offy. A row put in between
  // shifts every later index here. All four offsets are written before RegisterAs, so registration
  // never meets the zeros the table starts with.
  OiFields[0].offset = ND_FIELD_OFFSET(GridManager, mDX);
  OiFields[1].offset = ND_FIELD_OFFSET(GridManager, mDY);
  OiFields[2].offset = ND_FIELD_OFFSET(GridManager, mOffX);
  OiFields[3].offset = ND_FIELD_OFFSET(GridManager, mOffY);
  RegisterAs("GridManager", VyrPanel::Class());
  // One call to this method registers the grid base and then these seven classes, so a new cell or
  // grid class of the family needs its own line here.
  AddrDisp::CppRegister();
  DigitDisp::CppRegister();
  SegmentEdit::CppRegister();
  NameDisp::CppRegister();
  SegmentGridManager::CppRegister();
  ErrStateGridManager::CppRegister();
  LoopGridManager::CppRegister();
}

// Delegates with the registered class and no construct data, so both ways share one initialiser.
GridManager::GridManager() : GridManager(Class(), nullptr) {}

GridManager::GridManager(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<GridManager, VyrPanel>(klass, construct) {}

GridManager::GridManager(const char* module, const char* name) : VyrKitClass<GridManager, VyrPanel>(module, name) {
  // Only this constructor applies the layout fields itself; the other two hand a class pointer to
  // the base.
  ApplyLayoutFields(Class());
}

// One is the neutral value because PatternEdit::GetDY multiplies the row height by it; zero would
// make every row 0 high and stop ConvertWgtPntToDigit from finding a cell.
short GridManager::GetDYMultiplier(long) { return 1; }

int GridManager::GetPortMux(long, double& factor, ConditionList&) {
  // The output is written although nothing is looked up, so a caller that reads it after a 0
  // result gets a defined value.
  factor = 1.0;
  return 0;
}

int GridManager::GetNumDigits(long, long& count, ConditionList&) {
  count = 0;
  return 0;
}

int GridManager::GetNumVectors(long, long& count, ConditionList&) {
  count = 0;
  return 0;
}

long GridManager::GetNumDispDigits(long) { return 0; }
long GridManager::GetNumDispVectors(long) { return 0; }
DataFormat GridManager::GetDataFormat(long) { return DATA_FORMAT_NONE; }
int GridManager::SetDataFormat(long, DataFormat, ConditionList&) { return 0; }
int GridManager::SetAddrFormat(AddrFormat, ConditionList&) { return 0; }
int GridManager::SetDispMode(DigitDispMode, ConditionList&) { return 0; }
// Unlike the queries that reset their output, this one leaves the properties as passed in, so a 0
// result does not mean they were filled.
int GridManager::GetSegmentProperties(long, long, SegmentProperties*, ConditionList&) { return 0; }
int GridManager::HookOn(long, long, const Dstring&, ConditionList&) { return 0; }
int GridManager::NfyWidthChanged(long, long, ConditionList&) { return 0; }
int GridManager::NfyLengthChanged(long, long, ConditionList&) { return 0; }
int GridManager::NfySetSegmentName(long, long, const Dstring&, ConditionList&) { return 0; }

int GridManager::GetSegmentName(long, long, Dstring& name, ConditionList&) {
  // Overwrites whatever name the caller passed, so an earlier one cannot linger.
  name = "";
  return 0;
}

int GridManager::SaveSegment(long, long, ConditionList&) { return 0; }
int GridManager::SaveSegmentAs(long, long, const Dstring&, ConditionList&) { return 0; }
// The 1 is a yes, not a result code; in the commands around it a nonzero value would read as a
// failure.
unsigned GridManager::IsOk(long, long) { return 1; }
int GridManager::SetLabelsEnabled(unsigned, ConditionList&) { return 0; }
int GridManager::SetVectorOffset(long, long, ConditionList&) { return 0; }
int GridManager::SetDigitOffset(long, long, ConditionList&) { return 0; }

int GridManager::GetVectorOffset(long, long& offset, ConditionList&) {
  offset = 0;
  return 0;
}

int GridManager::GetDigitOffset(long, long& offset, ConditionList&) {
  offset = 0;
  return 0;
}

int GridManager::GetPrevVectorOffset(long, long& offset, ConditionList&) {
  offset = 0;
  return 0;
}

int GridManager::GetPrevDigitOffset(long, long& offset, ConditionList&) {
  // Current and previous offset are both 0 here, so PatternEdit::NfySetDigitOffset sees no change
  // and does not redraw.
  offset = 0;
  return 0;
}

int GridManager::ResetSelection(ConditionList&) { return 0; }
int GridManager::SetSelection(long, long, long, long, long, long, ConditionList&) { return 0; }
int GridManager::SetVectorSelection(long, long, long, ConditionList&) { return 0; }
int GridManager::SetDigitSelection(long, long, long, ConditionList&) { return 0; }
int GridManager::SetSegmentSelection(long, long, ConditionList&) { return 0; }
int GridManager::FindPattern(ConditionList&, FindDirection, VectorTrace) { return 0; }
int GridManager::ModifyFill(ConditionList&) { return 0; }
int GridManager::ModifyInvert(ConditionList&) { return 0; }
int GridManager::ModifyMirror(MirrorMode, ConditionList&) { return 0; }
int GridManager::ModifyCopy(ConditionList&) { return 0; }
int GridManager::ModifyPaste(ConditionList&) { return 0; }
int GridManager::ModifyInsert(ConditionList&, VectorTrace, InsertMode, long) { return 0; }
int GridManager::ModifyDelete(ConditionList&) { return 0; }
int GridManager::ModifySerialize(ConditionList&, Direction) { return 0; }
int GridManager::ModifyDeserialize(ConditionList&, long, long) { return 0; }
// Again an answer and not a result code: 0 says that the vector holds no error.
unsigned GridManager::GetIsErrorInVector(long) { return 0; }
int GridManager::ModifyCoding(ConditionList&) { return 0; }
