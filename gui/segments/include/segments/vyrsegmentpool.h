// vyrsegmentpool.h - one shared segment data source per segment name, and segment-level commands
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwordered.h"

class ConditionList;
class VyrDs;
class VyrDsView;
class VyrSegmentDs;
struct SegmentProperties;
enum SegmentType : int;

// Windows that show the same segment share one data source (analyzer memories excepted: each
// allocation of a name beginning with "Analyzer" makes its own). Every allocation counts one use
// of the data source, every release gives one back; the last release deletes it.
//   VyrSegmentPool::RegisterView("GlobalSegments/CLK1", view, conditions);
//   VyrSegmentDs* ds = VyrSegmentPool::GetSegmentDsByNameAndView("GlobalSegments/CLK1", view);
class VyrSegmentPool {
public:
  // The library's start registers the refresh on ":EDIT:SEGM:CLOS" with the dirty-flag data
  // source (which must exist); its end takes it back before that source goes.
  static void Init();
  static void End();

  static VyrSegmentDs* AllocDs(const Dstring& name);
  static void FreeDs(VyrSegmentDs* ds);
  static VyrSegmentDs* GetSegmentDsByName(const Dstring& name);
  static VyrSegmentDs* GetSegmentDsByNameAndView(const Dstring& name, VyrDsView* view);
  static VyrSegmentDs* GetSegmentDsByNameAndProc(const Dstring& name, int (*proc)(VyrDs*, void*, ConditionList&),
                                                 void* data);
  static int RegisterView(const Dstring& name, VyrDsView* view, ConditionList& conditions);
  // Releases the use also when the view was not registered; returns the unregistration's result.
  static int UnregisterView(VyrSegmentDs* ds, VyrDsView* view, ConditionList& conditions);

  // Write pending window changes: of every pooled segment, of one name (0 when none), of one.
  static int Sync(ConditionList& conditions);
  static int Sync(const Dstring& name, ConditionList& conditions);
  static int Sync(VyrSegmentDs* ds, ConditionList& conditions);
  // Every pooled segment reads its windows again and notifies kind 7.
  static int UpdateAll(ConditionList& conditions);
  static int NfyMatchDirtyFlag(VyrDs* source, void* client, const Dstring& header);
  static int NfyViewDataUpdatedDirtyFlag(VyrDs* source, void* client, ConditionList& conditions);

  static int Exists(const Dstring& name, unsigned& exists, ConditionList& conditions);
  static int Delete(const Dstring& name, ConditionList& conditions);
  static int Save(unsigned editNumber, ConditionList& conditions);
  static int Close(unsigned editNumber, ConditionList& conditions);
  // 1 with "GUI_SEGMENTPOOL_BAD_REALPATH" for an answer without an item.
  static int RealPath(const Dstring& name, Dstring& path, ConditionList& conditions);

  // The type, read through a briefly opened data source.
  static int GetType(const Dstring& name, SegmentType& type, ConditionList& conditions);
  // Opens the segment in an editor of the caller's (editNumber; saved and closed by number) and
  // reads its properties into the record, whose name the caller has set.
  static int Open(const Dstring& name, SegmentProperties* properties, unsigned& editNumber, ConditionList& conditions);
  // Creates the segment (replacing one of that name) from the record and leaves an editor of the
  // caller's open; when the properties cannot be applied the new segment is closed and deleted.
  static int Create(const SegmentProperties* properties, unsigned& editNumber, ConditionList& conditions);

  // Every living segment data source, in creation order; they enter and leave it themselves.
  static RWOrdered mSegmentRepository;
};
