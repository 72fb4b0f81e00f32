// chanlistbase.h - what pin and number channel lists share: the cursor and the list grammar
#pragma once

#include <string_view>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class ConditionListLoader;

// An ordered list of entries with a cursor, filled from channel-list text
// "(@a,b:c)" by Expression and walked with Reset, IsDone, CurrentItem and
// Next. ChanList (pins) and ChanListV2 (numbers) keep the entries and decide
// what an item and a range append.
class ChanListBase {
public:
  // Channel-list text comes from clients, and a range such as 0:4294967295
  // would expand into billions of entries: a list parsed by Expression holds
  // at most this many entries, more give PARSER_CHANNEL_LIST_TOO_LONG.
  static constexpr unsigned long kMaxEntries = 65536;

  virtual ~ChanListBase();
  ChanListBase(const ChanListBase&) = delete;
  ChanListBase& operator=(const ChanListBase&) = delete;

  void Clear() { clearEntries(); }  // deletes the entries; the cursor stays
  unsigned long Length() const { return entryCount(); }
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

  unsigned long cursor() const { return cursor_; }
  // "(@" the entries joined by "," ")".
  Dstring joinedExpression() const;
  Dstring joined() const;
  // 0 when count more entries fit below kMaxEntries; else reports
  // PARSER_CHANNEL_LIST_TOO_LONG for the item text (first, or first:second
  // for a range) and gives 2.
  ExState room(unsigned long count, std::string_view first, std::string_view second,
               ConditionListLoader& loader) const;

  virtual unsigned long entryCount() const = 0;
  virtual Dstring entryText(unsigned long index) const = 0;
  virtual void clearEntries() = 0;
  // The first (or only) run of digits of an item, and the second end of a
  // range behind it; each gives 0 or reports and gives 2.
  virtual ExState appendItem(std::string_view digits, ConditionListLoader& loader) = 0;
  virtual ExState appendRange(std::string_view first, std::string_view second,
                              ConditionListLoader& loader) = 0;

private:
  unsigned long cursor_;
};
