// sequenceserver.cpp - sequence model tests on the real firmware server
#include "sequenceserver.h"

#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"

// Connects the sequence tests to the firmware server and takes the connection down again. SetUp
// makes the ports and the loop levels before the model, then registers the recording view and
// loads three blocks. Start sends a sequence to the instrument and has the model read it back, so
// both agree when a test begins its edits. Send and Answer turn a failed command into a test
// failure with its messages.
int SequenceView::NfyViewDataUpdated(VyrDs* source, ConditionList&) {
  auto* sequence = static_cast<CSequence*>(source);
  kinds.push_back(sequence->GetLastModification());
  data.push_back(*sequence->GetDsNfyData());
  return 0;
}

std::vector<long> TokenIds(const ConditionList& conditions) {
  std::vector<long> ids;
  for (unsigned long i = 0; i < conditions.length(); ++i) ids.push_back(conditions[i].tokenId);
  return ids;
}

int SequenceServerTest::Send(const std::string& tail) {
  Dstring answer;
  ConditionList conditions;
  const int result = FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions);
  EXPECT_EQ(0, result) << tail << "\n" << Messages(conditions);
  return result;
}

std::string SequenceServerTest::Answer(const char* tail) {
  Dstring answer;
  ConditionList conditions;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail), answer, conditions)) << tail << "\n" << Messages(conditions);
  return answer.c_str();
}

void SequenceServerTest::DeletePorts() {
  ConditionList conditions;
  EXPECT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
}

void SequenceServerTest::SetUp() {
  SegmentServerTest::SetUp();
  // Ports left over would come before the three made here and shift their numbers, which the block
  // texts rely on.
  DeletePorts();
  Send(":SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  Send(":SGEN:PDAT:APP \"INPUT_PORT\",2");
  Send(":SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  ConditionList conditions;
  ASSERT_EQ(0, CSequence::InitNumLoopLevels(conditions)) << Messages(conditions);
  // Sequence() puts LOOP5 around its body, which is the infinite top level only while there are
  // five levels.
  ASSERT_EQ(5u, CSequence::GetNumLoopLevels());
  sequence_ = new CSequence;
  ASSERT_EQ(0, sequence_->RegisterView(&view_, conditions));
  Start(Sequence("(SEQ," + Block() + ",''," + Block() + ",''," + Block() + ")"));
}

void SequenceServerTest::TearDown() {
  // TearDown also runs when an assertion stopped SetUp before the model was made.
  if (sequence_ != nullptr) {
    ConditionList conditions;
    // The view is a member of the fixture, so the model must let go of it before it is released.
    sequence_->UnregisterView(&view_, conditions);
    sequence_->Release();
  }
  // The loop levels and the clipboard are static in CSequence and would otherwise reach the next
  // test.
  CSequence::EndNumLoopLevels();
  CSequence::ClearClipboard();
  DeletePorts();
  SegmentServerTest::TearDown();
}

void SequenceServerTest::Start(const std::string& text) {
  std::string events = "(3.0";
  for (int e = 0; e < 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
  Send(":SGEN:GLOB:SEQ:EVEN " + events + ")");
  Send(":SGEN:GLOB:SEQ " + text);
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->ReadSequence(conditions, 1)) << Messages(conditions);
  // Drops what was recorded up to here, so kinds and data hold only the notifications of the
  // test's own edits.
  view_.kinds.clear();
  view_.data.clear();
}

std::string SequenceServerTest::Text() const {
  Dstring text;
  ConditionList conditions;
  EXPECT_EQ(0, sequence_->asExpression(text, conditions)) << Messages(conditions);
  return text.c_str();
}

std::string Block(unsigned long length, const std::string& branches) {
  return "(BLOCK,0," + std::to_string(length) + ",0,'00'," + branches + ",PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0)";
}

std::string Sequence(const std::string& body) { return "(3.0,'',(LOOP5,0,INF,'00'," + body + "))"; }

std::string Written(std::string text) {
  for (char& c : text) {
    if (c == '\'') c = '"';
  }
  return text;
}
