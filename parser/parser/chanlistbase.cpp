// chanlistbase.cpp - ChanListBase: entries, cursor and the channel-list grammar
#include "parser/chanlistbase.h"

#include "basetypes/conditionlistloader.h"
#include "parser/chanlistentries.h"
#include "parser/scanners.h"

ChanListBase::ChanListBase() : entries_(64), cursor_(0) {}

ChanListBase::~ChanListBase() { entries_.clearAndDestroy(); }

void ChanListBase::Clear() { entries_.clearAndDestroy(); }

unsigned long ChanListBase::Length() const { return entries_.entries(); }

void ChanListBase::Reset() { cursor_ = 0; }

bool ChanListBase::IsDone() const { return cursor_ >= Length(); }

int ChanListBase::Next() {
  if (cursor_ + 1 < Length()) {
    ++cursor_;
    return 1;
  }
  cursor_ = Length();
  return 0;
}

ChanListEntry* ChanListBase::current() const {
  return IsDone() ? nullptr : static_cast<ChanListEntry*>(entries_[cursor_]);
}

Dstring ChanListBase::CurrentItem() const {
  const ChanListEntry* entry = current();
  return entry != nullptr ? entry->Text() : Dstring();
}

void ChanListBase::appendEntry(ChanListEntry* entry) { entries_.append(entry); }

Dstring ChanListBase::joined() const {
  Dstring text;
  for (unsigned long i = 0; i < Length(); ++i) {
    if (i > 0) text += ',';
    text += static_cast<const ChanListEntry*>(entries_[i])->Text();
  }
  return text;
}

Dstring ChanListBase::joinedExpression() const {
  Dstring text("(@");
  text += joined();
  text += ')';
  return text;
}

ExState ChanListBase::room(unsigned long count, const Dstring& item,
                           ConditionListLoader& loader) const {
  if (Length() <= kMaxEntries && count <= kMaxEntries - Length()) return 0;
  loader.ConditionToken("PARSER_CHANNEL_LIST_TOO_LONG");
  loader.ConditionArgument(item);
  loader.ConditionArgument(kMaxEntries);
  loader.ConditionDone();
  return 2;
}

// channel list: "(" "@" ( ")" | item { "," item } ")" ) end of text
// item: digits [ ":" digits ]
ExState ChanListBase::Expression(const Dstring& text, ConditionList& conditions) {
  Clear();
  ConditionListLoader loader(conditions);
  ScannerChannelList scanner(text, loader);
  ScannerBase::Token token;
  if (scanner.gettoken(token) >= 2) return 2;
  if (token != ScannerBase::PAR_OPEN) return scanner.reportUnexpectedToken(token);
  if (scanner.gettoken(token) >= 2) return 2;
  if (token != ScannerBase::AT) return scanner.reportUnexpectedToken(token);
  if (scanner.gettoken(token) >= 2) return 2;
  while (token != ScannerBase::PAR_CLOSE) {
    if (token != ScannerBase::PIN_NAME) return scanner.reportUnexpectedToken(token);
    const Dstring first = scanner.getDstring();
    if (appendItem(first, loader) >= 2) return 2;
    if (scanner.gettoken(token) >= 2) return 2;
    if (token == ScannerBase::COLON) {
      if (scanner.gettoken(token) >= 2) return 2;
      if (token != ScannerBase::PIN_NAME) return scanner.reportUnexpectedToken(token);
      if (appendRange(first, scanner.getDstring(), loader) >= 2) return 2;
      if (scanner.gettoken(token) >= 2) return 2;
    }
    if (token == ScannerBase::COMMA) {
      if (scanner.gettoken(token) >= 2) return 2;
      // An item must follow every comma: "(@1,)" is refused at its ")".
      if (token == ScannerBase::PAR_CLOSE) return scanner.reportUnexpectedToken(token);
    } else if (token != ScannerBase::PAR_CLOSE) {
      return scanner.reportUnexpectedToken(token);
    }
  }
  if (scanner.gettoken(token) >= 2) return 2;
  if (token != ScannerBase::PROGRAM_MESSAGE_TERMINATOR) return scanner.reportUnexpectedToken(token);
  return 0;
}
