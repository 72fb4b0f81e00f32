// sequenceevents.h - the ten module events of the sequence model and their events text
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "sequences/csequence.h"

class ConditionList;
class LispList;

// One qualifier of an event: command, pod, VXI and boards texts.
class CSequence::CQualifier : public RWCollectable {
public:
  CQualifier(const Dstring& command, const Dstring& pod, const Dstring& vxi, const Dstring& boards)
      : mCommand(command), mPod(pod), mVxi(vxi), mBoards(boards) {}
  const Dstring& AsExpression();

  Dstring mCommand;
  Dstring mPod;
  Dstring mVxi;
  Dstring mBoards;
  Dstring mText;
};

// One module event: its name, whether it is enabled, and its qualifiers (owned).
class CSequence::CEvent {
public:
  CEvent() = default;
  ~CEvent() { Clear(); }
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;
  void Clear();
  const Dstring& AsExpression();
  // 0, or 1 with "GUI_SEQUENCE_EVENT_EXPR_SYNTAX" (the event left empty).
  int FromExpression(const LispList& list, ConditionList& conditions);
  // Qualifier q; an event read without one gets an empty first qualifier when it is asked for.
  CQualifier& Qualifier(unsigned long q);

  Dstring mName;
  long mEnabled = 0;
  RWOrdered mQualifiers{64};
  Dstring mText;
};

// The ten events (0 to 9). The setters change only the model: the events reach the
// instrument with the model's next write.
//   table.SetName(0, "Alarm"); table.SetEnabled(0, 1);
//   sequence->WriteSequence(conditions);
class CSequence::CEventTable {
public:
  static constexpr unsigned long kEvents = 10;

  const Dstring& GetName(unsigned long e) const { return mEvents[e].mName; }
  void SetName(unsigned long e, const Dstring& text) { mEvents[e].mName = text; }
  long GetEnabled(unsigned long e) const { return mEvents[e].mEnabled; }
  void SetEnabled(unsigned long e, long value) { mEvents[e].mEnabled = value; }
  void DisableAll();
  // The qualifier accessors: an absent qualifier reads as empty texts, and setting one
  // creates it.
  const Dstring& GetQualifierCommand(unsigned long e, unsigned long q) const;
  const Dstring& GetQualifierPod(unsigned long e, unsigned long q) const;
  const Dstring& GetQualifierVxi(unsigned long e, unsigned long q) const;
  const Dstring& GetQualifierBoards(unsigned long e, unsigned long q) const;
  void SetQualifierCommand(unsigned long e, unsigned long q, const Dstring& text);
  void SetQualifierPod(unsigned long e, unsigned long q, const Dstring& text);
  void SetQualifierVxi(unsigned long e, unsigned long q, const Dstring& text);
  void SetQualifierBoards(unsigned long e, unsigned long q, const Dstring& text);
  unsigned long GetNumQualifiers(unsigned long e) const { return mEvents[e].mQualifiers.entries(); }
  unsigned IsEventEnabled(const Dstring& name) const;
  void Clear();
  const Dstring& AsExpression();
  // 0, the parser's result, or 1 with "GUI_SEQUENCE_EVENT_EXPR_SYNTAX"; on failure all ten
  // events are empty.
  int FromExpression(const Dstring& text, ConditionList& conditions);

private:
  const CQualifier* Find(unsigned long e, unsigned long q) const;

  CEvent mEvents[kEvents];
  Dstring mText;
};
