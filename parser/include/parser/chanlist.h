// chanlist.h - channel lists of pin names, with a pointer of the caller's per pin
#pragma once

#include "parser/chanlistbase.h"

// Pins addressed by SCPI channel lists such as "(@0101001:0101003,0102001)".
// A pin name is "%02d%02d%03d" of clock group, module and connector; a
// six-digit name has a one-digit clock group. Ranges expand into single pins.
//   ChanList pins;
//   if (pins.Expression(text, conditions) < 2)
//     for (pins.Reset(); !pins.IsDone(); pins.Next()) use(pins.CurrentItem());
class ChanList : public ChanListBase {
public:
  ChanList() = default;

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
  ExState appendItem(const Dstring& digits, ConditionListLoader& loader) override;
  ExState appendRange(const Dstring& first, const Dstring& second,
                      ConditionListLoader& loader) override;
};
