// segmentreshape.cpp - the segment data source's length, width and coding changes and full re-read
#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

int VyrSegmentDs::Reshape(bool vectors, long count, ConditionList& conditions) {
  FWBlocker blocker(vectors ? "VyrSegmentDs::SetLength" : "VyrSegmentDs::SetWidth", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  long present = 0;
  if (int result = vectors ? GetLength(present, conditions, 0) : GetWidth(present, conditions, 0)) return result;
  Dstring answer;
  const Dstring remove = vectors ? EditorCommand(":PATT:MOD:DEL 0,VECT,%ld", present)
                                 : EditorCommand(":PATT:MOD:DEL 0,TRAC,%ld,NORM", present);
  if (int result = FrontdeskInst::Call(remove, answer, conditions)) return result;
  const Dstring insert = EditorCommand(vectors ? ":PATT:MOD:INS 0,VECT,BEF,%ld" : ":PATT:MOD:INS 0,TRAC,BEF,%ld", count);
  if (int result = FrontdeskInst::Call(insert, answer, conditions)) return result;
  if (int result = ReadDimension(conditions)) return result;
  if (int result = Read(conditions)) return result;
  return Notify(vectors ? SEGMENT_MOD_LENGTH : SEGMENT_MOD_WIDTH, conditions);
}

int VyrSegmentDs::SetLength(long length, ConditionList& conditions) { return Reshape(true, length, conditions); }

int VyrSegmentDs::SetWidth(long width, ConditionList& conditions) { return Reshape(false, width, conditions); }

int VyrSegmentDs::ChangeAndReread(const Dstring& command, VyrSegmentDsModificationEnum kind,
                                  ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::SetCoding", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  if (int result = ReadDimension(conditions)) return result;
  if (int result = Read(conditions)) return result;
  return Notify(kind, conditions);
}

int VyrSegmentDs::SetCoding(const Dstring& coding, ConditionList& conditions) {
  return ChangeAndReread(EditorCommand(":PATT:COD %s", ScpiQuoted(coding).c_str()), SEGMENT_MOD_CODING, conditions);
}

int VyrSegmentDs::ConvertCoding(const Dstring& coding, const Dstring& mapping, ConditionList& conditions) {
  const Dstring command =
      EditorCommand(":PATT:MOD:CONV %s,%s", ScpiQuoted(coding).c_str(), ScpiQuoted(mapping).c_str());
  return ChangeAndReread(command, SEGMENT_MOD_CODING, conditions);
}

int VyrSegmentDs::UpdateAll(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::UpdateAll", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ReadDimension(conditions)) return result;
  if (int result = Read(conditions)) return result;
  return Notify(SEGMENT_MOD_ALL, conditions);
}
