// supplyapplication.h - the small power supply behind the parser's message benchmarks
#pragma once

#include <array>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/chanlistv2.h"
#include "parser/parserclass.h"
#include "nullparserapplication.h"
#include "parser_messages_tables.h"

// The answers of *IDN? and of SYSTem:ERRor? with an empty queue (its text).
inline constexpr const char* kSupplyIdentity = "Velmora Technologies,Bench Supply,0,1.0";
inline constexpr const char* kSupplyNoError = "No error";

// A small power supply with a switch matrix behind the 22 commands of
// parser_messages.cmd: four source channels, an output switch each, the
// closed channels of the matrix, a trigger source.
class SupplyApplication : public NullParserApplication {
public:
  explicit SupplyApplication(ParserClass* parser)
      : NullParserApplication(parser, parser_messages_tables) {}

  void AppendErrors(int, ConditionList& conditions) override { errors_.append(conditions); }
  unsigned long ErrorCount() const { return errors_.length(); }

  int Set(int, int, int opcode, int subcode, int, DataParcel& suffixValues,
          DataParcel& arguments) override {
    switch (opcode * 10 + subcode) {
      case 31:
        return closed_.Expression(arguments[0].s(), errors_) < 2 ? 0 : 1;
      case 41:
        volts_[Channel(suffixValues)] = arguments[0].d();
        return 0;
      case 42:
        amperes_[Channel(suffixValues)] = arguments[0].d();
        return 0;
      case 51:
        outputs_[Channel(suffixValues)] = arguments[0].u();
        return 0;
      case 71:
        trigger_ = arguments[0].u();
        return 0;
      default:
        return 0;
    }
  }

  int Query(int, int, int opcode, int subcode, int, DataParcel& suffixValues, DataParcel&,
            DataParcel& output) override {
    switch (opcode * 10 + subcode) {
      case 11:
        output.append(identity_);
        return 0;
      case 14:
        output.append(DataItem(1L));
        return 0;
      case 21:
        output.append(DataItem(0L));
        output.append(noError_);
        return 0;
      case 41:
        output.append(DataItem(volts_[Channel(suffixValues)]));
        return 0;
      case 42:
        output.append(DataItem(amperes_[Channel(suffixValues)]));
        return 0;
      case 51:
        output.append(DataItem(outputs_[Channel(suffixValues)]));
        return 0;
      case 61:
        output.append(DataItem(volts_[1]));
        return 0;
      case 62:
        output.append(DataItem(amperes_[1]));
        return 0;
      case 71:
        output.append(DataItem(trigger_));
        return 0;
      default:
        output.append(DataItem(0L));
        return 0;
    }
  }

private:
  // The suffix of the header's one suffix-taking keyword, 1 to 4.
  static unsigned long Channel(DataParcel& suffixValues) { return suffixValues[1].u() & 3; }

  // Constant answers are kept as items, appended without making one per query.
  const DataItem identity_{Dstring(kSupplyIdentity)};
  const DataItem noError_{Dstring(kSupplyNoError)};
  ConditionList errors_;
  ChanListV2 closed_;
  std::array<double, 4> volts_{};
  std::array<double, 4> amperes_{};
  std::array<unsigned long, 4> outputs_{};
  unsigned long trigger_ = 0;
};

// The language under the optional handle "SUPPLY", so that headers need not name it.
struct SupplyParser {
  SupplyParser() {
    ConditionList conditions;
    state = application.BuildUnder("SUPPLY", 1, conditions);
  }
  ~SupplyParser() { ParserClass::ThreadIsTerminating(); }

  ParserClass parser;
  SupplyApplication application{&parser};
  ExState state = 0;
};

// A message and the answer the supply gives it.
struct Exchange {
  const char* message;
  const char* answer;
};

// Four messages of five commands each, to be run in turn: each answers what the ones before set.
inline const std::vector<Exchange> kFiveCommandMessages = {
    {":SOUR2:VOLT 2.5;:SOUR2:CURR 0.1;:OUTP2 ON;:TRIG:SOUR BUS;*OPC?", "1"},
    {":SOUR2:VOLT?;:SOUR2:CURR?;:OUTP2?;:TRIG:SOUR?;:SYST:ERR?",
     "2.5E+0;1.0E-1;1;BUS;0,\"No error\""},
    {"*CLS;:CONF:VOLT 10;:INIT;:MEAS:VOLT?;:MEAS:CURR?", "0.0E+0;0.0E+0"},
    {":OUTP2 OFF;:SOUR2:VOLT 0;:ROUT:OPEN (@1:4);:TRIG:SOUR IMM;*OPC?", "1"}};
