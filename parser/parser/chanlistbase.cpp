// chanlistbase.cpp - ChanListBase: the cursor and the channel-list grammar
#include "parser/chanlistbase.h"

#include <string>

#include "basetypes/conditionlistloader.h"
#include "parser/scanners.h"

ChanListBase::ChanListBase() : cursor_(0) {}

ChanListBase::~ChanListBase() = default;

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

Dstring ChanListBase::CurrentItem() const { return IsDone() ? Dstring() : entryText(cursor_); }

Dstring ChanListBase::joined() const {
  Dstring text;
  for (unsigned long i = 0; i < Length(); ++i) {
    if (i > 0) text += ',';
    text += entryText(i);
  }
  return text;
}

Dstring ChanListBase::joinedExpression() const {
  Dstring text("(@");
  text += joined();
  text += ')';
  return text;
}

ExState ChanListBase::room(unsigned long count, std::string_view first, std::string_view second,
                           ConditionListLoader& loader) const {
  if (Length() <= kMaxEntries && count <= kMaxEntries - Length()) return 0;
  std::string item(first);
  if (!second.empty()) item.append(":").append(second);
  loader.ConditionToken("PARSER_CHANNEL_LIST_TOO_LONG");
  loader.ConditionArgument(item.c_str());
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
  // The first end of an item outlives the scan of the second; digit runs are short.
  std::string first;
  while (token != ScannerBase::PAR_CLOSE) {
    if (token != ScannerBase::PIN_NAME) return scanner.reportUnexpectedToken(token);
    {
      const Dstring digits = scanner.getDstring();
      first.assign(digits.c_str(), digits.length());
    }
    if (appendItem(first, loader) >= 2) return 2;
    if (scanner.gettoken(token) >= 2) return 2;
    if (token == ScannerBase::COLON) {
      if (scanner.gettoken(token) >= 2) return 2;
      if (token != ScannerBase::PIN_NAME) return scanner.reportUnexpectedToken(token);
      {
        const Dstring second = scanner.getDstring();
        if (appendRange(first, std::string_view(second.c_str(), second.length()), loader) >= 2)
          return 2;
      }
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
