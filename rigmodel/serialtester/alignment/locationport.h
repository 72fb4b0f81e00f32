// locationport.h - what the error location asks of the analyzer, and its firmware form
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class LumiApplication;
class LumiSequencer;

// The analyzer's data input as the error location sees it: its properties, its stop and
// restart, the kinds of its sequencer states, the happenings and the folder of the result
// file. The firmware form serves the analyzer of the application; tests script one.
class LumiLocationPort {
public:
  enum WriteMode : int { kInTransaction, kCommitted, kBypass };
  using Write = std::pair<const char*, DataItem>;

  virtual ~LumiLocationPort() = default;
  // Mode 0 reads the current value, 1 the open transaction's new value.
  virtual ExState ReadUInt(const char* property, int mode, unsigned long& value,
                           ConditionList& conditions) = 0;
  // value holds the request on the way in and the answer on the way out.
  virtual ExState ReadParcel(const char* property, DataParcel& value,
                             ConditionList& conditions) = 0;
  virtual ExState WriteItem(const char* property, const DataItem& value, WriteMode mode,
                            ConditionList& conditions) = 0;
  // All writes in one transaction of their own.
  virtual ExState WriteTogether(const std::vector<Write>& writes, ConditionList& conditions) = 0;
  virtual ExState StopAnalyzer(ConditionList& conditions) = 0;
  virtual ExState RestartAnalyzer(ConditionList& conditions) = 0;
  // The kind the analyzer's sequencer program gives to a state number; 0 for none.
  virtual int StateKind(int number) = 0;
  virtual void Report(int happening) = 0;
  // The user pattern folder, ending with a separator.
  virtual std::string ResultFolder() = 0;
};

// The analyzer's "ED Data In" through the application's firmware session and sequencer.
class LumiFirmwareLocationPort : public LumiLocationPort {
public:
  LumiFirmwareLocationPort(LumiApplication* application, LumiSequencer* sequencer)
      : application_(application), sequencer_(sequencer) {}

  ExState ReadUInt(const char* property, int mode, unsigned long& value,
                   ConditionList& conditions) override;
  ExState ReadParcel(const char* property, DataParcel& value, ConditionList& conditions) override;
  ExState WriteItem(const char* property, const DataItem& value, WriteMode mode,
                    ConditionList& conditions) override;
  ExState WriteTogether(const std::vector<Write>& writes, ConditionList& conditions) override;
  ExState StopAnalyzer(ConditionList& conditions) override;
  ExState RestartAnalyzer(ConditionList& conditions) override;
  int StateKind(int number) override;
  void Report(int happening) override;
  std::string ResultFolder() override;

private:
  LumiApplication* application_;
  LumiSequencer* sequencer_;
};
