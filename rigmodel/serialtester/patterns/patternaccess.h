// patternaccess.h - pattern file access for the pattern worker: one call, its errors reported
#pragma once

#include <memory>
#include <string>

#include "basetypes/exstate.h"
#include "seqbank/userpattern.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/patterns/patternfile.h"

class ConditionList;

// Runs operation on object, or, without one, on a pattern object opened from file for this one
// call and saved afterwards when save is set and the operation succeeded (with createMissing, a
// file that does not exist yet starts as an empty pattern). A pattern file
// library error becomes its condition; the temporary object goes on every path.
//   WithPattern(nullptr, file, true, conditions, [&](UserPattern& p) { p.putDescription(t); return 0; });
template <typename Operation>
ExState WithPattern(UserPattern* object, const PatternFile& file, bool save,
                    ConditionList& conditions, Operation operation, bool createMissing = false) {
  try {
    std::unique_ptr<UserPattern> temporary;
    UserPattern* pattern = object;
    if (pattern == nullptr) {
      temporary = std::make_unique<UserPattern>();
      if (!createMissing || PatternFileState(file) != PatternFilePresence::kMissing)
        OpenPatternFile(*temporary, file);
      pattern = temporary.get();
    }
    const ExState state = operation(*pattern);
    if (temporary && save && state < 2) SavePatternFile(*temporary, file);
    return state;
  } catch (_ErrorCode code) {
    return LumiPattern::ReportPatternError(code, conditions);
  }
}
