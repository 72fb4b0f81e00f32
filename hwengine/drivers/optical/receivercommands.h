// receivercommands.h - the R2388A optical receiver's threshold measurement and dark-level calibration
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/hardwaredriver.h"

class Property;

// "MEASURE": the module measures the high and low level it receives; their mean becomes the
// threshold in all three forms and is written to register 173. A failed or out-of-window
// measurement warns and keeps the threshold. Nothing happens offline or after a reset.
class HwDrvR2388aMeasure : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  int StartMeasurement(ExState& worst, ConditionList& conditions);
  int TakeAnswer(ExState& worst, ConditionList& conditions);
  // The measured threshold (watts) into the three threshold rows and register 173.
  void UseThreshold(float watts, ExState& worst, ConditionList& conditions);

  Property* measure_ = nullptr;
  Property* threshold_ = nullptr;
  Property* watts_ = nullptr;
  Property* dBm_ = nullptr;
  Property* powerUnit_ = nullptr;
  DataItem command_;
  bool answering_ = false;
};

// "DARK_LEVEL_CALIBRATION": starts the module's dark-level calibration and waits until the
// module reports it done. Nothing happens offline or after a reset.
class HwDrvR2388aDLCalibration : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* calibration_ = nullptr;
  DataItem command_;
  bool started_ = false;
};
