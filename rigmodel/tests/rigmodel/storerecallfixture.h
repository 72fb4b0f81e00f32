// storerecallfixture.h - test helper: an instrument application with recording handlers
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testhandlers.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserclass.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessconfiguration.h"
#include "settingsdb/stlibclientmgr.h"

class VyrInstKess;
using Strings = std::vector<std::string>;

// A handler that logs its setting hooks and its start-up under its name ("store scheme",
// "recall deskew", "reset diagnostics", "start configuration"); each answers what the test
// sets, with a condition when that is 2. Base supplies the commands.
template <class Base>
class HookLog : public Base {
public:
  ExState StoreToSetting(STSetting*, ConditionList& conditions) override {
    return Logged("store", storeAnswer, conditions);
  }
  ExState RecallFromSetting(const Dstring&, STSetting*, ConditionList& conditions) override {
    return Logged("recall", recallAnswer, conditions);
  }
  ExState RegisterScpiStrings(const Dstring&, ConditionList& conditions) override {
    return Logged("reset", 0, conditions);
  }
  ExState StartUp(const Dstring&, ConditionList& conditions) override {
    return Logged("start", startAnswer, conditions);
  }

  std::string name;
  Strings* hookLog = nullptr;
  ExState storeAnswer = 0;
  ExState recallAnswer = 0;
  ExState startAnswer = 0;

protected:
  ExState Logged(const char* what, ExState answer, ConditionList& conditions) {
    hookLog->push_back(std::string(what) + " " + name);
    if (answer >= 2) {
      ConditionListLoader loader(conditions);
      loader.ConditionToken("KESS_ADM_SERIOUS_EXECUTE_ERROR");
      loader.ConditionDone();
    }
    return answer;
  }
};

// One module of the described system: its instrument name, type and front ends, and the
// pins that the clock-group model lists for it ("GENERATOR1 Q").
struct ModuleSpec {
  std::string name;
  std::string type;
  std::string frontEnds;
  Strings pins;
};

// The configuration of one clock group whose first module is the clock module "CLK". It
// names the connectors as the firmware does ("GEN:GENERATOR1 Q"); its start-up defines the
// signals "01MMKKK" of the listed pins, then commits what the test asks for (a module's use
// case, a front end's type), as module discovery would find it.
class ClockGroupModel : public HookLog<Quiet<KessConfiguration>> {
public:
  unsigned GetEntryCount() const override { return 1; }
  unsigned GetEntryData(unsigned) const override;
  unsigned GetConnectorCount(unsigned, unsigned module) const override;
  Dstring GetModuleTypeText(unsigned, unsigned module) const override;
  Dstring& GetEntryString(unsigned, unsigned index) override;
  unsigned GetSignalCount(unsigned) const override { return 8; }  // "CLK:MCLK" and seven pins
  const Dstring* GetConnectorName(unsigned, unsigned module, unsigned connector) override;
  ExState StartUp(const Dstring& handle, ConditionList& conditions) override;
  // A reset finds the same again.
  ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) override;

  std::vector<ModuleSpec> modules;
  // Committed at start-up and set again at a reset: {property, pin name, value}.
  struct Value {
    std::string property;
    std::string pin;
    DataParcel value;
  };
  std::vector<Value> found;
  Dstring clockSignal = "CLK:MCLK";

private:
  std::vector<std::vector<Dstring>> names_;
  std::vector<Dstring> central_;
};

class CountingDirtyFlags : public DirtyFlagList {
public:
  void Init(int, const Dstring&, KessConfiguration* c, KessSchemeGeneral* s, ParserClass*,
            SequenceParser* q) override {
    inits.push_back(c != nullptr && s != nullptr && q != nullptr ? "init all" : "init some");
  }
  void Register(int, const Dstring&) override {}
  void Remove(int, const Dstring&) override {}
  void Mark(const Dstring&, int, int) override {}
  void MarkAll() override {}
  ExState Query(const Dstring&, DataParcel&, ConditionList&) override { return 0; }
  Strings inits;
};

// An instrument application on system "S" of the described modules behind the handle "_T",
// with recording doubles attached for the configuration, scheme, sequence parser, firmware
// properties, segment editor, deskew and diagnostics, over a settings database in a
// temporary directory. The system's composition checks are off, so that any mix of modules
// allocates.
class StoreRecallFixture : public ::testing::Test {
protected:
  static constexpr int kClient = 7;

  StoreRecallFixture();
  ~StoreRecallFixture() override;

  // The clock module, a generator with two R2316A and an analyzer with two R2319A front ends.
  static std::vector<ModuleSpec> DemoModules();
  // Writes the description files and lets the model list the modules' pins.
  void Describe(const std::vector<ModuleSpec>& modules);
  // Builds the application, attaches the doubles (all, or only the configuration) and runs
  // the start-up; its conditions stay in startConditions.
  ExState Start(bool allHandlers = true);
  int Call(const std::string& message);
  // Calls through the application's context (current after Start and Call).
  ExState Commit(const char* property, const char* signal, const DataParcel& value);
  double Value(const char* property, const char* signal);
  std::string Text(const char* property, const char* signal);
  Strings ErrorTokens();  // the client's conditions, which are then dropped
  std::string SettingName();
  Strings FolderObjects(const char* folder);
  void StoreObject(const char* name, const char* folder);
  std::string DatabaseFile() const { return directory + "/settings.sqlite3"; }

  std::string directory;
  Strings log;
  ClockGroupModel configuration;
  HookLog<RecordingScheme> scheme;
  HookLog<ScriptedSequenceParser> sequences;
  HookLog<Quiet<KessAdmTransActionHdlg>> firmwareHandler, segmentEditor, deskew, diagnostics;
  CountingDirtyFlags dirtyFlags;
  ParserClass parser;
  FirmwareInterface firmware;
  std::unique_ptr<STLibClientMgr> clientManager;
  std::unique_ptr<VyrInstKess> kess;
  ConditionList startConditions;
  std::string response;
};

template <class T>
DataParcel Parcel(const T& value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}
