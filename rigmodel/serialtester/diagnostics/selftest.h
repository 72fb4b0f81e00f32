// selftest.h - the serial tester's TEST worker: self tests, calibrations and their messages
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"

// *TST?, TEST:EXECute? and TEST:MESSages?: the modules' self tests and calibrations run through
// a firmware user command while the query is answered; the last message of each is kept, and
// an over-temperature shutdown of the previous run fails the tests until the server restarts.
class LumiTest : public LumiTransActionAware {
public:
  explicit LumiTest(LumiApplication* application);

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  // Start-up: takes over and clears the over-temperature shutdown of the previous run.
  ExState ReadOverheatState(ConditionList& conditions);

protected:
  // The message the module (0 generator, 1 analyzer) reports for the test that just ran.
  virtual ExState ReadTestMessage(int module, Dstring& message, ConditionList& conditions);

private:
  // Selectors numbered as TEST:MESSages? numbers them; ALL is -1.
  ExState RunTests(const std::vector<int>& selectors, bool& failed, ConditionList& conditions);
  ExState RunOne(bool generator, bool analyzer, bool calibration, bool& failed,
                 ConditionList& conditions);
  ExState Messages(const std::vector<int>& selectors, Dstring& text, ConditionList& conditions);
  bool Present(int module) const;

  Dstring selfTest_[2];
  Dstring calibration_[2];
  Dstring temperature_[2];
  Dstring shutdownNote_;
  unsigned long overheat_ = 0;
};
