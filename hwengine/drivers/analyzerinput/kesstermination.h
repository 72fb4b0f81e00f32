// kesstermination.h - termination, threshold and input window checks of the analyzer inputs
#pragma once

#include "drivers/shared/receivernetwork.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

class Dstring;
class Property;

// The largest serial resistor an analyzer input takes, in Ohm.
inline constexpr double kLargestSerialResistor = 1000;

// Termination voltage and threshold as the module sees them after its offset correction
// factor; a factor of (almost) 0 gives 0 V for both.
struct CorrectedInput {
  double voltage;
  double threshold;
};
// `plain`: the factor scales the threshold alone, else the termination voltage shifts it too.
CorrectedInput CorrectOffset(double voltage, double threshold, double factor, bool plain);

// The rows every analyzer input termination handler links: the receiver rows, the derived
// comparator threshold and the offset correction factor (among its anchors or at its pin;
// without one the factor is 1).
class KessTerminationHandler : public PropertyHandler {
public:
  explicit KessTerminationHandler(int level) : PropertyHandler(level) {}

  ExState Link(ConditionList& conditions) override;

protected:
  // Divides the threshold by the termination network (unless "TERM_CONFIG" is set), turns the
  // window [low, high] into the one seen at the pin and overwrites "KESS_LOTHRESHOLD".
  ExState DeriveThreshold(double& low, double& high, ConditionList& conditions);
  double OffsetFactor() const;
  CorrectedInput Corrected(bool plain) const;
  // The checks of the correction factor, the termination voltage against [low, high] (when
  // `checkVoltage`), the serial resistor (0 to `largestSerial` Ohm) and the terminations, in
  // this order: the first failure's condition and 2.
  ExState CheckTermination(const CorrectedInput& corrected, double low, double high,
                           bool checkVoltage, double largestSerial,
                           ConditionList& conditions) const;
  // The corrected threshold within [low, high] as the pin sees it.
  ExState CheckThreshold(double threshold, double low, double high,
                         ConditionList& conditions) const;
  unsigned long NewType() const;
  unsigned long NewMode() const;
  unsigned long NewConfig() const;

  ReceiverRows rows_;
  Property* lowThreshold_ = nullptr;
  Property* offsetCorrection_ = nullptr;
};

// The differences between the front ends whose input ranges are numbered.
struct RangedInputRules;

// Input termination of the front ends with numbered input ranges: derives the comparator
// threshold, and with error checking on checks correction factor, termination voltage,
// resistors, threshold and range in that window; a range near a numbered one is rounded to it.
class PropHdlrRangedKessTerm : public KessTerminationHandler {
public:
  explicit PropHdlrRangedKessTerm(const RangedInputRules& rules)
      : KessTerminationHandler(0), rules_(rules) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  bool LockedByUseCase() const;

  const RangedInputRules& rules_;
  Property* polarity_ = nullptr;
};

// R2319B, R2310B and FE_R2388A: ranges 1, 2 and 3, locked while the use case switches to 1.
class PropHdlrR2319bRecKESSTerm : public PropHdlrRangedKessTerm {
public:
  PropHdlrR2319bRecKESSTerm();
};

// R2314A and R2336A: ranges 0, 1 and 2, no inverted polarity, an input type needs a mode or
// the termination to the termination voltage.
class PropHdlrR2314aRecKESSTerm : public PropHdlrRangedKessTerm {
public:
  PropHdlrR2314aRecKESSTerm();
};

// Writes the input settings of the pin in one frame: R2314A front ends.
class HwDrvR2314aRecKessTerm : public TransactionHardwareDriver {
public:
  HwDrvR2314aRecKessTerm();
};

// The same for R2319B, R2310B, FE_R2388A and the S2349A front ends, with the clock recovery's
// DC tracking where the front end has it.
class HwDrvR2319bRecKessTerm : public TransactionHardwareDriver {
public:
  HwDrvR2319bRecKessTerm();
};
