// patterntrack.h - generator and analyzer of the serial tester tracking each other's pattern settings
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

#include <array>

class Property;

// Copies pattern settings between the generator and the analyzer while tracking is on, so that
// the analyzer expects the pattern the generator sends. Switching tracking on at the analyzer
// takes the generator's settings over; a change on either module goes to the other one with
// its reload and restart requests.
class PropHdlrLumiPatternTrack : public PropertyHandler {
public:
  PropHdlrLumiPatternTrack() : PropertyHandler(1) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // Select, file name, memory length, packed format, zero run, mark density, user-pattern flag,
  // then the two request words: changed flag and run/stop request.
  static constexpr std::size_t kSettings = 7;
  using PatternProperties = std::array<Property*, kSettings + 2>;

private:
  void TakeOver(const PatternProperties& other);
  void PassOn(const PatternProperties& other, bool fromGenerator);

  Property* productNumber_ = nullptr;
  Property* track_ = nullptr;
  PatternProperties own_{};
};
