// chanlist.h - channel lists of pin names, with a pointer of the caller's per pin
#pragma once

#include "containers/rwordered.h"
#include "parser/chanlistbase.h"

class ChanListPin;

// Pins addressed by SCPI channel lists such as "(@0101001:0101003,0102001)".
// A pin name is "%02d%02d%03d" of clock group, module and connector; a
// six-digit name has a one-digit clock group. Ranges expand into single pins.
//   ChanList pins;
//   if (pins.Expression(text, conditions) < 2)
//     for (pins.Reset(); !pins.IsDone(); pins.Next()) use(pins.CurrentItem());
class ChanList : public ChanListBase {
public:
  ChanList();
  ~ChanList() override;

  void Append(const Dstring& pin, void* data);
  void Append(unsigned long group, unsigned long module, unsigned long connector, void* data);

  using ChanListBase::CurrentItem;
  Dstring CurrentItem(void*& data) const;
  // The current name split into its numbers ("%02u%02u%03u" for seven
  // characters, "%1u%02u%03u" otherwise; 0 where the name has no digits).
  void CurrentItem(unsigned long& group, unsigned long& module, unsigned long& connector) const;
  void CurrentItem(unsigned long& group, unsigned long& module, unsigned long& connector,
                   void*& data) const;
  void ChangeCurrentItem(void* data);

  Dstring asList() const;        // the names joined by ","
  Dstring asExpression() const;  // "(@" asList ")"

private:
  // The pin under the cursor, null when there is none.
  ChanListPin* current() const;

  unsigned long entryCount() const override;
  Dstring entryText(unsigned long index) const override;
  void clearEntries() override;
  ExState appendItem(std::string_view digits, ConditionListLoader& loader) override;
  ExState appendRange(std::string_view first, std::string_view second,
                      ConditionListLoader& loader) override;

  RWOrdered entries_;  // owned ChanListPin objects
};
