// conditionlistloader.h - builds conditions from catalogue tokens and appends them to a ConditionList
#pragma once

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "basetypes/exstate.h"

// Reports conditions without writing message texts in code: the caller names a
// token of the message catalogue (foundation/messages/*.msg) and passes the
// arguments; the loader fills them into the token's template from errmsg.bin and
// appends the finished Condition (token id, level, message) to the caller's list.
// Write the token as a string literal in the call so that the catalogue test can
// check it against the catalogue:
//
//   ConditionListLoader loader(conditions);
//   loader.ConditionToken("VYRENV_UNKNOWN_CMD_LINE_SWITCH");
//   loader.ConditionArgument(word);
//   loader.ConditionDone();
//
// A token missing from the message file (or a missing file) still appends a
// condition: id 0, level WARNING, "No Message File, Token is: <token>" and the
// arguments in brackets.
class ConditionListLoader {
public:
  explicit ConditionListLoader(ConditionList& list);
  ~ConditionListLoader();
  ConditionListLoader(const ConditionListLoader&) = delete;
  ConditionListLoader& operator=(const ConditionListLoader&) = delete;

  // Starts a condition: stores the token, forgets earlier arguments.
  void ConditionToken(const Dstring& token);
  void ConditionToken(const char* token);

  // Each appends one argument text.
  void ConditionArgument(long value);              // "%d"
  void ConditionArgument(unsigned long value);     // "%u"
  void ConditionArgument(int value);               // as long
  void ConditionArgument(unsigned int value);      // as unsigned long
  void ConditionArgument(double value);            // "%G"
  void ConditionArgument(const Dstring& text);     // as it is
  void ConditionArgument(const char* text);        // as it is
  // Engineering notation with a unit prefix: 0.00015, "s", 0 gives "150us".
  void ConditionArgument(double value, const char* unit, int precision);

  // Builds the message and appends the condition to the target list.
  void ConditionDone();

  // The same for callers that hold C strings.
  void add_token(const char* token);
  void add_string(const char* text);
  void add_done();

  void Clear();
  unsigned long Length() const;
  ConditionList& GetConditionList();

private:
  ConditionList* list_;
  Dstring token_;
  DstringList parts_;
  DstringList arguments_;
  Condition condition_;
};

// Appends the catalogue token's condition with the arguments in order and answers 2, so that a
// refusal reads as one statement:
//   return ReportCondition(conditions, "FW_ERR_CAPTURE_WIDTH", width, limit, pinName);
template <typename... Arguments>
ExState ReportCondition(ConditionList& conditions, const char* token,
                        const Arguments&... arguments) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  (loader.ConditionArgument(arguments), ...);
  loader.ConditionDone();
  return 2;
}
