// conditionlistdumper.h - writes a ConditionList as a table to the debug trace
#pragma once

class ConditionList;

// Prints number, token id, level and message of every condition of the list
// it is hooked to, while debug output is on (LorvoDebug).
//   ConditionListDumper(conditions).Dump();
class ConditionListDumper {
public:
  ConditionListDumper() = default;
  explicit ConditionListDumper(const ConditionList& list) : list_(&list) {}

  void HookOn(const ConditionList& list) { list_ = &list; }
  void Dump() const;
  void HookOnAndDump(const ConditionList& list);

private:
  const ConditionList* list_ = nullptr;
};
