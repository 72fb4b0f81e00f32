// digdata.h - the signals, samples and abstract data source of the waveform display
#pragma once
#include <cstdint>

class ConditionList;
class VyrParamDs;
class waveform_display;

// One signal of a data source: a terminal shown as a one-bit signal or a whole port shown as
// a bus. The display copies it into the signal's drawing object.
struct dig_sig_t {
  char name[12] = {};
  std::uint32_t is_bus = 0;
  short id = 0;
  short num_bits = 1;
  VyrParamDs* delay_ds = nullptr;
  VyrParamDs* pulse_width_ds = nullptr;
  VyrParamDs* format_ds = nullptr;
  VyrParamDs* sys_mux_ds = nullptr;
  VyrParamDs* sig_mux_ds = nullptr;
  const char* port_class = "";
  const char* port_kind = "";
  std::uint32_t port_no = 0;
  std::uint32_t term_no = 0;
  // Private to the data source.
  std::uint32_t seq_type = 0;
  std::uint32_t segment_ds = 0;
  std::uint32_t segment_buffer = 0;
  std::uint32_t owns_segment = 0;
};

// One bus sample: bit i is bit i % 32 of value[i / 32]; the flags are non-zero when some bit
// is in an error state, a don't-care state or has no data.
struct dig_bus_t {
  std::uint32_t* value = nullptr;
  std::uint32_t error = 0;
  std::uint32_t dont_care = 0;
  std::uint32_t undefined = 0;
};

enum dig_sig_fmt_e { dig_sig_fmt_none = 0, dig_sig_fmt_dec = 1, dig_sig_fmt_hex = 2 };
enum dig_row_height { dig_row_small = 0, dig_row_medium = 1, dig_row_large = 2 };
enum page_scroll_direction { page_scroll_back = 0, page_scroll_forward = 1 };

// The samples of a set of signals. Sample numbers start at 1; get_data delivers at most count
// samples of signal id from first on and sets count to what it delivered. Bit samples are
// state characters: '1' 'H' 'P' 'R' high, others low; 'R' 'K' errors, 'P' 'N' 'X' don't
// care, ' ' no data.
class dig_data_access {
public:
  virtual ~dig_data_access() = default;
  virtual short get_num_sig() { return num_sig; }
  virtual dig_sig_t* get_sig_info() { return sig_info; }
  virtual int get_data_info(long& trigger, double& period, long& count, ConditionList& conditions) = 0;
  virtual int get_data(short id, long first, long& count, dig_bus_t* out, ConditionList& conditions) = 0;
  virtual int get_data(short id, long first, long& count, unsigned char* out, ConditionList& conditions) = 0;

  void SetWaveformDisplay(waveform_display* display) { this->display = display; }
  waveform_display* GetWaveformDisplay() const { return display; }

protected:
  dig_sig_t* sig_info = nullptr;
  short num_sig = 0;
  waveform_display* display = nullptr;
};
