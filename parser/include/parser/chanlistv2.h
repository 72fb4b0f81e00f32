// chanlistv2.h - channel lists of plain numbers
#pragma once

#include "parser/chanlistbase.h"

// Numbers addressed by channel lists such as "(@3:1,7)" (3, 2, 1, 7); each
// entry is kept as text.
class ChanListV2 : public ChanListBase {
public:
  ChanListV2() = default;

  void Append(const Dstring& number);
  void Append(unsigned long number);

  Dstring asExpression() const;  // "(@" the entries joined by "," ")"

private:
  ExState appendItem(const Dstring& digits, ConditionListLoader& loader) override;
  ExState appendRange(const Dstring& first, const Dstring& second,
                      ConditionListLoader& loader) override;
};
