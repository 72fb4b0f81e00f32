// firmwaremapper.h - turns serial tester module commands into firmware property reads and writes
#pragma once

#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"

// The PM:STATe request a generator keeps for its poll, with the flag that the poll has seen it.
struct LumiDelayControl {
  long request = 0;
  bool acknowledged = true;
};

// The worker behind a module's SOURce, OUTPut, INPut and SENSe commands: the sub code names the
// firmware property, the op code and pin name the connector. Each module owns one, initialised
// by its module kind (2 generator, 5 analyzer; other kinds get empty tables).
//   LumiFirmwareMapper mapper(&application, LumiFirmwareAccess::kGenerator, &delayControl);
//   mapper.Init(conditions);
//   mapper.Query(item, answer, conditions);  // ":SOUR:VOLT?" reads prName_AMPLITUDE
class LumiFirmwareMapper : public LumiTransActionAware {
public:
  struct PropertyRow {
    int subCode;
    const char* property;
  };
  struct ConnectorRow {
    unsigned opCode;
    unsigned long pin;
    const char* connector;
  };

  // delayControl receives PM:STATe requests; null for modules without delay control.
  LumiFirmwareMapper(LumiApplication* application, int moduleKind,
                     LumiDelayControl* delayControl = nullptr);

  ExState Init(ConditionList& conditions);
  // Empty when the table has no row.
  Dstring PropertyName(int subCode) const;
  Dstring ConnectorName(unsigned opCode, unsigned long pin) const;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

private:
  ExState QueryFrequencyLimit(unsigned long which, const Dstring& connector, DataParcel& answer,
                              ConditionList& conditions);
  ExState QueryErrorMemory(const Dstring& property, const Dstring& connector, unsigned long mode,
                           unsigned long argument, unsigned long wanted, DataParcel& answer,
                           ConditionList& conditions);
  ExState WriteMeasurementParameters(const LumiTransActionItem& item, const Dstring& connector,
                                     ConditionList& conditions);
  ExState ContinueRun(int kind, const DataParcel& parameters, ConditionList& conditions);

  int moduleKind_;
  LumiDelayControl* delayControl_;
  const PropertyRow* properties_ = nullptr;
  int propertyCount_ = 0;
  const ConnectorRow* connectors_ = nullptr;
  int connectorCount_ = 0;
};
