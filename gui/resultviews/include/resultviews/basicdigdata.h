// basicdigdata.h - the waveform display's data source over the instrument: the signals of a
// sequence block, of an analyzer port's memories or of the pulse ports
#pragma once
#include <vector>

#include "resultviews/digdata.h"

class FWBlocker;
class SegmentBuffer;
class VyrDs;
class VyrSegmentDs;

// Builds the signal list of one view (one signal per terminal, one bus per data port), binds
// every signal to the parameters that shape it and reads the sample states out of segment data
// sources. Every change of those parameters or data reaches the display's data_changed.
//   basic_dig_data source;
//   source.HookOnOutputPort(2, conditions);
//   waveform_display display(area, &source);
class basic_dig_data : public dig_data_access {
public:
  // The shared constants of the port classes and kinds; signals point to them.
  static const char* const kPdat;
  static const char* const kPpul;
  static const char* const kInputPort;
  static const char* const kOutputPort;
  static const char* const kCaptMem;
  static const char* const kCompMem;
  static const char* const kErrMem;

  basic_dig_data();
  ~basic_dig_data() override;
  basic_dig_data(const basic_dig_data&) = delete;
  basic_dig_data& operator=(const basic_dig_data&) = delete;

  int HookOnSequenceBlock(long block, ConditionList& conditions);
  int HookOnOutputPort(long port, ConditionList& conditions);
  int HookOnPulses(ConditionList& conditions);
  int AllocSignalList(ConditionList& conditions);
  int FreeSignalList(ConditionList& conditions);
  int UpdateSignalNames(ConditionList& conditions);
  int UpdateData(ConditionList& conditions);
  int RereadData(ConditionList& conditions);

  int get_data_info(long& trigger, double& period, long& count, ConditionList& conditions) override;
  int get_data(short id, long first, long& count, dig_bus_t* out, ConditionList& conditions) override;
  int get_data(short id, long first, long& count, unsigned char* out, ConditionList& conditions) override;

  virtual int NfyPeriodUpdated(VyrDs* source, ConditionList& conditions);
  virtual int NfySysMuxUpdated(VyrDs* source, ConditionList& conditions);
  virtual int NfyParamUpdated(VyrDs* source, ConditionList& conditions);
  virtual int NfyDataUpdated(VyrDs* source, ConditionList& conditions);
  static int _NfyPeriodUpdated(VyrDs* source, void* data, ConditionList& conditions);
  static int _NfySysMuxUpdated(VyrDs* source, void* data, ConditionList& conditions);
  static int _NfyParamUpdated(VyrDs* source, void* data, ConditionList& conditions);
  static int _NfyDataUpdated(VyrDs* source, void* data, ConditionList& conditions);

  long block() const { return mBlock; }
  long output_port() const { return mOutputPort; }
  // The segment source behind signal id (null: constant data).
  VyrSegmentDs* segment_of(short id) const;

private:
  // What a signal reads its samples from; an owning entry holds one pool use of the source.
  struct DataSource {
    VyrSegmentDs* ds = nullptr;
    SegmentBuffer* buffer = nullptr;
    bool owns = false;
  };
  // One signal as the list is gathered: port class, port kind, name, port, width, terminal.
  struct SignalListEntry;

  int lookup_source(std::size_t i, ConditionList& conditions);
  int release_sources(ConditionList& conditions);
  int gather_memories(std::vector<SignalListEntry>& out, ConditionList& conditions);
  int gather_pulses(std::vector<SignalListEntry>& out, ConditionList& conditions);
  int gather_block_ports(std::vector<SignalListEntry>& out, ConditionList& conditions);
  void bind_params(dig_sig_t& sig);
  int read_ratio(short id, double& ratio, ConditionList& conditions);
  // What one read works from: the entry, its source, whether its data is constant and, for
  // segment data, the ratio of samples to vectors.
  struct Read {
    const dig_sig_t* sig = nullptr;
    const DataSource* source = nullptr;
    bool constant = true;
    double r = 1;
  };
  // Takes the block and, for segment data, the ratio and the window of vectors.
  int begin_read(FWBlocker& blocker, short id, long first, long& count, Read& read, ConditionList& conditions);

  VyrParamDs* mSysMuxDs = nullptr;
  VyrParamDs* mSysPeriodDs = nullptr;
  unsigned long mBlock = 0;
  long mOutputPort = 0;
  std::vector<dig_sig_t> mSigs;
  std::vector<DataSource> mSources;
};
