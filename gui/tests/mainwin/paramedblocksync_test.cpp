// paramedblocksync_test.cpp - the periods display of the parameter editor on the demonstration
// system with a sequence model: shown while the sequence synchronises blocks and the system's
// synchronisation mode is block synchronisation; the registrations on the sequence model and on
// the synchronisation mode made and removed with the others
#include <string>

#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"
#include "sequences/csequence.h"

namespace {

class ParamEdBlockSyncTest : public ParamEdTest {
protected:
  void SetUp() override {
    ParamEdTest::SetUp();
    if (HasFatalFailure()) return;
    // The sequence model, which the demonstration start-up leaves out, on three data ports.
    CPortInfo::End();
    CSequence::RegisterNeighbours();
    CPortInfo::Init();
    sequence_ = CPortInfo::GetSequence();
    ASSERT_NE(nullptr, sequence_);
    for (const char* port : {"OUTPUT_PORT", "INPUT_PORT", "OUTPUT_PORT"})
      ASSERT_EQ(0, Send(std::string(":SGEN:PDAT:APP \"") + port + "\",2")) << port;
    ASSERT_EQ(0, Send(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',(),PAUSE,0,0,PAUSE0,0,0,"
                      "PAUSE,0,0))))"));
    ConditionList conditions;
    ASSERT_EQ(0, CSequence::InitNumLoopLevels(conditions));
    ASSERT_EQ(0, sequence_->ReadSequence(conditions, 1));
    ASSERT_EQ(0u, sequence_->HasBlockSync());
  }
  void TearDown() override {
    Send(":SGEN:GLOB:SYNC:SMOD BSYN");  // as the system starts
    ParamEdTest::TearDown();
    // The other tests run without a sequence model, as they began.
    CPortInfo::SetSequenceEntryPoints(SequenceEntryPoints());
    CSequence::EndNumLoopLevels();
  }
  static int Send(const std::string& tail) {
    ConditionList conditions;
    Dstring answer;
    return FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions);
  }
  void SetBlockSync(unsigned long flag) {
    ConditionList conditions;
    ASSERT_EQ(0, sequence_->SetBlockSync(1, flag, conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    ASSERT_EQ(SeqModBlockSync, sequence_->GetLastModification());
    NDEvent::ProcessPending();
  }
  CSequence* sequence_ = nullptr;
};

TEST_F(ParamEdBlockSyncTest, ThePeriodsShowWhileTheSequenceSynchronisesBlocksInBlockSynchronisation) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor);
  NDWgt* periods = editor->GetNamedWgt("NBook.PageTiming.TAreaNPeriods");
  ASSERT_NE(nullptr, periods);
  // The system is in block synchronisation, but no block of the sequence synchronises.
  EXPECT_EQ(0, periods->IsVisible());
  ASSERT_NO_FATAL_FAILURE(SetBlockSync(1));
  EXPECT_NE(0, periods->IsVisible());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(":SGEN:GLOB:SYNC:SMOD DAL"));
  EXPECT_EQ(0, periods->IsVisible());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(":SGEN:GLOB:SYNC:SMOD BSYN"));
  EXPECT_NE(0, periods->IsVisible());
  // Another change of the sequence does not concern the display: the mode is not read.
  Mark();
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetLabel(1, "START", conditions));
  NDEvent::ProcessPending();
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SYNC:SMOD?")) << LogSinceMark();
  EXPECT_NE(0, periods->IsVisible());
  ASSERT_NO_FATAL_FAILURE(SetBlockSync(0));
  EXPECT_EQ(0, periods->IsVisible());
}

constexpr const char* kPeriodsLayout = R"(module paramperiods
window Periods NDWin {
  box 0 0 300 60
  widget TAreaNPeriods NDTArea {
    box 10 10 250 18
  }
}
window NoPeriods NDWin {
  box 0 0 300 60
  widget TAreaTiming NDTArea {
    box 10 10 250 18
  }
}
)";

TEST_F(ParamEdBlockSyncTest, TheSequenceModelAndTheSyncModeAreRegisteredAndUnregisteredWithThePage) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramperiods", kPeriodsLayout, "paramperiods")) << NDRLib::LastError();
  const Dstring mode = Cmd(":SGEN:GLOB:SYNC:SMOD");
  ASSERT_EQ(nullptr, Dte::GetDsByName(mode));
  const unsigned long sequenceViews = sequence_->NumViews();
  const struct {
    const char* layout;
    bool periods;
  } cases[] = {{"Periods", true}, {"NoPeriods", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    ParameditParamEdWin window("paramperiods", c.layout);
    ShowGeneratorPath(window);
    window.RegisterNfyProcs();
    // The sequence model in any layout, the mode only with the periods display.
    EXPECT_EQ(sequenceViews + 1, sequence_->NumViews());
    VyrParamDs* source = Dte::GetDsByName(mode);
    EXPECT_EQ(c.periods, source != nullptr);
    if (source != nullptr) {
      EXPECT_EQ(1u, source->NumViews());
    }
    window.UnregisterNfyProcs();
    EXPECT_EQ(sequenceViews, sequence_->NumViews());
    EXPECT_EQ(nullptr, Dte::GetDsByName(mode));
  }
}

}  // namespace
