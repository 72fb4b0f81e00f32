// foldernamerules.h - the filter and renaming of setting folder names in store and recall
#pragma once

#include <memory>

#include "basetypes/dstring.h"

class ConditionList;
class RWCRegexp;

// A filter expression that a folder name must match somewhere, and a mapping expression
// whose first match in the name is replaced by the replacement text. An empty expression is
// off; a malformed one adds the given warning token with the expression and is off as well.
//   FolderNameRules rules("^CLK", "CLK", "CLOCK", "WRN_STORE_FILTER_REGEXP_BAD",
//                         "WRN_STORE_MAPPING_REGEXP_BAD", conditions);
//   if (rules.Passes(name)) folder = rules.Map(name);   // "CLK1" gives "CLOCK1"
class FolderNameRules {
public:
  FolderNameRules(const Dstring& filter, const Dstring& mapping, const Dstring& replacement,
                  const char* badFilterToken, const char* badMappingToken,
                  ConditionList& conditions);
  ~FolderNameRules();
  FolderNameRules(const FolderNameRules&) = delete;
  FolderNameRules& operator=(const FolderNameRules&) = delete;

  bool Passes(const Dstring& name) const;
  Dstring Map(const Dstring& name) const;

private:
  std::unique_ptr<RWCRegexp> filter_;
  std::unique_ptr<RWCRegexp> mapping_;
  Dstring replacement_;
};
