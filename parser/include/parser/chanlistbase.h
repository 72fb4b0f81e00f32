// chanlistbase.h - what pin and number channel lists share: entries, cursor and the list grammar
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "containers/rwordered.h"

class ChanListEntry;
class ConditionList;
class ConditionListLoader;

// An ordered list of owned entries with a cursor, filled from channel-list
// text "(@a,b:c)" by Expression and walked with Reset, IsDone, CurrentItem
// and Next. ChanList (pins) and ChanListV2 (numbers) decide what an item
// and a range append.
class ChanListBase {
public:
  // Channel-list text comes from clients, and a range such as 0:4294967295
  // would expand into billions of entries: a list parsed by Expression holds
  // at most this many entries, more give PARSER_CHANNEL_LIST_TOO_LONG.
  static constexpr unsigned long kMaxEntries = 65536;

  virtual ~ChanListBase();
  ChanListBase(const ChanListBase&) = delete;
  ChanListBase& operator=(const ChanListBase&) = delete;

  void Clear();  // deletes the entries; the cursor stays
  unsigned long Length() const;
  void Reset();
  bool IsDone() const;
  // 1 when the cursor moved onto an entry; else the cursor ends behind the last.
  int Next();
  // The current entry's text (empty when the cursor is behind the last entry).
  Dstring CurrentItem() const;

  // Empties the list and reads a channel list into it; the worst state met.
  // On an error the entries appended before it stay.
  ExState Expression(const Dstring& text, ConditionList& conditions);

protected:
  ChanListBase();

  void appendEntry(ChanListEntry* entry);
  // The entry under the cursor, null when there is none.
  ChanListEntry* current() const;
  // "(@" the entries joined by "," ")".
  Dstring joinedExpression() const;
  Dstring joined() const;
  // 0 when count more entries fit below kMaxEntries; else reports
  // PARSER_CHANNEL_LIST_TOO_LONG for the item text and gives 2.
  ExState room(unsigned long count, const Dstring& item, ConditionListLoader& loader) const;

  // The first (or only) run of digits of an item, and the second end of a
  // range behind it; each gives 0 or reports and gives 2.
  virtual ExState appendItem(const Dstring& digits, ConditionListLoader& loader) = 0;
  virtual ExState appendRange(const Dstring& first, const Dstring& second,
                              ConditionListLoader& loader) = 0;

private:
  RWOrdered entries_;
  unsigned long cursor_;
};
