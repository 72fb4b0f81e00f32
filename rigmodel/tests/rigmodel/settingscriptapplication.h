// settingscriptapplication.h - test helper: a system that answers the setting export from a table
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "parser/parserapplication.h"

// An application under its own handle whose tree holds every query of the setting export and a
// few set commands for imports. Texts name every suffix the parser passes ("CGR1:MOD2:TYPE?",
// "SGEN:PDAT1:TERM:LIST?"; suffix-range queries "SR:CGR@:MOD1:TYPE?"). A query answers its
// entry of answers ("" when none) with its entry of states (0 when none; a positive state
// also queues KESS_WRONG_ARGUMENT for the client). Set commands are recorded as their text,
// with the index of a character parameter ("SGEN:GLOB:CONN 1"). After RememberSets the
// queries outside the suffix lists also have set commands that store what they receive as the
// query's answer, so that an imported script rebuilds what an export wrote.
class SettingScriptApplication : public ParserApplication {
public:
  SettingScriptApplication(ParserClass* parser, const char* handle);
  ~SettingScriptApplication() override;

  std::map<std::string, std::string> answers;
  std::map<std::string, int> states;
  std::vector<std::string> queries;
  std::vector<std::string> sets;

  void RememberSets();

  void ClientDied(int, const Dstring&) override {}
  void AppendErrors(int, ConditionList&) override {}
  ConditionList* ClientErrors(int client) override { return &errors_[client]; }
  unsigned long GetAppData() override { return 0; }
  void SetAppData(unsigned long) override {}
  int BeginTransaction(int) override { return 0; }
  int CompleteTransaction(int, const Dstring&) override { return 0; }
  void AbortTransaction(int) override {}
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallRC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues, Dstring& text) override;
  int ReleaseHandle(int, const Dstring&, ConditionList&) override { return 0; }
  void ForgetHandle(int, const Dstring&) override {}
  void ReleaseLock(const Dstring&) override {}

private:
  void Bind(const std::string& generic, const char* words);
  std::string Concrete(int opcode, DataParcel& suffixValues) const;
  int Answer(int client, const std::string& key, std::string& answer);

  std::string handle_;
  std::vector<std::string> generics_;
  std::set<int> remembering_;
  std::map<int, ConditionList> errors_;
};
