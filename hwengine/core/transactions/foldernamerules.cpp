// foldernamerules.cpp - compiling, matching and applying the folder name expressions
#include "core/transactions/foldernamerules.h"

#include "basetypes/conditionreport.h"
#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

namespace {

// The compiled expression, or null when the text is empty or malformed (with the warning).
std::unique_ptr<RWCRegexp> Compile(const Dstring& text, const char* badToken,
                                   ConditionList& conditions) {
  // Null is how a rule is marked as off; Passes and Map test for it before they use the
  // expression.
  if (text.length() == 0) return nullptr;
  auto expression = std::make_unique<RWCRegexp>(text.c_str());
  // A malformed expression still gives an object, so its status has to be read before it is handed
  // out.
  if (expression->status() == RWCRegexp::OK) return expression;
  Report(conditions, 2, badToken, text);
  return nullptr;
}

}  // namespace

// The members are set in their declaration order, so a bad filter is reported before a bad
// mapping. Neither stops construction; the other rule keeps working.
FolderNameRules::FolderNameRules(const Dstring& filter, const Dstring& mapping,
                                 const Dstring& replacement, const char* badFilterToken,
                                 const char* badMappingToken, ConditionList& conditions)
    : filter_(Compile(filter, badFilterToken, conditions)),
      mapping_(Compile(mapping, badMappingToken, conditions)),
      replacement_(replacement) {}

// Defined here because the header only declares RWCRegexp, and the unique_ptr members need the
// complete type to delete it.
FolderNameRules::~FolderNameRules() = default;

bool FolderNameRules::Passes(const Dstring& name) const {
  // The match may start anywhere, and position 0 is a match too, which is why the result is
  // compared with RW_NPOS.
  return filter_ == nullptr || RWCString(name.c_str()).index(*filter_) != RW_NPOS;
}

Dstring FolderNameRules::Map(const Dstring& name) const {
  if (mapping_ == nullptr) return name;
  RWCString mapped(name.c_str());
  // Changes a local copy. With "CLK" mapped to "CLOCK", "CLKCLK" becomes "CLOCKCLK"; a name
  // without a match comes back as it was.
  mapped.replace(*mapping_, RWCString(replacement_.c_str()));
  return Dstring(mapped.data());
}
