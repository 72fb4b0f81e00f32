// sequencecommands.cpp - queueing, execution, commit and queries of op codes 10 to 12
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/lisplist.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/transactionitem.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Carries the sequencer's commands from the queue to their effect and answers their queries.
// SetCommand queues an item and marks the context, ExecuteItem checks texts and acts on the
// hardware, and CheckItem afterwards stores the accepted values and compiles on a force command.
// Stored values that affect the sequence set its changed mark, which a compile below state 2
// clears. Queries mostly read the stored members; the port control is read back through its
// property.
enum MeasurementSub : int { kParameters = 0, kTrigger = 1, kEnable = 2 };

constexpr unsigned long kHard = 1;
const char* const kEventProperty = "SEQ_EVENT_0";

Dstring SequenceTextOf(const DataParcel& values) {
  Dstring text;
  if (values.length() > 0) values[0].GetValue(text);
  return text;
}

// Falls back on a signed read when the unsigned one fails, so a signed 1 still counts as 1. A
// negative number wraps to a huge value and matches neither 1 nor kHard; an empty parcel gives 0.
unsigned long UnsignedArgument(const DataParcel& values) {
  unsigned long value = 0;
  if (values.length() > 0 && values[0].GetValue(value) != 0) {
    long signedValue = 0;
    if (values[0].GetValue(signedValue) == 0) value = static_cast<unsigned long>(signedValue);
  }
  return value;
}

// The event output of clock group 1, where the sequencer's port control goes.
const Dstring* EventSignal() {
  KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  if (configuration == nullptr || configuration->GetEntryCount() == 0) return nullptr;
  // The pointer leads into the configuration's own string, so callers use it at once and do not
  // keep or free it. They take null as nothing to do and return 0.
  return &configuration->GetEntryString(0, kEventSignal);
}

}  // namespace

// Queues first, since an item that was refused must not mark the context. A sequence text equal to
// the stored one sets neither mark, and a diagnostic program sets both.
ExState SequenceParser::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                                   ConditionList& conditions) {
  const ExState queued = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (queued >= 2) return queued;
  if (opCode == kSequenceOp) {
    if (subCode == kPortControl) {
      SetContextFlag();
    } else if (subCode != kSeqText || SequenceTextOf(side) != sequenceText_) {
      SetContextBit();
      if (subCode == kDiagnosticProgram) SetContextFlag();
    }
  } else if (opCode == kSyncOp) {
    SetContextBit();
  } else if (opCode == kMeasurementOp && (subCode == kParameters || subCode == kTrigger)) {
    SetContextFlag();
  }
  return queued;
}

// Measurement items take full effect here, because CheckItem passes over them; an enable argument
// other than 1 switches the measurement off.
ExState SequenceParser::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->opCode) {
    case kSequenceOp: return ExecuteSequenceItem(item, conditions);
    case kSyncOp: return ExecuteSyncItem(item, conditions);
    case kMeasurementOp:
      if (item->subCode == kParameters) return ApplyMeasurementParameters(item->side, conditions);
      if (item->subCode == kTrigger) return TriggerMeasurement(conditions);
      if (item->subCode == kEnable) measurementEnabled_ = UnsignedArgument(item->side) == 1;
      return 0;
    default: return 0;
  }
}

ExState SequenceParser::ExecuteSequenceItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->subCode) {
    case kSeqText: return CheckSequenceText(SequenceTextOf(item->side), conditions);
    case kForce:
      // The force item itself is in the count, so 1 means it stands alone; together with a
      // sequence text the count is 2 and it is refused.
      if (QueuedItemCount() > 1)
        return ReportCondition(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
      return 0;
    case kPortControl: {
      const Dstring* signal = EventSignal();
      if (signal == nullptr) return 0;
      // The event word is unsigned; the command reads an integer.
      DataParcel value = item->side;
      long number = 0;
      // A readable value of 0 or more is stored again as unsigned; a negative one goes on
      // unchanged to SetProperty. The work is done on a copy, which leaves the queued item as it
      // was.
      if (value.length() > 0 && value[0].GetValue(number) == 0 && number >= 0)
        value[0].SetValue(static_cast<unsigned long>(number));
      if (value.length() > 0) value[0].SetTag(Dstring(""));
      return SetProperty(kEventProperty, *signal, value, conditions);
    }
    case kDiagnosticProgram: return LoadDiagnosticSequence(*item, conditions);
    default: return 0;
  }
}

ExState SequenceParser::TriggerMeasurement(ConditionList& conditions) {
  return ForEachModule(
      [&](R23xxInfo& info) { return info.TriggerMeasurement(ContextFirmware(), conditions); });
}

// Runs after the execute pass, so a text that CheckSequenceText refused should not get as far as
// replacing sequenceText_.
ExState SequenceParser::CheckItem(TransActionItem* item, ConditionList& conditions) {
  if (item->opCode == kSequenceOp) return CheckSequenceItem(item, conditions);
  if (item->opCode == kSyncOp) return CheckSyncItem(item, conditions);
  return 0;
}

ExState SequenceParser::CheckSequenceItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->subCode) {
    case kSeqText:
      // The execute pass left this text parsed in the cache.
      sequenceText_ = SequenceTextOf(item->side);
      SetSequenceChanged();
      return 0;
    case kForce: {
      rewiringRun_ = false;
      // An argument of 1 compiles in any case, another one only after a change. A failed compile
      // keeps the changed mark, so the next force command tries again.
      if (UnsignedArgument(item->side) != kHard && IsSequenceChanged() == 0) return 0;
      const ExState compiled = Compile(conditions);
      if (compiled < 2) ClearSequenceChanged();
      return compiled;
    }
    case kEvents:
      eventsText_ = SequenceTextOf(item->side);
      // Unlike the sequence text, the events were not parsed in the execute pass, so the old parse
      // has to go.
      parsedEvents_->clear();
      SetSequenceChanged();
      return 0;
    case kSmallSegments: {
      const bool on = UnsignedArgument(item->side) == 1;
      // Compared before the assignment below; sending the same setting twice does not cause a new
      // compile.
      if (on != smallSegments_) SetSequenceChanged();
      smallSegments_ = on;
      return 0;
    }
    default:
      // Subcodes with no case above land here, including kPortControl, whose work was done in the
      // execute pass.
      return CheckRewiringItem(item->subCode, item->input, UnsignedArgument(item->side),
                               conditions);
  }
}

ExState SequenceParser::QueryCommand(int opCode, int subCode, DataParcel& input,
                                     DataParcel& values, DataParcel& output,
                                     ConditionList& conditions) {
  if (opCode == kSequenceOp) return QuerySequence(subCode, input, values, output, conditions);
  if (opCode == kSyncOp) return QuerySync(subCode, output, conditions);
  if (opCode == kMeasurementOp && subCode == kParameters)
    output.append(DataItem(measurementEnabled_ ? 1ul : 0ul));
  return 0;
}

// An unknown subcode returns 0 and leaves the output without an item.
ExState SequenceParser::QuerySequence(int subCode, DataParcel& input, const DataParcel& values,
                                      DataParcel& output, ConditionList& conditions) {
  switch (subCode) {
    case kSeqText: output.append(DataItem(sequenceText_)); return 0;
    case kLoopLevel: output.append(DataItem(static_cast<unsigned long>(loopLevel_))); return 0;
    case kSegmentList: return QuerySegmentList(values, output, conditions);
    case kEvents: output.append(DataItem(eventsText_)); return 0;
    case kPortControl: {
      const Dstring* signal = EventSignal();
      if (signal == nullptr) return 0;
      return GetProperty(kEventProperty, *signal, output, conditions);
    }
    case kSmallSegments: output.append(DataItem(smallSegments_ ? 1ul : 0ul)); return 0;
    case kRewireSub:
    case kRewiringModeSub:
    case kRewiringCheckSub:
      // The three subcodes share one array, and DemuxWordOf picks the entry.
      output.append(DataItem(static_cast<unsigned long>(settings_.demuxWords[DemuxWordOf(subCode)])));
      return 0;
    case kStagesSub: {
      Dstring text;
      // The stage count is answered as text, so 3 goes out as "3", unlike the numeric answers
      // above.
      text.sprintf("%u", settings_.stageCount);
      output.append(DataItem(text));
      return 0;
    }
    case kStageOutputsSub: return QueryStageOutputs(input, output, conditions);
    default: return 0;
  }
}

ExState SequenceParser::QuerySync(int subCode, DataParcel& output, ConditionList& conditions) {
  switch (subCode) {
    case 0: output.append(DataItem(settings_.berThreshold)); return 0;
    case 1: {
      // Mode code 1 is answered as 1 and code 4 as 2; other codes give 0.
      const unsigned long mode = settings_.modeCode == 1 ? 1 : settings_.modeCode == 4 ? 2 : 0;
      output.append(DataItem(mode));
      return 0;
    }
    case 2: output.append(DataItem(static_cast<unsigned long>(settings_.autoPhaseAlign))); return 0;
    case 3: output.append(DataItem(settings_.phaseAccuracy)); return 0;
    case 4: output.append(DataItem(static_cast<unsigned long>(settings_.autoPolaritySelect))); return 0;
    // This flag and the next are reduced to 0 or 1, whatever nonzero value is stored.
    case 5: output.append(DataItem(static_cast<unsigned long>(syncAvailable_ != 0))); return 0;
    case 6: output.append(DataItem(static_cast<unsigned long>(syncUsed_ != 0))); return 0;
    case 7: return QuerySyncValue(output, conditions);
    case 8: return QueryAnalyzerList(output, conditions);
    default: return 0;
  }
}

ExState SequenceParser::AnswerRequest(RequestMode mode, int opCode, int subCode,
                                      DataParcel& suffixes, Dstring& text,
                                      ConditionList& conditions) {
  // A suffix range request succeeds with suffixes and text left as they came in.
  if (mode == RequestMode::SuffixRange) return 0;
  // No firmware text stands for these commands: the range is empty.
  return ChangedCommandText(mode, opCode, subCode, 1, 0, suffixes, text, conditions);
}
