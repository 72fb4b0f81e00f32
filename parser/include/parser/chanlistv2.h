// chanlistv2.h - channel lists of plain numbers
#pragma once

#include <vector>

#include "parser/chanlistbase.h"

// Numbers addressed by channel lists such as "(@3:1,7)" (3, 2, 1, 7). An
// entry is kept as a number, and as text only where its text is not the
// number's plain decimal form ("007", or too many digits for a number).
class ChanListV2 : public ChanListBase {
public:
  ChanListV2() = default;

  void Append(const Dstring& number);
  void Append(unsigned long number);

  Dstring asExpression() const;  // "(@" the entries joined by "," ")"

private:
  // One number of the list.
  struct Nr {
    unsigned long number;
    bool asText;
    Dstring text;  // only when asText
  };

  unsigned long entryCount() const override;
  Dstring entryText(unsigned long index) const override;
  void clearEntries() override;  // the room stays for the next list
  void AppendDigits(const char* text, unsigned long length);
  ExState appendItem(std::string_view digits, ConditionListLoader& loader) override;
  ExState appendRange(std::string_view first, std::string_view second,
                      ConditionListLoader& loader) override;

  std::vector<Nr> entries_;
};
