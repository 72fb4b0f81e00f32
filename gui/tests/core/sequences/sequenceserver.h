// sequenceserver.h - sequence model tests on the real firmware server: three data ports made,
// the loop levels read, one model that a recording view follows
#pragma once

#include <string>
#include <vector>

#include "../segments/segmentserver.h"
#include "sequences/csequence.h"

// What the model told its view: the kind and a copy of the data of every notification.
class SequenceView : public VyrDsView {
public:
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  std::vector<VyrSequenceDsModificationEnum> kinds;
  std::vector<SequenceNfyData> data;
};

// The messages of a condition list's token ids, for comparing reports.
std::vector<long> TokenIds(const ConditionList& conditions);

class SequenceServerTest : public SegmentServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Deletes every data port.
  static void DeletePorts();
  // Sends the command on the GUI's handle; its result.
  static int Send(const std::string& tail);
  // The instrument's sequence text.
  static std::string Answer(const char* tail);
  // Sets the instrument's sequence (and ten events of one qualifier each) and reads it into the
  // model with force; the view forgets.
  void Start(const std::string& text);
  // The model's sequence text.
  std::string Text() const;

  CSequence* sequence_ = nullptr;
  SequenceView view_;
};

// A version 3 text of simple blocks on the three ports of the fixture (an output, an input
// and an output port): "(BLOCK,0,<length>,0,'00',<branches>,PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0)".
std::string Block(unsigned long length = 80, const std::string& branches = "()");
// "(3.0,'',(LOOP5,0,INF,'00',<body>))".
std::string Sequence(const std::string& body);
// The text with its single quotes made double, as the model writes its texts.
std::string Written(std::string text);
