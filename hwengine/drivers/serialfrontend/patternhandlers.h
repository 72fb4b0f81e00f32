// patternhandlers.h - the serial tester's pattern settings kept in range, and their reload and restart requests
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

#include <cstdint>

class Property;

// Request values of "LUMI_PATTERN_CHANGED_FLAG" and "LUMI_RUN_STOP_REQUEST" that the pattern
// handlers raise for the serial tester application.
inline constexpr unsigned long kLumiReloadPattern = 1;
inline constexpr unsigned long kLumiRestartRun = 1;

// The property a pattern request handler watches: its name (null for none), whether it is found
// at the pin or among the handler's own properties, and whether a new pattern select brings the
// handler into the checks too.
struct LumiWatchedProperty {
  const char* name = nullptr;
  bool atPin = true;
  bool followsSelect = false;
};

// A handler whose checks may ask the serial tester application to reload the pattern and
// restart the run: it checks always, knows both request flags at its pin and finds the property
// it watches and the pattern select.
class LumiPatternRequestHandler : public PropertyHandler {
public:
  // Checks always from now on; finds "LUMI_PATTERN_CHANGED_FLAG", "LUMI_RUN_STOP_REQUEST",
  // "LUMI_PATTERN_SELECT" and the watched property (any may be absent).
  ExState Link(ConditionList& conditions) override;

protected:
  explicit LumiPatternRequestHandler(int level, LumiWatchedProperty watched = {})
      : PropertyHandler(level), watched_(watched) {}

  // Asks for a pattern reload and a restart; a module without a flag has nobody to ask.
  void RequestReload() const;
  // Asks for a restart only.
  void RequestRestart() const;

  Property* changed_ = nullptr;
  Property* runStop_ = nullptr;
  Property* patternSelect_ = nullptr;
  Property* subject_ = nullptr;  // the watched property

private:
  LumiWatchedProperty watched_;
};

// A new mark density asks for a pattern reload and a restart, unless a pattern of another
// family is selected in the same transaction.
class PropHdlrLumiPatternMarkDensity : public LumiPatternRequestHandler {
public:
  PropHdlrLumiPatternMarkDensity()
      : LumiPatternRequestHandler(2, {.name = "LUMI_PATTERN_MARK_DENSITY", .atPin = false}) {}
  ExState Validate(ConditionList& conditions) override;
};

// Keeps the zero run of a zero-substitution pattern between n and 2^n-1 (0 means n, all ones
// means 2^n-1) and asks for a reload and restart when it changes; a new pattern type brings
// the zero run into its range.
class PropHdlrLumiPatternZeroRun : public LumiPatternRequestHandler {
public:
  PropHdlrLumiPatternZeroRun()
      : LumiPatternRequestHandler(2, {.name = "LUMI_PATTERN_ZERO_RUN", .followsSelect = true}) {}
  ExState Validate(ConditionList& conditions) override;
};

// A raised pattern-changed flag asks for a restart.
class PropHdlrLumiPatternChanged : public LumiPatternRequestHandler {
public:
  PropHdlrLumiPatternChanged() : LumiPatternRequestHandler(0) {}
  ExState Validate(ConditionList& conditions) override;
};

// A raised user-pattern flag asks for a reload and a restart.
class PropHdlrLumiPatternUpat0Flag : public LumiPatternRequestHandler {
public:
  PropHdlrLumiPatternUpat0Flag()
      : LumiPatternRequestHandler(2, {.name = "LUMI_PATTERN_UPAT0_FLAG"}) {}
  ExState Validate(ConditionList& conditions) override;
};

// Fits the user-pattern memory length so that the pattern, repeated, fills whole 512-bit words
// of the pattern memory (shared by one or two pattern halves).
class PropHdlrLumiPatternMemoryLength : public PropertyHandler {
public:
  PropHdlrLumiPatternMemoryLength() : PropertyHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  struct Fit {
    std::int64_t length;
    std::int64_t repetitions;
  };
  struct Bracket {
    std::int64_t below;
    std::int64_t above;
  };
  // How often a pattern of `length` bits is repeated to fill whole words; 0 when it cannot be.
  static std::int64_t CountRepetitions(std::int64_t halves, std::int64_t length);
  // The nearest lengths below and above `length` that fill whole words.
  static Bracket BracketLength(std::int64_t halves, std::int64_t length);
  // The effective length for a requested one, with its repetition count.
  static Fit FitLength(std::int64_t halves, std::int64_t length);

private:
  Property* memoryLength_ = nullptr;
  Property* alternate_ = nullptr;
};
