// segmentopen.cpp - a segment opened for editing: pattern data in the segment editor, the other
// kinds in the properties dialog, which may store them under another name
#include "basetypes/conditionlist.h"
#include "mainwin/filepicking.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "panelcore/fwblocker.h"
#include "panelcore/smallrecords.h"
#include "panelcore/startupchoice.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentsupport.h"

namespace {

// Under the new name of the properties: a new segment, saved; its save's result.
int StoreAsNew(const SegmentProperties& properties, ConditionList& conditions) {
  unsigned editNumber = 0;
  if (int result = VyrSegmentPool::Create(&properties, editNumber, conditions)) return result;
  const int result = VyrSegmentPool::Save(editNumber, conditions);
  VyrSegmentPool::Close(editNumber, conditions);
  return result;
}

// The properties applied to the open segment through the pool's data source of its path.
int ApplyProperties(const Dstring& path, const SegmentProperties& properties, ConditionList& conditions) {
  VyrSegmentDs* ds = VyrSegmentPool::AllocDs(path);
  int result = ds->Open(conditions);
  if (result == 0) result = ds->SetProperties(&properties, conditions);
  if (result == 0) result = ds->Save(conditions);
  if (result != panelcore::kLockedByOtherClient) result = ds->Close(conditions);
  VyrSegmentPool::FreeDs(ds);
  return result;
}

}  // namespace

int MainWinMainWindow::OpenSegment(ConditionList& conditions, const Dstring& name, unsigned long port,
                                   unsigned long block) {
  FWBlocker blocker("MainWinMainWindow::OpenSegment", conditions);
  if (int result = blocker.Block()) return result;
  Dstring chosen = name;
  if (chosen.length() == 0) {
    FilePickData record;
    if (!PickFiles(record, "Segments", FP_OPEN_SEGMENT, nullptr) || record.GetNumFilenames() == 0) return 0;
    chosen = record.GetSaveFilename();
  }
  unsigned exists = 0;
  if (int result = VyrSegmentPool::Exists(chosen, exists, conditions)) return result;
  if (exists == 0) {
    if (AskAboutSegment("dataedit", "StrRSegmentNotExists", chosen, true) != nd_answer::kYes)
      return panelcore::kCancelledByUser;
    return NewSegment(conditions, chosen, nullptr, port, 0);
  }
  Dstring path;
  if (int result = VyrSegmentPool::RealPath(chosen, path, conditions)) return result;
  SegmentProperties properties;
  properties.mName = path;
  unsigned editNumber = 0;
  if (int result = VyrSegmentPool::Open(path, &properties, editNumber, conditions)) return result;
  int result = 0;
  if (properties.mKind == 1) {
    OpenSegmentEditor(path, port, block);
  } else if (mSegmentPropertiesDialog == nullptr) {
    conditions.append(Condition{0, ERROR, "The segment properties dialog is not available."});
    result = 1;
  } else if (mSegmentPropertiesDialog(&properties, 0) != nullptr) {
    result = properties.mName != path ? StoreAsNew(properties, conditions) : ApplyProperties(path, properties, conditions);
  }
  ConditionList ignored;
  VyrSegmentPool::Close(editNumber, ignored);
  return result;
}
