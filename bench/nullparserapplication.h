// nullparserapplication.h - a parser application for benchmarks that executes nothing
#pragma once

#include <algorithm>
#include <string>

#include "basetypes/dataparcel.h"
#include "parser/commandtreetables.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"

// The application of a generated language: Build replays it at the parser's
// reference node. Set commands succeed and every query answers 1.5;
// benchmarks override what their commands must do.
class NullParserApplication : public ParserApplication {
public:
  NullParserApplication(ParserClass* parser, const CommandTreeTables& language)
      : ParserApplication(parser), language_(language) {}

  ExState Build(ConditionList& conditions) { return MakeDbgen2ParseTree(language_, conditions); }
  // Registers handle for this application, for every client and optional when optional is 1,
  // and builds the language below it.
  ExState BuildUnder(const char* handle, int optional, ConditionList& conditions) {
    ParserClass& parser = *GetParser();
    ExState state = parser.RegisterApplicationHandle(0, handle, this, optional, conditions);
    state = std::max(state, parser.SetRefNode((std::string(":") + handle).c_str(), conditions));
    return std::max(state, Build(conditions));
  }

  void ClientDied(int, const Dstring&) override {}
  void AppendErrors(int, ConditionList&) override {}
  ConditionList* ClientErrors(int) override { return nullptr; }
  unsigned long GetAppData() override { return 0; }
  void SetAppData(unsigned long) override {}
  int BeginTransaction(int) override { return 0; }
  int CompleteTransaction(int, const Dstring&) override { return 0; }
  void AbortTransaction(int) override {}
  int Set(int, int, int, int, int, DataParcel&, DataParcel&) override { return 0; }
  int Query(int, int, int, int, int, DataParcel&, DataParcel&, DataParcel& output) override {
    output.append(DataItem(1.5));
    return 0;
  }
  int CallVC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallRC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallSR(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int ReleaseHandle(int, const Dstring&, ConditionList&) override { return 0; }
  void ForgetHandle(int, const Dstring&) override {}
  void ReleaseLock(const Dstring&) override {}

private:
  const CommandTreeTables& language_;
};
