// fixture.h - test helper: the serial tester application on a described offline system
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../modelfixture.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserclass.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumitransaction.h"
#include "settingsdb/stlibclientmgr.h"

// Keeps the serial tester's user pattern and setting folders in directory: the default "c:"
// folders are the build tree's, which the test programs running side by side would write at once.
void OwnSerialTesterFolders(const std::string& directory);

// A worker that logs what the application asks of it ("gen check 1.14"), answers queries with
// its name and keeps the last header and parameter parcels; it refuses Check or Execute of the
// sub code it is told to.
class RecordingWorker : public LumiTransActionAware {
public:
  RecordingWorker(LumiApplication* application, std::string name, std::vector<std::string>& log)
      : LumiTransActionAware(application), name_(std::move(name)), log_(log) {}

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  int refusedCheck = -1;
  int refusedExecute = -1;
  DataParcel lastHeader;
  DataParcel lastParameters;

private:
  void Log(const char* what, const LumiTransActionItem& item);

  std::string name_;
  std::vector<std::string>& log_;
};

// The serial tester application started on the system "S275XA" of the components given, with
// its own parser and firmware core; clients kA and kB reach it through their handles "_A" and
// "_B".
class LumiFixture : public ModelFixture {
protected:
  static constexpr int kA = 21, kB = 22;

  LumiFixture();
  ~LumiFixture() override;

  // instruments: the instrument descriptions, offline when empty.
  ::testing::AssertionResult Start(const std::string& components = "S2758A_GEN S2758A_ANA",
                                   const std::string& instruments = "");
  // Runs message for client through the parser; the answer is kept in answer.
  int Call(int client, const std::string& message);
  // The catalogue tokens of the client's error list, which is emptied.
  std::vector<std::string> TakeErrors(int client);
  std::string SoundFolder() const { return directory + "/sound"; }

  FirmwareInterface firmware;
  ParserClass parser;
  STLibClientMgr manager{Dstring(":memory:")};
  std::unique_ptr<LumiApplication> lumi;
  std::vector<std::string> log;
};
