// sequencedialogtest.cpp - the sequence dialogs' test fixture
#include "sequencedialogtest.h"

#include "../panelcorekit.h"
#include "../qtonce.h"
#include "basetypes/conditionlist.h"
#include "display/backend.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"
#include "segments/editor/segmentpropertiesdialog.h"

void SequenceDialogTest::SetUp() {
  // The server comes first, then the kit, then the port information, which makes the model. model_
  // can be fetched only after Init().
  SequenceServerTest::SetUp();
  std::string error;
  display::Backend* backend = KitBackend(error);
  ASSERT_NE(nullptr, backend) << error;
  ASSERT_TRUE(StartPanelcoreKit(backend));
  CSequence::RegisterNeighbours();
  CPortInfo::Init();
  model_ = CPortInfo::GetSequence();
  ASSERT_NE(nullptr, model_);
  // This goes straight to the server; a test calls Reload() to bring the events into the model.
  Send(":SGEN:GLOB:SEQ:EVEN " + Events("'E0',0,(('x','xxxxxxxx','xx',IGNORE))"));
}

// Called from SetUp() and not from a constructor, so a derived fixture's override takes effect.
display::Backend* SequenceDialogTest::KitBackend(std::string& error) { return QtOnce(error); }

void SequenceDialogTest::TearDown() {
  // Takes things down in reverse order, the server last. End() also ends the model, so model_ must
  // not be used after this.
  CPortInfo::End();
  CPortInfo::SetSequenceEntryPoints({});
  RES_LibExit();
  SequenceServerTest::TearDown();
}

std::string SequenceDialogTest::Events(const std::string& first) {
  std::string events = "(3.0,(" + first + ")";
  // Nine events follow the given one, since the event table refuses a text without exactly ten.
  for (int e = 1; e < 10; ++e) events += ",('E" + std::to_string(e) + "',0,(('x','xxxxxxxx','xx',IGNORE)))";
  return events + ")";
}

void SequenceDialogTest::Reload() {
  ConditionList conditions;
  // A failed read returns here, so the model is not written over the server's sequence.
  ASSERT_EQ(0, model_->ReadSequence(conditions, 1)) << Messages(conditions);
  ASSERT_EQ(0, model_->WriteSequence(conditions)) << Messages(conditions);
}

void SequenceDialogTest::MakeDataOut() {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 3, "Data Out", conditions)) << Messages(conditions);
  for (unsigned long term = 1; term <= 2; ++term) {
    ChanList connector;
    connector.Append(1, 3, term, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 3, term, connector, conditions)) << Messages(conditions);
  }
}

std::string SequenceDialogTest::ServerSequence() {
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring answer;
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:SEQ?", answer));
  return answer.c_str();
}
