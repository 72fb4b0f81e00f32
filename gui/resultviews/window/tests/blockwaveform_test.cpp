// blockwaveform_test.cpp - the waveform window of a sequence block on the real firmware
// server: the generator port rows show the block's segment, a deleted block closes the window
#include <cstdint>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "containers/rwordered.h"
#include "oikit/ndevent.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/vyrparamds.h"
#include "parser/chanlist.h"
#include "parser/lisplist.h"
#include "resultviews/basicdigdata.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"
#include "riglink/vyrinstrument.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "serverfixture.h"

namespace {

// Block length, in vectors, of every block of the fixture's sequence.
constexpr long kLength = 80;

// A generator port "Gen" of two connected terminals, a sequence of three blocks on it (the
// third labelled "Init") and a segment "LocalSegments/WAVE" of two traces whose states are
// known: trace 0 alternates 0 and 1 per vector, trace 1 is 1 on every vector from 40 on.
class BlockWaveform : public ResultServerTest {
protected:
  void SetUp() override {
    ResultServerTest::SetUp();
    CPortInfo::End();
    CSequence::RegisterNeighbours();
    CPortInfo::Init();
    sequence = CPortInfo::GetSequence();
    ASSERT_NE(nullptr, sequence);
    ConditionList conditions;
    ASSERT_EQ(0, CSequence::InitNumLoopLevels(conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Gen", conditions));
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "Gen", conditions));
    for (unsigned long t = 1; t <= 2; ++t) {
      ChanList conns;
      conns.Append(1, 2, t, nullptr);
      ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, t, conns, conditions)) << Messages(conditions);
    }
    std::string events = "(3.0";
    for (int e = 0; e < 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
    Send(":SGEN:GLOB:SEQ:EVEN " + events + ")");
    const std::string block = "(BLOCK,0," + std::to_string(kLength) + ",0,'00',(),PAUSE0,0,0)";
    Send(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ," + block + ",''," + block + ",'Init'," + block + ")))");
    ASSERT_EQ(0, sequence->ReadSequence(conditions, 1)) << Messages(conditions);
    ASSERT_EQ(3u, sequence->GetNumBlocks());
    MakeSegment();
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    CSequence::EndNumLoopLevels();
    CSequence::ClearClipboard();
    CPortInfo::End();
    CPortInfo::SetSequenceEntryPoints({});
    CPortInfo::Init();
    ResultServerTest::TearDown();
  }
  void Send(const std::string& tail) {
    Dstring answer;
    ConditionList conditions;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail << "\n" << Messages(conditions);
  }
  // A saved memory segment of two binary traces, all 0.
  void CreateSegment(const std::string& path, long vectors) {
    Dstring answer;
    ConditionList conditions;
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd((":EDIT:SEGM:CRE? \"" + path + "\",MEM").c_str()), answer, conditions));
    const std::string editor = ":EDIT:SEGM" + std::string(answer.c_str());
    Send(editor + ":PATT:COD \"01\"");
    Send(editor + ":PATT:MOD:INS 0,TRAC,BEF,2");
    Send(editor + ":PATT:MOD:INS 0,VECT,BEF," + std::to_string(vectors));
    Send(editor + ":SAVE");
    Send(editor + ":CLOS");
  }
  void MakeSegment() {
    ASSERT_NO_FATAL_FAILURE(CreateSegment("LocalSegments/WAVE", kLength));
    ConditionList conditions;
    VyrSegmentDs* ds = VyrSegmentPool::AllocDs("LocalSegments/WAVE");
    ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
    SegmentBuffer* buffer = nullptr;
    ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, kLength, conditions));
    for (long v = 0; v < kLength; ++v) {
      ASSERT_EQ(0, ds->SetState(buffer, v, 0, v % 2 ? '1' : '0', conditions));
      ASSERT_EQ(0, ds->SetState(buffer, v, 1, v >= 40 ? '1' : '0', conditions));
    }
    ASSERT_EQ(0, ds->Write(buffer, conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->Save(conditions)) << Messages(conditions);
    EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
    EXPECT_EQ(0, ds->Close(conditions));
    VyrSegmentPool::FreeDs(ds);
  }
  WavewinWaveWin* Open(unsigned long block) {
    SequenceBlockInstanceInfo key;
    key.SetBlockNum(block);
    win = static_cast<WavewinWaveWin*>(WavewinWaveWin::LoadProc(&key));
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
    return win;
  }
  // The bit-form samples of signal id (from 0) over the whole block.
  static std::string Bits(basic_dig_data& source, short id) {
    long trigger = 0, count = 0;
    double period = 0;
    ConditionList conditions;
    EXPECT_EQ(0, source.get_data_info(trigger, period, count, conditions)) << Messages(conditions);
    std::string bits(std::size_t(count), '?');
    long delivered = count;
    EXPECT_EQ(0, source.get_data(id, 1, delivered, reinterpret_cast<unsigned char*>(bits.data()), conditions))
        << Messages(conditions);
    bits.resize(std::size_t(delivered));
    return bits;
  }
  // The first terminal's states folded: "0101" from the alternating WAVE, "0" from a pause.
  std::string FirstTrace() { return Runs(Bits(*win->GetData(), 1)).substr(0, 4); }
  // The states of consecutive equal samples folded to one.
  static std::string Runs(const std::string& bits) {
    std::string runs;
    for (char c : bits)
      if (runs.empty() || runs.back() != c) runs += c;
    return runs;
  }

  CSequence* sequence = nullptr;
  WavewinWaveWin* win = nullptr;
};

TEST_F(BlockWaveform, EveryBlockIsOfferedByNumberAndLabel) {
  RWOrdered keys;
  WavewinWaveWin::QueryAllPossibleInstances(keys, WavewinWaveWin::SequenceBlockFilter);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < keys.entries(); ++i) {
    auto* key = static_cast<SequenceBlockInstanceInfo*>(keys[i]);
    names.push_back(key->GetInstanceName().data());
    EXPECT_EQ(i + 1, key->GetBlockNum());
    delete key;
  }
  EXPECT_EQ((std::vector<std::string>{"Waveform on Sequence block 1", "Waveform on Sequence block 2",
                                      "Waveform on Sequence block 3 (Init)"}),
            names);
}

TEST_F(BlockWaveform, TheGeneratorRowsShowTheBlocksSegment) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence->SetSegment(2, 1, "LocalSegments/WAVE", conditions, SeqSegNamed)) << Messages(conditions);
  Open(2);
  ASSERT_NE(nullptr, win->GetDisplay());
  EXPECT_EQ(WavewinWaveWin::Kind::Block, win->GetKind());
  EXPECT_STREQ("Waveform on Sequence block 2", win->GetLabel());
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@SequenceBlock@@2", std::string(signature.c_str()));
  EXPECT_EQ(1u, win->GetDisplay()->is_display_type_time());
  basic_dig_data& source = *win->GetData();
  // The port's bus, then its two terminals, all reading the block's segment.
  ASSERT_EQ(3, source.get_num_sig());
  const dig_sig_t* sigs = source.get_sig_info();
  EXPECT_STREQ("Gen", sigs[0].name);
  EXPECT_EQ(basic_dig_data::kInputPort, sigs[0].port_kind);
  EXPECT_EQ(std::uint32_t(SeqSegNamed), sigs[1].seq_type);
  ASSERT_NE(nullptr, source.segment_of(1));
  EXPECT_EQ(source.segment_of(0), source.segment_of(2));
  long trigger = 0, count = 0;
  double period = 0;
  ASSERT_EQ(0, source.get_data_info(trigger, period, count, conditions)) << Messages(conditions);
  double mux = 0;
  ASSERT_EQ(0, sigs[0].sys_mux_ds->d(mux, conditions));
  EXPECT_EQ(long(double(kLength) * mux), count);
  // Trace 0 alternates on every vector, trace 1 rises once half way through.
  const std::string first = Runs(Bits(source, 1));
  ASSERT_GE(first.size(), 8u) << first;
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(i % 2 ? '1' : '0', first[i]) << first;
  EXPECT_EQ("01", Runs(Bits(source, 2)));
  // Another kind on the port: the rows follow the sequence at once.
  ASSERT_EQ(0, sequence->SetSegment(2, 1, "", conditions, SeqSegPause1)) << Messages(conditions);
  EXPECT_FALSE(win->IsTerminated());
  EXPECT_EQ(std::uint32_t(SeqSegPause1), source.get_sig_info()[1].seq_type);
  EXPECT_EQ(nullptr, source.segment_of(1));
  EXPECT_EQ("1", Runs(Bits(source, 1)));
}

TEST_F(BlockWaveform, DeletingTheBlockClosesItsWindowOnly) {
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  EXPECT_EQ("0", Runs(Bits(*win->GetData(), 1)));
  ConditionList conditions;
  // With one block fewer there is no block 3 any more: the window closes once the edit is over.
  ASSERT_EQ(0, sequence->DeleteBlock(1, conditions)) << Messages(conditions);
  NDEvent::ProcessPending();
  EXPECT_TRUE(win->IsTerminated());
  delete win;
  win = nullptr;
  Open(1);
  ASSERT_EQ(0, sequence->DeleteBlock(2, conditions)) << Messages(conditions);
  EXPECT_FALSE(win->IsTerminated());
  // The block-gone notice of the port information takes the same step.
  EXPECT_EQ(0, win->NfyPortInfo(0x200, conditions));
  EXPECT_FALSE(win->IsTerminated());
  ASSERT_EQ(1u, sequence->GetNumBlocks());
}

// A block window is keyed by its block number: when blocks are inserted, deleted or moved it
// shows the block that now has that number, and it closes when the number is beyond the last
// block once the edit is over. A move deletes and re-inserts its block; the last block's window
// stays open through it.
struct Renumbering {
  const char* edit;
  unsigned long window;
  int (*run)(CSequence& sequence, ConditionList& conditions);
  bool open;
  const char* shows;
};

class BlockRenumbering : public BlockWaveform, public testing::WithParamInterface<Renumbering> {};

TEST_P(BlockRenumbering, TheWindowShowsTheBlockNowAtItsNumber) {
  const Renumbering& row = GetParam();
  ConditionList conditions;
  ASSERT_EQ(0, sequence->SetSegment(3, 1, "LocalSegments/WAVE", conditions, SeqSegNamed)) << Messages(conditions);
  Open(row.window);
  ASSERT_NE(nullptr, win->GetDisplay());
  ASSERT_EQ(row.window == 3 ? "0101" : "0", FirstTrace());
  ASSERT_EQ(0, row.run(*sequence, conditions)) << Messages(conditions);
  NDEvent::ProcessPending();
  ASSERT_EQ(row.open, !win->IsTerminated());
  if (!row.open) return;
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@SequenceBlock@@" + std::to_string(row.window), std::string(signature.c_str()));
  EXPECT_EQ("Waveform on Sequence block " + std::to_string(row.window), std::string(win->GetLabel()));
  EXPECT_EQ(row.shows, FirstTrace());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BlockRenumbering,
    testing::Values(
        Renumbering{"InsertBefore", 3, [](CSequence& s, ConditionList& c) { return s.AddBlockBefore(2, c); }, true, "0"},
        Renumbering{"InsertAfter", 3, [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(3, c); }, true, "0101"},
        Renumbering{"DeleteBefore", 2, [](CSequence& s, ConditionList& c) { return s.DeleteBlock(1, c); }, true, "0101"},
        Renumbering{"DeleteOwn", 3, [](CSequence& s, ConditionList& c) { return s.DeleteBlock(3, c); }, false, ""},
        Renumbering{"MoveOtherPast", 3, [](CSequence& s, ConditionList& c) { return s.MoveBlock(1, 1, c); }, true, "0101"},
        Renumbering{"MoveOwnAway", 3, [](CSequence& s, ConditionList& c) { return s.MoveBlock(3, -2, c); }, true, "0"},
        Renumbering{"MoveLastToFirst", 1, [](CSequence& s, ConditionList& c) { return s.MoveBlock(3, -2, c); }, true, "0101"}),
    [](const testing::TestParamInfo<Renumbering>& info) { return std::string(info.param.edit); });

// Another client inserts a block in front: after the GUI's poll the block-3 window shows the
// former block 2, which plays WAVE, under its own number.
TEST_F(BlockWaveform, ABlockInsertedByAnotherClientRenumbersTheBlockUnderTheWindow) {
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  ASSERT_EQ("0", FirstTrace());
  Dstring otherHandle;
  auto other = OtherClient(otherHandle);
  const std::string pause = "(BLOCK,0," + std::to_string(kLength) + ",0,'00',(),PAUSE0,0,0)";
  const std::string wave = "(BLOCK,0," + std::to_string(kLength) + ",0,'00',(),'LocalSegments/WAVE',0,0)";
  Dstring ignored;
  ASSERT_EQ(0, other->Call(":" + otherHandle + ":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ," + pause.c_str() +
                               ",'New'," + pause.c_str() + ",''," + wave.c_str() + ",'Init'," + pause.c_str() + ")))",
                           ignored));
  ConditionList conditions;
  ASSERT_NE(nullptr, CoreSources::mDirtyFlagDs);
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  if (CoreSources::mDirtyFlagDs->IsDirty()) {
    ASSERT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions)) << Messages(conditions);
  }
  ASSERT_EQ(4u, sequence->GetNumBlocks()) << "the GUI read the other client's sequence";
  ASSERT_EQ(SeqSegNamed, sequence->GetType(3, 1));
  NDEvent::ProcessPending();
  ASSERT_FALSE(win->IsTerminated());
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@SequenceBlock@@3", std::string(signature.c_str()));
  EXPECT_EQ("0101", FirstTrace());
}

// The small rows of menu 341 are kept under the block window's own key.
TEST_F(BlockWaveform, TheRowHeightIsKeptUnderTheBlocksKey) {
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  EXPECT_EQ(1u, win->NfyItemHit(341));
  ConditionList conditions;
  ASSERT_EQ(0, win->SetProps(conditions)) << Messages(conditions);
  unsigned long height = 7;
  ASSERT_EQ(0, VYRSettingProfile::GetValue(Dstring("wavewin.WaveWin@@SequenceBlock@@3.SignalHeight"), height, conditions));
  EXPECT_EQ(0u, height);
}

// Relabelling a block keeps its number, hence the window's key: the user's rows survive the
// change and are saved, and read back, under that key.
TEST_F(BlockWaveform, ARelabelledBlockKeepsItsHiddenSignal) {
  ConditionList conditions;
  const Dstring visibleKey("wavewin.WaveWin@@SequenceBlock@@3.VisibleSignals");
  ASSERT_EQ(0, VYRSettingProfile::SetValue(visibleKey, Dstring("none"), conditions));
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  waveform_display& display = *win->GetDisplay();
  ASSERT_EQ(3, display.get_num_sig());
  // The second terminal and the bus, the first terminal hidden.
  const short rows[] = {3, 1};
  display.set_viz_signals(rows, 2);
  ASSERT_EQ(0, sequence->SetLabel(3, "Start", conditions)) << Messages(conditions);
  EXPECT_FALSE(win->IsTerminated());
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@SequenceBlock@@3", std::string(signature.c_str()));
  ASSERT_EQ(2, display.get_num_viz_sig());
  EXPECT_EQ(3, display.get_viz_signals()[0]);
  EXPECT_EQ(1, display.get_viz_signals()[1]);
  RWOrdered keys;
  WavewinWaveWin::QueryAllPossibleInstances(keys, WavewinWaveWin::SequenceBlockFilter);
  ASSERT_EQ(3u, keys.entries());
  EXPECT_EQ("Waveform on Sequence block 3 (Start)", std::string(static_cast<InstanceInfo*>(keys[2])->GetInstanceName().data()));
  for (std::size_t i = 0; i < keys.entries(); ++i) delete static_cast<InstanceInfo*>(keys[i]);
  // Closing saves the rows under the block's key; the next window of the block shows them.
  win->Terminate();
  delete win;
  win = nullptr;
  LispList visible;
  ASSERT_EQ(0, VYRSettingProfile::GetValue(visibleKey, visible, conditions)) << Messages(conditions);
  EXPECT_EQ("((\"PDAT\",\"INPUT_PORT\",#H1u,#H2u),(\"PDAT\",\"INPUT_PORT\",#H1u,#H0u))",
            std::string(visible.asExpression(0).c_str()));
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  ASSERT_EQ(2, win->GetDisplay()->get_num_viz_sig());
  EXPECT_EQ(3, win->GetDisplay()->get_viz_signals()[0]);
  EXPECT_EQ(1, win->GetDisplay()->get_viz_signals()[1]);
}

// Another client relabels block 3: the GUI's sequence reads the change at the next poll of the
// dirty flag; the window keeps its key and its rows, and the block is offered with its new label.
TEST_F(BlockWaveform, ABlockRelabelledByAnotherClientKeepsItsWindow) {
  Open(3);
  ASSERT_NE(nullptr, win->GetDisplay());
  const short signals = win->GetDisplay()->get_num_sig();
  ConditionList conditions;
  ASSERT_NE(nullptr, CoreSources::mDirtyFlagDs);
  Dstring otherHandle;
  auto other = OtherClient(otherHandle);
  const std::string block = "(BLOCK,0," + std::to_string(kLength) + ",0,'00',(),PAUSE0,0,0)";
  Dstring ignored;
  ASSERT_EQ(0, other->Call(":" + otherHandle + ":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ," + block.c_str() + ",''," +
                               block.c_str() + ",'Start'," + block.c_str() + ")))",
                           ignored));
  // The poll's two steps: the dirty-flag query, then the full pass that the server's "ALL" defers.
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  if (CoreSources::mDirtyFlagDs->IsDirty()) {
    ASSERT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions)) << Messages(conditions);
  }
  EXPECT_STREQ("Start", sequence->GetLabel(3).c_str()) << "the GUI read the other client's sequence";
  EXPECT_FALSE(win->IsTerminated());
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_EQ("wavewin.WaveWin@@SequenceBlock@@3", std::string(signature.c_str()));
  EXPECT_EQ(signals, win->GetDisplay()->get_num_sig());
  RWOrdered keys;
  WavewinWaveWin::QueryAllPossibleInstances(keys, WavewinWaveWin::SequenceBlockFilter);
  ASSERT_EQ(3u, keys.entries());
  EXPECT_EQ("Waveform on Sequence block 3 (Start)", std::string(static_cast<InstanceInfo*>(keys[2])->GetInstanceName().data()));
  for (std::size_t i = 0; i < keys.entries(); ++i) delete static_cast<InstanceInfo*>(keys[i]);
}

// On the firmware server: a repaint at the left end and a scroll step inside the fetched range
// send no query; a step far beyond it reads one window per visible row, and the bus value at
// marker A, now off the view, alone; the next repaint reads nothing.
TEST_F(BlockWaveform, AScrollBeyondTheFetchedRangeReadsOneWindowPerVisibleRow) {
  constexpr long kLong = 20000;
  ASSERT_NO_FATAL_FAILURE(CreateSegment("LocalSegments/WAVELONG", kLong));
  ConditionList conditions;
  ASSERT_EQ(0, sequence->SetBlockLength(1, kLong, conditions)) << Messages(conditions);
  ASSERT_EQ(0, sequence->SetSegment(1, 1, Dstring("WAVELONG"), conditions, SeqSegNamed)) << Messages(conditions);
  Open(1);
  ASSERT_NE(nullptr, win->GetDisplay());
  waveform_display& display = *win->GetDisplay();
  const auto repaint = [this] {
    win->Redraw();
    NDEvent::ProcessPending();
  };
  repaint();
  const long width = display.view().w;
  ASSERT_GT(width, 0);
  // At the left end every repaint fetches again, from the window the buffer holds.
  Mark();
  repaint();
  EXPECT_EQ(0, CountInLog(":PATT:DATA?")) << LogSinceMark();
  display.hor_scroll(display.view().x + 10 * width, true);
  repaint();
  Mark();
  display.hor_scroll(display.view().x + width / 4, true);
  repaint();
  EXPECT_EQ(0, CountInLog(":PATT:DATA?")) << LogSinceMark();
  Mark();
  display.hor_scroll(display.view().x + 20 * width, true);
  repaint();
  EXPECT_EQ(display.get_num_viz_sig() + 1, CountInLog(":PATT:DATA?")) << LogSinceMark();
  Mark();
  repaint();
  EXPECT_EQ(0, CountInLog(":PATT:DATA?")) << "the marker's vector is held too: " << LogSinceMark();
  win->Terminate();
  delete win;
  win = nullptr;
  Send(":EDIT:SEGM1:DEL \"LocalSegments/WAVELONG\"");
}

}  // namespace
