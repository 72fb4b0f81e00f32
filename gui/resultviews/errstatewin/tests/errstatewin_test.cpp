// errstatewin_test.cpp - the error-state window on the real firmware server after an error
// capture on the demonstration system whose simulated device flips bits of the cable from the
// generator to the analyzer: the memories offered, the first error at its vector, next and
// previous, switching memories, the data format kept, saving the memory as a segment that
// another client reads, disabling while running and closing in another mode; a picture
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "errstatewin/errstatewin.h"
#include "oikit/ndcbox.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/statesources.h"
#include "parser/chanlist.h"
#include "resultviews/errstategrid.h"
#include "riglink/vyrinstrument.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/segmentedit.h"
#include "offeredinstances.h"
#include "segmentkit.h"
#include "testsupport/hexbits.h"
#include "../../../tests/core/sequences/sequencemodelinstall.h"

namespace {

constexpr long kVectors = 512;

// The server's simulated device flips one bit in twenty on the cable from the generator's
// first connector to the analyzer's first connector.
class ErrStateWinTest : public SegmentKitTest {
protected:
  static void SetUpTestSuite() {
    dutFile() = (std::filesystem::temp_directory_path() / ("errstate-dut-" + std::to_string(::getpid()) + ".txt")).string();
    std::ofstream(dutFile()) << "cable 0102001 0103001 ber=0.05\n";
    ::setenv("VYRKESSDUT", dutFile().c_str(), 1);
    SegmentKitTest::SetUpTestSuite();
    ::unsetenv("VYRKESSDUT");
  }
  static void TearDownTestSuite() {
    SegmentKitTest::TearDownTestSuite();
    std::filesystem::remove(dutFile());
  }
  static std::string& dutFile() {
    static std::string path;
    return path;
  }

  void SetUp() override {
    SegmentKitTest::SetUp();
    CPortInfo::Init();
    ASSERT_EQ(0, VYRSettingProfile::Read(conditions)) << Messages(conditions);
  }
  void TearDown() override {
    if (window) {
      if (!window->IsTerminated()) window->Terminate();
      delete window;
    }
    CPortInfo::DeletePorts("PDAT", conditions);
    Dstring answer;
    for (const char* segment : {"ESW", "ESWSAVED", "ESWPICKED", "ESWOTHER", "ESWDUAL"}) {
      Dstring remove;
      remove.sprintf(":EDIT:SEGM1:DEL \"LocalSegments/%s\"", segment);
      FrontdeskInst::Call(Cmd(remove.c_str()), answer, conditions);
    }
    CPortInfo::End();
    SegmentKitTest::TearDown();
  }

  void Call(const char* tail) {
    Dstring answer;
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(tail), answer, conditions)) << tail << "\n" << Messages(conditions);
  }

  // A port "TX" (port 1) on the generator's first connector plays an all-zero segment of
  // kVectors, a port "RX" (port 2) on the analyzer's first connector takes it; a run in the
  // error capture mode, stopped again.
  void CaptureWithErrors() {
    MakeSegment("ESW", "01", 1, kVectors);
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "TX", conditions));
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "RX", conditions));
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "TX", conditions));
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 2, "RX", conditions));
    ChanList generator, analyzer;
    generator.Append(1, 2, 1, nullptr);
    analyzer.Append(1, 3, 1, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, generator, conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, analyzer, conditions)) << Messages(conditions);
    Call(":SGEN:GLOB:CONF:ECAP");
    Call(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',(),'ESW',0,0,DONTCARE,0,0)))");
    Call(":SGEN:GLOB:SEQ:FORC HARD");
    ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << Messages(conditions);
    ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions)) << Messages(conditions);
    ASSERT_EQ(SysProg, CoreSources::mSystemStateDs->GetState());
  }

  std::vector<std::string> Offered(unsigned (*filter)(InstanceInfo*)) {
    return OfferedInstances(ErrstateErrStateWin::QueryAllPossibleInstances, filter);
  }

  ErrstateErrStateWin* Open(unsigned long display) {
    AnalyzerPortInstanceInfo key;
    key.SetPortClass("PDAT");
    key.SetPortNum(2);
    key.SetDisplay(display);
    window = static_cast<ErrstateErrStateWin*>(ErrstateErrStateWin::LoadProc(&key));
    window->Init();
    window->Show();
    NDEvent::ProcessPending();
    return window;
  }

  long CursorVector() {
    long vector = -1, digit = -1;
    SegmentEdit* edit = window->GetGrid()->GetEdit();
    EXPECT_NE(nullptr, edit);
    if (edit) edit->GetVectorTrace(vector, digit);
    return vector;
  }

  // The vectors of the first kVectors where the error memory marks an error, as another client
  // reads them.
  std::vector<long> ErrorVectors() {
    std::vector<long> errors;
    const std::vector<int> bits = HexBits(OtherPattern(Dstring("Analyzer/ErrMem.2"), 1, 0, kVectors - 1));
    for (std::size_t v = 0; v < bits.size(); ++v)
      if (bits[v]) errors.push_back(long(v));
    return errors;
  }

  ErrstateErrStateWin* window = nullptr;
  ConditionList conditions;
};

TEST_F(ErrStateWinTest, TheErrorMemoryOpensOnItsFirstErrorAndStepsThroughTheErrors) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  // Only the analyzer port's three memories, in display order.
  EXPECT_EQ((std::vector<std::string>{"Compared Data 2: RX", "Captured Data 2: RX", "Error Memory  2: RX"}),
            Offered(nullptr));
  EXPECT_EQ(std::vector<std::string>{"Error Memory  2: RX"}, Offered(ErrstateErrStateWin::IsErrorMemoryInstance));
  const std::vector<long> errors = ErrorVectors();
  ASSERT_GE(errors.size(), 2u) << "one bit in twenty fails";

  Open(ERRSTATE_ERRMEM);
  EXPECT_STREQ("Analyzer Memory of Port 2 (RX)", window->GetLabel());
  Dstring shown;
  ASSERT_EQ(0, window->GetGrid()->GetSegmentName(0, 2, shown, conditions));
  EXPECT_STREQ("Analyzer/ErrMem.2", shown.c_str());
  EXPECT_EQ(errors[0], CursorVector()) << "opened on the first error";
  EXPECT_EQ(3, window->GetMemoryChoice()->GetMaxElts()) << "every memory exists in the error capture";

  window->HitPButNext();
  EXPECT_EQ(errors[1], CursorVector());
  window->HitPButPrevious();
  EXPECT_EQ(errors[0], CursorVector());
  EXPECT_EQ(1u, window->GetGrid()->CanMoveToError(ERR_NEXT));
  // Read-only: no modify command is offered.
  EXPECT_EQ(0u, window->GetGrid()->NfyGetMenuItemState(griditem::kPaste));
  EXPECT_EQ(0u, window->GetGrid()->IsFillPossible());
}

TEST_F(ErrStateWinTest, SwitchingMemoriesRereadsAndTheFormatIsKeptPerWindow) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  Open(ERRSTATE_ERRMEM);
  NDCBox* memory = window->GetMemoryChoice();
  memory->SelectElt(NDCBoxGetIdIndex(memory, ERRSTATE_CAPTURED));
  Dstring shown;
  ASSERT_EQ(0, window->GetGrid()->GetSegmentName(0, 2, shown, conditions));
  EXPECT_STREQ("Analyzer/Capture.2", shown.c_str());
  EXPECT_EQ(ERRSTATE_CAPTURED, window->GetDisplay());
  long vectors = 0;
  ASSERT_EQ(0, window->GetGrid()->GetNumVectors(0, vectors, conditions));
  EXPECT_GE(vectors, kVectors);

  // Binary data through the window's menu, kept under its signature.
  EXPECT_EQ(1, window->NfyItemHit(griditem::kDataBinary));
  unsigned long format = 99, mode = 99;
  ASSERT_EQ(0, VYRSettingProfile::GetValue(Dstring("errstate.ErrStateWin@@2@@1.DataFormat"), format, conditions));
  ASSERT_EQ(0, VYRSettingProfile::GetValue(Dstring("errstate.ErrStateWin@@2@@1.DigitDispMode"), mode, conditions));
  EXPECT_EQ(1u, format);
  EXPECT_EQ(0u, mode);
  // Saved with the setting, another client reads them back.
  ASSERT_EQ(0, VYRSettingProfile::Write(conditions)) << Messages(conditions);
  Dstring handle, profile;
  auto other = OtherClient(handle);
  ASSERT_EQ(0, other->Call(":" + handle + ":CONF:CSET:PROF:EXPR?", profile));
  const std::string text = profile.c_str();
  EXPECT_NE(std::string::npos, text.find("\"errstate.ErrStateWin@@2@@1.DataFormat\",(#H1u)")) << text;
  EXPECT_NE(std::string::npos, text.find("\"errstate.ErrStateWin@@2@@1.DigitDispMode\",(#H0u)")) << text;
}

TEST_F(ErrStateWinTest, TheMemorySavedAsASegmentIsReadByAnotherClient) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  Open(ERRSTATE_ERRMEM);
  const std::string memory = OtherPattern(Dstring("Analyzer/ErrMem.2"), 1, 0, kVectors - 1);
  ASSERT_EQ(0, window->SaveSegmentAs(Dstring("LocalSegments/ESWSAVED"), conditions)) << Messages(conditions);
  EXPECT_EQ(memory, OtherPattern(Dstring("LocalSegments/ESWSAVED"), 1, 0, kVectors - 1));
  // The window still shows the memory.
  Dstring shown;
  ASSERT_EQ(0, window->GetGrid()->GetSegmentName(0, 2, shown, conditions));
  EXPECT_STREQ("Analyzer/ErrMem.2", shown.c_str());
  EXPECT_GT(SaveShot(*window, "errstatewin.png"), 100) << "the window shows something";
  // Save as from the menu: the name chosen in the picker, in the local segments.
  EXPECT_EQ(2, window->NfyGetMenuItemState(105));
  PickNames({"ESWPICKED"});
  EXPECT_EQ(0, window->NfyItemHit(105));
  EXPECT_TRUE(AllNamesPicked());
  EXPECT_EQ(memory, OtherPattern(Dstring("LocalSegments/ESWPICKED"), 1, 0, kVectors - 1));
}

// The sequence plays "ESWDUAL" while a global segment of that name exists: saving the memory
// locally under that name asks first, and Yes lets the user pick another name.
TEST_F(ErrStateWinTest, SavingUnderANameTheSequenceUsesGloballyAsksForAnotherName) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":EDIT:SEGM:CRE? \"GlobalSegments/ESWDUAL\",MEM"), answer, conditions))
      << Messages(conditions);
  const Dstring editor = ":EDIT:SEGM" + answer;
  Call((editor + ":SAVE").c_str());
  Call((editor + ":CLOS").c_str());
  CSequence* sequence = InstallSequenceModel(conditions);
  ASSERT_NE(nullptr, sequence) << Messages(conditions);
  ASSERT_EQ(0, sequence->ReadSequence(conditions, 1)) << Messages(conditions);
  ASSERT_EQ(0, sequence->SetSegment(1, 1, Dstring("ESWDUAL"), conditions, SeqSegNamed)) << Messages(conditions);
  Open(ERRSTATE_ERRMEM);
  ASSERT_FALSE(window->IsTerminated());
  const std::string memory = OtherPattern(Dstring("Analyzer/ErrMem.2"), 1, 0, kVectors - 1);
  PickNames({"ESWDUAL", "ESWOTHER"});
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "a global segment of that name exists", nd_answer::kYes);
  EXPECT_EQ(0, window->NfyItemHit(105));
  EXPECT_TRUE(AllNamesPicked());
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(memory, OtherPattern(Dstring("LocalSegments/ESWOTHER"), 1, 0, kVectors - 1));
  unsigned exists = 1;
  ASSERT_EQ(0, VyrSegmentPool::Exists(Dstring("LocalSegments/ESWDUAL"), exists, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, exists) << "the name the question warned of was not taken";
  FrontdeskInst::Call(Cmd(":EDIT:SEGM1:DEL \"GlobalSegments/ESWDUAL\""), answer, conditions);
  RemoveSequenceModel();
}

TEST_F(ErrStateWinTest, RunningDisablesTheWindowNothingIsOfferedAndAnotherModeClosesIt) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  Open(ERRSTATE_COMPARED);
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << Messages(conditions);
  ASSERT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_FALSE(window->IsEnabled());
  EXPECT_TRUE(Offered(nullptr).empty());
  Mark();
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  EXPECT_TRUE(window->IsEnabled());
  EXPECT_FALSE(window->IsTerminated());
  EXPECT_GE(CountInLog(":PATT:DATA? "), 1) << "the memory of the new run is read anew";
  // Expecting the played data: another client switches the mode.
  Call(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',(),'ESW',0,0,'ESW',0,0)))");
  Call(":SGEN:GLOB:SEQ:FORC HARD");
  Dstring handle, answer;
  auto other = OtherClient(handle);
  ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:CONF:ECO", answer));
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << Messages(conditions);
  EXPECT_TRUE(window->IsTerminated());
  CoreSources::mRunStopDs->Stop(conditions);
}

// In the capture mode only the captured data exist: a window that showed the compared data
// shows the capture memory after the run, and a new window offers no other memory.
TEST_F(ErrStateWinTest, TheCaptureModeLeavesOnlyTheCapturedData) {
  ASSERT_NO_FATAL_FAILURE(CaptureWithErrors());
  Open(ERRSTATE_COMPARED);
  Call(":SGEN:GLOB:CONF:CAPT");
  Call(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',(),'ESW',0,0,ACQUIRE,0,0)))");
  Call(":SGEN:GLOB:SEQ:FORC HARD");
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions)) << Messages(conditions);
  EXPECT_FALSE(window->IsEnabled());
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions)) << Messages(conditions);
  ASSERT_FALSE(window->IsTerminated());
  EXPECT_TRUE(window->IsEnabled());
  Dstring shown;
  ASSERT_EQ(0, window->GetGrid()->GetSegmentName(0, 2, shown, conditions));
  EXPECT_STREQ("Analyzer/Capture.2", shown.c_str());

  EXPECT_EQ(std::vector<std::string>{"Captured Data 2: RX"}, Offered(nullptr));
  window->Terminate();
  delete window;
  Open(ERRSTATE_CAPTURED);
  NDCBox* memory = window->GetMemoryChoice();
  ASSERT_EQ(1, memory->GetMaxElts());
  EXPECT_EQ(int(ERRSTATE_CAPTURED), memory->GetEltId(0));
  EXPECT_EQ(0u, window->GetGrid()->CanMoveToError(ERR_FIRST)) << "captured data mark no errors";
}

}  // namespace
