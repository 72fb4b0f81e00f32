// hardwaredriver.h - base of the drivers that write new property values into module registers
#pragma once

#include "basetypes/exstate.h"
#include "hwengine/objectmodel/anchoreditem.h"

class ConditionList;
class Instrument;
class KESS_DBInterface;
class ModuleIo;

// Writes the new values of its properties into the module of its pin. The transaction calls
// Execute once for every active driver of a changed property, then GoAgain while the driver
// answers non-zero (not done yet), until all are done, the worst state reaches 2 or the largest
// time-out has passed. Both raise `worst` to the worst state their module accesses met.
class HardwareDriver : public AnchoredItem {
public:
  HardwareDriver() = default;
  ~HardwareDriver() override;

  // Binds the driver's properties by name; may raise the time-out.
  virtual ExState Link(ConditionList& conditions) = 0;
  virtual int Execute(ExState& worst, ConditionList& conditions) = 0;
  virtual int GoAgain(ExState& worst, ConditionList& conditions) = 0;

  // 0 once a transaction driver has taken the driver's properties over: it is then neither
  // linked nor executed.
  int IsActive() const { return active_; }
  void SetActive(int active) { active_ = active; }
  double GetTimeOut() const { return timeOut_; }
  void SetTimeOut(double seconds) { timeOut_ = seconds; }
  // The settings database of the system of the first pin (segments for data downloads).
  KESS_DBInterface* GetSegmentDatabase() const;

protected:
  // The instrument and module access of the first pin; FW_SYSTEM_STARTUP_ERR and 2 without.
  ExState GetModuleAccess(Instrument*& instrument, ModuleIo*& io,
                          ConditionList& conditions) const;
  // The same for a driver's step: raises `worst` and answers false without them.
  bool GetModuleAccess(Instrument*& instrument, ModuleIo*& io, ExState& worst,
                       ConditionList& conditions) const;

private:
  int active_ = 1;
  double timeOut_ = 120.0;
};
