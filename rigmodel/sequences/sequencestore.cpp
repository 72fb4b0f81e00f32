// sequencestore.cpp - the parser's texts and parameters: construction, store, recall and reset
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/stsetting.h"

namespace {

// Written as value 0 of the parameter group; the recall takes its settings from index 1 on.
constexpr float kStoredFormatVersion = 3.0f;
// Bounds the loop that writes the outputs and the stage count accepted on recall, so it must not
// exceed the size of the outputs table.
constexpr unsigned kOutputsTable = 7;
// In order: sequence, events, parameters, rewiring.
constexpr int kStoredGroups = 4;

// The number in an item of any numeric kind; 0 for another kind.
double StoredNumber(const DataItem& item) {
  switch (item.ValueType()) {
    case DIintT: return static_cast<double>(item.i());
    case DIuintT: return static_cast<double>(item.u());
    case DIfloatT: return item.f();
    case DIdoubleT: return item.d();
    default: return 0;
  }
}

// The value passes through a double, so a stored 3.7 becomes 3, and an item that is no number
// becomes 0.
unsigned StoredUnsigned(const DataItem& item) {
  return static_cast<unsigned>(StoredNumber(item));
}

// Splits the stored text into its parenthesised groups, each ended by the ")" that closes its
// outermost level; returns where the last group ended.
unsigned long SplitGroups(const Dstring& text, Dstring (&groups)[kStoredGroups]) {
  // The position runs on from group to group. "(a(b))(c)" gives "(a(b))" and "(c)", leaves the
  // last two groups empty and returns 9. Text before an opening parenthesis stays in the group
  // that follows it, and a group that is not closed takes the rest of the text.
  unsigned long at = 0;
  for (Dstring& group : groups) {
    int depth = 0;
    while (at < text.length()) {
      const char c = text[at++];
      group += c;
      if (c == '(') ++depth;
      if (c == ')' && --depth <= 0) break;
    }
  }
  return at;
}

}  // namespace

SequenceParser::SequenceParser()
    : hints_(std::make_unique<ConditionList>()),
      measurementParameters_(std::make_unique<DataParcel>()),
      parsedSequence_(std::make_unique<LispList>()),
      parsedEvents_(std::make_unique<LispList>()),
      sleep_([](std::chrono::milliseconds) {}) {}

// Defined where the headers of the held types are included, because unique_ptr needs a complete
// type to delete its object.
SequenceParser::~SequenceParser() = default;

void SequenceParser::EmptyParsedLists() {
  parsedSequence_->clear();
  parsedEvents_->clear();
}

// Takes the text unchecked. Only the parsed sequence is dropped, since the events text and the
// list parsed from it still belong together.
ExState SequenceParser::SetSequenceText(const Dstring& text, ConditionList&) {
  sequenceText_ = text;
  parsedSequence_->clear();
  SetSequenceChanged();
  return 0;
}

void SequenceParser::SetSequenceAndEvents(const Dstring& sequence, const Dstring& events) {
  sequenceText_ = sequence;
  eventsText_ = events;
  EmptyParsedLists();
  SetSequenceChanged();
}

void SequenceParser::GetSequenceAndEvents(Dstring& sequence, Dstring& events) const {
  sequence = sequenceText_;
  events = eventsText_;
}

// The order of the appended values is the format: RecallFromSetting reads them back by index, with
// the BER threshold at 1, the mode code at 4, the three rewiring words at 5 to 7 and the polarity
// flag at 8. A new value belongs at the end. The setup lock is not written.
ExState SequenceParser::StoreToSetting(STSetting* setting, ConditionList& conditions) {
  DataParcel parameters;
  parameters.append(DataItem(kStoredFormatVersion));
  parameters.append(DataItem(settings_.berThreshold));
  parameters.append(DataItem(static_cast<unsigned long>(settings_.autoPhaseAlign)));
  parameters.append(DataItem(settings_.phaseAccuracy));
  for (unsigned word : {settings_.modeCode, settings_.demuxWords[kRewiringUsage], settings_.demuxWords[kRewiringMode],
                        settings_.demuxWords[kRewiringCheck], settings_.autoPolaritySelect})
    parameters.append(DataItem(static_cast<unsigned long>(word)));
  // The stage count comes first, then one output count per stage: two stages with 4 and 8 outputs
  // give 2, 4, 8.
  DataParcel rewiring;
  rewiring.append(DataItem(static_cast<unsigned long>(settings_.stageCount)));
  for (unsigned s = 0; s < settings_.stageCount && s < kOutputsTable; ++s)
    rewiring.append(DataItem(static_cast<unsigned long>(settings_.outputs[s])));
  LispList parameterList;
  parameterList.append(parameters);
  LispList rewiringList;
  rewiringList.append(rewiring);
  // The four parts are joined without a separator. SplitGroups finds their borders by parentheses
  // alone, so the sequence and events texts must each be one outermost group.
  Dstring text = sequenceText_;
  text += eventsText_;
  text += parameterList.asExpression(0);
  text += rewiringList.asExpression(0);
  return setting->SetSequence(text, conditions);
}

// Everything returns to its default except the setup lock, which has to outlive the reset.
void SequenceParser::ResetSynchronisation() {
  const unsigned lock = settings_.demuxWords[kSetupLock];
  settings_ = Settings();
  settings_.demuxWords[kSetupLock] = lock;
}

// Recall: the four groups are read into copies; nothing is stored until every group and the
// sequence text passed.
ExState SequenceParser::RecallFromSetting(const Dstring& handle, STSetting* setting,
                                          ConditionList& conditions) {
  // These steps come before the setting is read, so a failed recall still leaves the parsed lists
  // empty and the sequence marked as changed, while the texts and settings stay as they were.
  RememberHandle(handle);
  SetSequenceChanged();
  EmptyParsedLists();
  Dstring text;
  ExState result = setting->GetSequence(text, conditions);
  if (result >= 2) return result;
  Dstring groups[kStoredGroups];
  const unsigned long used = SplitGroups(text, groups);
  if (groups[1].length() == 0) groups[1] = DefaultEvents();

  // Starts from the defaults, so a value that the stored text lacks takes its default and not the
  // current setting. The lock is carried over from the current settings.
  Settings recalled;
  recalled.demuxWords[kSetupLock] = settings_.demuxWords[kSetupLock];
  if (groups[2].length() != 0) {
    DataParcel values;
    ParserExpression reader(groups[2], conditions);
    if (reader.Parse(values) != 0) {
      Raise(result, 2);
    } else {
      auto number = [&](unsigned long i) { return StoredNumber(values[i]); };
      // Values are taken in two blocks, each only when complete: a group of six values sets
      // indices 1 to 4 and leaves the rewiring words and polarity flag at their defaults.
      if (values.length() > 4) {
        recalled.berThreshold = static_cast<float>(number(1));
        recalled.autoPhaseAlign = StoredUnsigned(values[2]);
        recalled.phaseAccuracy = static_cast<float>(number(3));
        recalled.modeCode = StoredUnsigned(values[4]);
      }
      if (values.length() > 8) {
        recalled.demuxWords[kRewiringUsage] = StoredUnsigned(values[5]);
        recalled.demuxWords[kRewiringMode] = StoredUnsigned(values[6]);
        recalled.demuxWords[kRewiringCheck] = StoredUnsigned(values[7]);
        recalled.autoPolaritySelect = StoredUnsigned(values[8]);
      }
    }
  }
  if (result < 2 && groups[3].length() != 0) {
    DataParcel values;
    ParserExpression reader(groups[3], conditions);
    if (reader.Parse(values) != 0) {
      Raise(result, 2);
    } else if (values.length() == 0) {
      return ReportCondition(conditions, "SEQ_IMPORT_ERROR");
    } else {
      // The outputs table holds seven stages: a longer tree cannot be recalled.
      const unsigned stages = StoredUnsigned(values[0]);
      if (stages < 1 || stages > kOutputsTable)
        return ReportCondition(conditions, "SEQ_IMPORT_ERROR");
      recalled.stageCount = stages;
      // Outputs that the group lacks become 0: a stored 3, 4, 8 gives three stages with 4, 8 and 0
      // outputs.
      for (unsigned s = 0; s < stages; ++s)
        recalled.outputs[s] = s + 1 < values.length() ? StoredUnsigned(values[s + 1]) : 0;
    }
  }
  if (result >= 2) return result;
  // Text left over after the fourth group means that the borders were not where the format puts
  // them, so the whole recall is refused.
  if (used < text.length()) return ReportCondition(conditions, "SEQ_IMPORT_ERROR");
  Raise(result, CheckSequenceText(groups[0], conditions));
  if (result >= 2) return result;
  sequenceText_ = groups[0];
  eventsText_ = groups[1];
  settings_ = recalled;
  // Emptied once more because the sequence check above ran while the former events text was still
  // in place.
  parsedEvents_->clear();
  return result;
}

// Unlike StartUp, this returns the synchronisation settings to their defaults before the module
// sets are built. The sequence and events texts stay, and their parsed lists are dropped.
ExState SequenceParser::RegisterScpiStrings(const Dstring&, ConditionList& conditions) {
  syncUsed_ = 0;
  ResetSynchronisation();
  EmptyParsedLists();
  return BuildModuleSets(conditions);
}

ExState SequenceParser::StartUp(const Dstring& handle, ConditionList& conditions) {
  RememberHandle(handle);
  return BuildModuleSets(conditions);
}
