// correctedlevels.h - level handlers of the R2316B, R2385A, R2311A and R2338A front ends
#pragma once

#include "drivers/generatorlevels/levelrules.h"
#include "drivers/shared/outputlevelhandler.h"

class Property;

// The ten level rows of a generator front end whose output follows correction factors: the
// handler holds the factors together, couples the two termination resistances and checks the
// levels the hardware must produce after correction. Subclasses hold the limits.
class CorrectedLevelHandler : public OutputLevelHandler {
public:
  ExState Link(ConditionList& conditions) override;

protected:
  // Holds the factors, then corrects the levels into the termination voltage (the middle
  // level when "TERM_CONFIG" is 1).
  CorrectedLevels HoldAndCorrect();
  bool TerminatedToMiddle() const;
  // The rules every such front end shares before its own limits: no channel add, the
  // correction factors within their range, the two termination resistances coupled.
  ExState CheckSharedRules(const Dstring& pinName, ConditionList& conditions);

  Property* offsetCorrection_ = nullptr;
  Property* amplitudeCorrection_ = nullptr;
  Property* correctionHold_ = nullptr;
  Property* cacMode_ = nullptr;
};

// R2316B and R2385A: output window -2.1 V to 3.5 V and 2 V amplitude, a corrected termination
// voltage in the same window, the termination current limit of a single-ended termination and
// the use-case lock. Accepted new levels on the high-performance path make the delay be
// derived and written again.
class PropHdlrR2316bLevel : public CorrectedLevelHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  bool LockedByUseCase() const;
  ExState CheckSingleEnded(const CorrectedLevels& levels, ConditionList& conditions) const;
  ExState CheckCurrent(const CorrectedLevels& levels, ConditionList& conditions) const;
  ExState CheckToMiddle(const CorrectedLevels& levels, ConditionList& conditions) const;
  void RemarkDelay(const CorrectedLevels& levels);

  Property* signalPerformance_ = nullptr;
  Property* delay_ = nullptr;
  Property* cycles_ = nullptr;
  Property* time_ = nullptr;
};

// R2311A and R2338A: high level -2.05 V to 2.8 V, low level -2.1 V to 2.75 V, amplitude
// 0.05 V to 2 V, and a termination voltage window that follows the corrected high level.
class PropHdlrR2311aLevel : public CorrectedLevelHandler {
public:
  ExState Validate(ConditionList& conditions) override;
};
