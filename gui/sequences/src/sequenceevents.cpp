// sequenceevents.cpp - the module event table: accessors, events text written and read
#include "sequences/sequenceevents.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "panelcore/scpiquote.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "sequencetextitems.h"

namespace {

const Dstring& EmptyQualifierText() {
  static const Dstring empty;
  return empty;
}

int EventTextSyntax(ConditionList& conditions) {
  (void)ReportCondition(conditions, "GUI_SEQUENCE_EVENT_EXPR_SYNTAX");
  return 1;
}

}  // namespace

const Dstring& CSequence::CQualifier::AsExpression() {
  mText = "(";
  mText += ScpiQuoted(mCommand, '\'');
  mText += ',';
  mText += ScpiQuoted(mPod, '\'');
  mText += ',';
  mText += ScpiQuoted(mVxi, '\'');
  mText += ',';
  mText += mBoards;
  mText += ')';
  return mText;
}

void CSequence::CEvent::Clear() {
  mName = "";
  mEnabled = 0;
  mQualifiers.clearAndDestroy();
}

const Dstring& CSequence::CEvent::AsExpression() {
  mText = "(";
  mText += ScpiQuoted(mName);
  Dstring enabled;
  enabled.sprintf(",%ld,(", mEnabled);
  mText += enabled;
  for (std::size_t i = 0; i < mQualifiers.entries(); ++i) {
    if (i != 0) mText += ',';
    mText += static_cast<CQualifier*>(mQualifiers[i])->AsExpression();
  }
  mText += "))";
  return mText;
}

int CSequence::CEvent::FromExpression(const LispList& list, ConditionList& conditions) {
  Clear();
  if (list.length() < 3 || !list[0].isAtom() || !list[1].isAtom() || !list[2].isList()) {
    return EventTextSyntax(conditions);
  }
  const DataItem& name = list[0].getDI();
  if (name.ValueType() == DIstringT) {
    mName = name.s();
  } else if (name.ValueType() != DInullT) {
    return EventTextSyntax(conditions);
  }
  if (list[1].getDI().ValueType() != DIintT) {
    Clear();
    return EventTextSyntax(conditions);
  }
  mEnabled = list[1].getDI().i();
  const LispList& qualifiers = *list[2].getList();
  for (unsigned long i = 0; i < qualifiers.length(); ++i) {
    const LispList* q = qualifiers[i].getList();
    if (q == nullptr || q->length() != 4 || !IsText((*q)[0]) || !IsText((*q)[1]) || !IsText((*q)[2]) ||
        !IsText((*q)[3])) {
      Clear();
      return EventTextSyntax(conditions);
    }
    mQualifiers.append(new CQualifier((*q)[0].getDI().s(), (*q)[1].getDI().s(), (*q)[2].getDI().s(),
                                      (*q)[3].getDI().s()));
  }
  return 0;
}

CSequence::CQualifier& CSequence::CEvent::Qualifier(unsigned long q) {
  while (mQualifiers.entries() <= q) mQualifiers.append(new CQualifier("", "", "", ""));
  return *static_cast<CQualifier*>(mQualifiers[q]);
}

void CSequence::CEventTable::DisableAll() {
  for (CEvent& event : mEvents) event.mEnabled = 0;
}

const CSequence::CQualifier* CSequence::CEventTable::Find(unsigned long e, unsigned long q) const {
  const RWOrdered& qualifiers = mEvents[e].mQualifiers;
  return q < qualifiers.entries() ? static_cast<const CQualifier*>(qualifiers[q]) : nullptr;
}

const Dstring& CSequence::CEventTable::GetQualifierCommand(unsigned long e, unsigned long q) const {
  const CQualifier* found = Find(e, q);
  return found != nullptr ? found->mCommand : EmptyQualifierText();
}

const Dstring& CSequence::CEventTable::GetQualifierPod(unsigned long e, unsigned long q) const {
  const CQualifier* found = Find(e, q);
  return found != nullptr ? found->mPod : EmptyQualifierText();
}

const Dstring& CSequence::CEventTable::GetQualifierVxi(unsigned long e, unsigned long q) const {
  const CQualifier* found = Find(e, q);
  return found != nullptr ? found->mVxi : EmptyQualifierText();
}

const Dstring& CSequence::CEventTable::GetQualifierBoards(unsigned long e, unsigned long q) const {
  const CQualifier* found = Find(e, q);
  return found != nullptr ? found->mBoards : EmptyQualifierText();
}

void CSequence::CEventTable::SetQualifierCommand(unsigned long e, unsigned long q, const Dstring& text) {
  mEvents[e].Qualifier(q).mCommand = text;
}

void CSequence::CEventTable::SetQualifierPod(unsigned long e, unsigned long q, const Dstring& text) {
  mEvents[e].Qualifier(q).mPod = text;
}

void CSequence::CEventTable::SetQualifierVxi(unsigned long e, unsigned long q, const Dstring& text) {
  mEvents[e].Qualifier(q).mVxi = text;
}

void CSequence::CEventTable::SetQualifierBoards(unsigned long e, unsigned long q, const Dstring& text) {
  mEvents[e].Qualifier(q).mBoards = text;
}

unsigned CSequence::CEventTable::IsEventEnabled(const Dstring& name) const {
  for (const CEvent& event : mEvents) {
    if (event.mEnabled != 0 && event.mName == name) return 1;
  }
  return 0;
}

void CSequence::CEventTable::Clear() {
  for (CEvent& event : mEvents) event.Clear();
}

const Dstring& CSequence::CEventTable::AsExpression() {
  mText = "(3.0";
  for (CEvent& event : mEvents) {
    mText += ',';
    mText += event.AsExpression();
  }
  mText += ')';
  return mText;
}

int CSequence::CEventTable::FromExpression(const Dstring& text, ConditionList& conditions) {
  Clear();
  LispList top;
  ParserExpression reader(text, conditions);
  if (int result = reader.Parse(top)) {
    Clear();
    return result;
  }
  if (top.length() != kEvents + 1 || !top[0].isAtom() || top[0].getDI().ValueType() != DIfloatT ||
      !(top[0].getDI().f() > 1.999F && top[0].getDI().f() < 3.001F)) {
    return EventTextSyntax(conditions);
  }
  for (unsigned long e = 0; e < kEvents; ++e) {
    const LispList* event = top[e + 1].getList();
    const int result = event != nullptr ? mEvents[e].FromExpression(*event, conditions) : EventTextSyntax(conditions);
    if (result != 0) {
      Clear();
      return result;
    }
  }
  return 0;
}
