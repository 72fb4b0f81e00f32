// sequencedialogtest.cpp - the sequence dialogs' test fixture
#include "sequencedialogtest.h"

#include "../panelcorekit.h"
#include "../qtonce.h"
#include "basetypes/conditionlist.h"
#include "display/backend.h"
#include "panelcore/portinfo.h"

void SequenceDialogTest::SetUp() {
  SequenceServerTest::SetUp();
  std::string error;
  display::Backend* backend = QtOnce(error);
  ASSERT_NE(nullptr, backend) << error;
  ASSERT_TRUE(StartPanelcoreKit(backend));
  CSequence::RegisterNeighbours();
  CPortInfo::Init();
  model_ = CPortInfo::GetSequence();
  ASSERT_NE(nullptr, model_);
  Send(":SGEN:GLOB:SEQ:EVEN " + Events("'E0',0,(('x','xxxxxxxx','xx',IGNORE))"));
}

void SequenceDialogTest::TearDown() {
  CPortInfo::End();
  CPortInfo::SetSequenceEntryPoints({});
  RES_LibExit();
  SequenceServerTest::TearDown();
}

std::string SequenceDialogTest::Events(const std::string& first) {
  std::string events = "(3.0,(" + first + ")";
  for (int e = 1; e < 10; ++e) events += ",('E" + std::to_string(e) + "',0,(('x','xxxxxxxx','xx',IGNORE)))";
  return events + ")";
}

void SequenceDialogTest::Reload() {
  ConditionList conditions;
  ASSERT_EQ(0, model_->ReadSequence(conditions, 1)) << Messages(conditions);
  ASSERT_EQ(0, model_->WriteSequence(conditions)) << Messages(conditions);
}
