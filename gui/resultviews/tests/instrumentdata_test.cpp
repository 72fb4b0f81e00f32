// instrumentdata_test.cpp - the waveform data source on the real firmware server: the signals
// of an analyzer port's capture memory and of the pulse ports, their samples and timing
#include <string>

#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/statesources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparamds.h"
#include "parser/chanlist.h"
#include "resultviews/basicdigdata.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "serverfixture.h"

namespace {

class InstrumentData : public ResultServerTest {};

TEST_F(InstrumentData, TheCaptureMemoryGivesTheBusAndEveryTerminal) {
  AnalyzerPortInCapture();
  ConditionList conditions;
  basic_dig_data source;
  ASSERT_EQ(0, source.HookOnOutputPort(1, conditions)) << Messages(conditions);
  ASSERT_EQ(3, source.get_num_sig());
  const dig_sig_t* sigs = source.get_sig_info();
  EXPECT_STREQ("Ana (Capt)", sigs[0].name);
  EXPECT_EQ(1u, sigs[0].is_bus);
  EXPECT_EQ(2, sigs[0].num_bits);
  EXPECT_EQ(basic_dig_data::kCaptMem, sigs[0].port_kind);
  EXPECT_EQ(0u, sigs[1].is_bus);
  EXPECT_EQ(1u, sigs[1].term_no);
  EXPECT_EQ(2u, sigs[2].term_no);
  EXPECT_EQ(2, sigs[2].id);
  EXPECT_NE(nullptr, source.segment_of(0));
  EXPECT_EQ(source.segment_of(0), source.segment_of(2));  // terminals share the bus's memory
  EXPECT_NE(nullptr, sigs[1].sig_mux_ds);
  EXPECT_EQ(nullptr, sigs[1].format_ds);  // analyzer memories have no format or pulse width

  long trigger = 0, count = 0;
  double period = 0;
  ASSERT_EQ(0, source.get_data_info(trigger, period, count, conditions)) << Messages(conditions);
  EXPECT_EQ(1, trigger);
  EXPECT_DOUBLE_EQ(2.5 * 16 / 64, period);  // system period x multiplexer / highest one
  // The demonstration system feeds no cable into the analyzer: the memory holds no vector,
  // and every read of it delivers nothing.
  long length = -1;
  ASSERT_EQ(0, source.segment_of(0)->GetLength(length, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(0, length);
  EXPECT_EQ(0, count);
  unsigned char states[8] = {};
  std::uint32_t words[8] = {};
  dig_bus_t bus[8];
  for (int i = 0; i < 8; ++i) bus[i].value = &words[i];
  long busWanted = 4;
  ASSERT_EQ(0, source.get_data(0, 1, busWanted, bus, conditions)) << Messages(conditions);
  EXPECT_EQ(0, busWanted);
  long none = 0;
  ASSERT_EQ(0, source.get_data(1, 1, none, states, conditions));
  EXPECT_EQ(0, none);
  long beyond = 5;
  ASSERT_EQ(0, source.get_data(1, 10, beyond, states, conditions));
  EXPECT_EQ(0, beyond);
  // Renaming the terminals reaches the names; the memory suffix is not added again.
  ASSERT_EQ(0, CPortInfo::RenameTerm("PDAT", 1, 1, "In1", conditions)) << Messages(conditions);
  ASSERT_EQ(0, source.UpdateSignalNames(conditions));
  EXPECT_STREQ("In1", source.get_sig_info()[1].name);
  EXPECT_EQ(0, source.RereadData(conditions)) << Messages(conditions);
  EXPECT_NE(nullptr, source.segment_of(1));
  EXPECT_EQ(0, source.FreeSignalList(conditions));
  EXPECT_EQ(0, source.FreeSignalList(conditions));  // a second release finds no list
  EXPECT_EQ(0, source.get_num_sig());
}

TEST_F(InstrumentData, WithoutCaptureModeThePortOffersNoMemory) {
  AnalyzerPortInCapture();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:ECO"), answer, conditions)) << Messages(conditions);
  basic_dig_data source;
  ASSERT_EQ(0, source.HookOnOutputPort(1, conditions)) << Messages(conditions);
  EXPECT_EQ(0, source.get_num_sig());
  long trigger = 0, count = 7;
  double period = 0;
  ASSERT_EQ(0, source.get_data_info(trigger, period, count, conditions));
  EXPECT_EQ(0, count);
}

TEST_F(InstrumentData, AReleaseAfterTheMemoryVanishedGivesEverythingBack) {
  AnalyzerPortInCapture();
  ConditionList conditions;
  {
    basic_dig_data source;
    ASSERT_EQ(0, source.HookOnOutputPort(1, conditions)) << Messages(conditions);
    ASSERT_EQ(3, source.get_num_sig());
    Dstring answer;
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:ECO"), answer, conditions));
    ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
    source.FreeSignalList(conditions);  // the memory is gone
    CoreSources::mRunStopDs->Stop(conditions);
    EXPECT_EQ(0, source.get_num_sig());
    EXPECT_EQ(0u, VyrSegmentPool::mSegmentRepository.entries());
    ASSERT_EQ(0, source.HookOnOutputPort(1, conditions));
    EXPECT_EQ(0, source.get_num_sig());
  }
  // No registration of the source outlived it: the parameter sources it watched are gone.
  EXPECT_EQ(nullptr, Dte::GetDsByName(Cmd(":SGEN:GLOB:MUX")));
  EXPECT_EQ(nullptr, Dte::GetDsByName(Cmd(":SGEN:PDAT1:TERM1:INP:DEL")));
}

TEST_F(InstrumentData, PulsesWithoutConnectedTerminalsAreEmptyButLong) {
  ConditionList conditions;
  basic_dig_data source;
  ASSERT_EQ(0, source.HookOnPulses(conditions)) << Messages(conditions);
  EXPECT_EQ(0, source.get_num_sig());
  long trigger = 0, count = 0;
  double period = 0;
  ASSERT_EQ(0, source.get_data_info(trigger, period, count, conditions)) << Messages(conditions);
  EXPECT_EQ(10000, count);
}

TEST_F(InstrumentData, AConnectedPulseTerminalIsAConstantHighSignalWithItsPulseParameters) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 2, "P", conditions)) << Messages(conditions);
  ChanList conns;
  conns.Append(1, 2, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PPUL", 1, 2, conns, conditions)) << Messages(conditions);
  basic_dig_data source;
  ASSERT_EQ(0, source.HookOnPulses(conditions)) << Messages(conditions);
  ASSERT_EQ(1, source.get_num_sig());  // only the connected terminal, no bus
  const dig_sig_t& sig = source.get_sig_info()[0];
  EXPECT_EQ(basic_dig_data::kPpul, sig.port_class);
  EXPECT_EQ(basic_dig_data::kInputPort, sig.port_kind);
  EXPECT_EQ(2u, sig.term_no);
  EXPECT_EQ(3u, sig.seq_type);
  EXPECT_EQ(nullptr, source.segment_of(0));
  ASSERT_NE(nullptr, sig.format_ds);
  ASSERT_NE(nullptr, sig.pulse_width_ds);
  ASSERT_NE(nullptr, sig.delay_ds);
  Dstring format;
  EXPECT_EQ(0, sig.format_ds->QueryStrValue(format, conditions)) << Messages(conditions);
  EXPECT_FALSE(format.length() == 0);
  unsigned char states[5] = {};
  long count = 5;
  ASSERT_EQ(0, source.get_data(0, 9998, count, states, conditions));
  EXPECT_EQ(5, count);
  EXPECT_EQ(std::string(5, '1'), std::string(reinterpret_cast<char*>(states), 5));
}

}  // namespace
