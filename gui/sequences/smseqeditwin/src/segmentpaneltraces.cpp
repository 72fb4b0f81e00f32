// segmentpaneltraces.cpp - an input port's Memory segment follows its port's terminals: traces
// are inserted where a terminal was added and deleted where one went
#include "basetypes/conditionlist.h"
#include "containers/rwordered.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/coresources.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "segments/segmentedits.h"
#include "segments/vyrsegmentds.h"
#include "sequences/smseqeditkinds.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"

int CSegmentPanel::GetWidths(S_WIDTHS& widths, ConditionList& conditions) const {
  widths.Reset();
  RWOrdered rows;
  if (int result = CPortInfo::GetTermTraceInfo(mPort, rows, conditions)) return result;
  if (mDs != nullptr) {
    long width = 0;
    if (int result = mDs->GetWidth(width, conditions, 0)) {
      rows.clearAndDestroy();
      return result;
    }
    widths.mValid = 1;
    widths.mDataWidth = width > 0 ? static_cast<unsigned long>(width) : 0;
    unsigned long term = 0;
    for (std::size_t i = 0; i < rows.entries(); ++i) {
      const auto* row = static_cast<const TermTraceInfo*>(rows[i]);
      if (widths.mTerms.empty() || row->mTermNum != term) {
        widths.AddItem(new STermInfo);
        term = row->mTermNum;
      }
      ++widths.mTerms.back()->mTraces;
    }
  }
  rows.clearAndDestroy();
  return 0;
}

int CSegmentPanel::NfyTraceChange(unsigned long changes, const PortChangeRecord* change, ConditionList& conditions) {
  if ((CoreSources::mDirtyFlagDs != nullptr && CoreSources::mDirtyFlagDs->IsDirty()) || mDs == nullptr) return 0;
  if (int result = ReadPortType(conditions)) return result;
  if (!mInputPort || mKind != smseqedit::kMemory) return 0;
  S_WIDTHS widths;
  if (int result = GetWidths(widths, conditions)) return result;
  const long grown = static_cast<long>(widths.GetPortWidth()) - static_cast<long>(widths.mDataWidth);
  const unsigned long term = change != nullptr ? change->term : 0;
  const unsigned long kinds = changes & (port_event::kTermAppended | port_event::kTermsDeleted | port_event::kTermMoved);
  // The first trace of the terminal (terminal 1 starts at trace 0).
  const auto start = static_cast<long>(term > 0 ? widths.GetStartTrace(term - 1) + 1 : 0);
  ++mOwnChange;
  int result = 0;
  if (kinds == port_event::kTermAppended && grown > 0 && term > 0) {
    // A terminal added after the last one has no trace to go before.
    result = start < static_cast<long>(widths.mDataWidth)
                 ? mDs->ModifyInsert(start, VT_TRACES, INSERT_BEFORE, grown, conditions)
                 : mDs->ModifyInsert(start - 1, VT_TRACES, INSERT_AFTER, grown, conditions);
  } else if (kinds == port_event::kTermsDeleted && grown < 0) {
    result = term > 0 ? mDs->ModifyDelete(start, VT_TRACES, -grown, conditions)
                      : mDs->ModifyDelete(0, VT_TRACES, static_cast<long>(widths.GetPortWidth()), conditions);
  }
  --mOwnChange;
  return result;
}
