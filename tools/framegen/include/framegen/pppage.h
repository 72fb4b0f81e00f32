// pppage.h - the frame generator's Post Processing page: measurements of what the analyzer
// captured, once or in series, with frame, bit and error counts and bit error rates
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framegen/framecheck.h"
#include "mfclite/cpropertysheet.h"

class CFramegenApp;

namespace pppage {
constexpr int kXauiCrcErrors = 1050;
constexpr int kXauiFrames = 1052;
constexpr int kXauiIdleBits = 1138;
constexpr int kXauiFrameBits = 1136;
constexpr int kXauiTotalBits = 1134;
constexpr int kXauiLaneErrors[4] = {1123, 1125, 1126, 1127};
constexpr int kXauiLaneRates[4] = {1128, 1129, 1130, 1131};
constexpr int kTenGCrcErrors = 1048;
constexpr int kTenGFrames = 1054;
constexpr int kTenGIdleBits = 1141;
constexpr int kTenGFrameBits = 1140;
constexpr int kTenGTotalBits = 1046;
constexpr int kTenGBitErrors = 1132;
constexpr int kTenGRate = 1133;
constexpr int kTenGBlockErrors = 1149;
constexpr int kXauiActive = 1096;
constexpr int kTenGActive = 1098;
constexpr int kSingle = 1107;
constexpr int kMultiple = 1108;
constexpr int kUntilError = 1109;
constexpr int kNTimes = 1110;
constexpr int kUntilBreak = 1111;
constexpr int kN = 1112;
constexpr int kStart = 1113;
constexpr int kBreak = 1114;
constexpr int kCount = 1115;
constexpr int kCountLabel = 1117;
// The timer that watches the Break button during a series, and its period.
constexpr std::uintptr_t kBreakTimer = 1;
constexpr int kBreakTimerMs = 10;
// The caption of the page's install and segment messages.
constexpr char kCaption[] = "Velmora 38655";
}  // namespace pppage

class CFramegenPPTPage : public mfclite::CPropertyPage {
public:
  explicit CFramegenPPTPage(CFramegenApp& app);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  // The series the stop condition asks for.
  void OnStart();
  // One measurement (first: the series' first); true when it left no bit or block error.
  bool RunPostProcessing(bool first);
  // The totals and bit error rates from the counters.
  void ComputeRates();

  CFrameChecker checker;
  // The address and length check: 1 from the page's initialisation on (the header checks are
  // always made).
  std::int32_t addressLengthCheck = 0;
  int measurements = 1;  // N of "for N Times"
  int count = 0;         // measurements of the running series
  double xauiTotalBits = 0;
  double tenGTotalBits = 0;
  std::array<double, 4> laneRates{};
  double tenGRate = 0;
  // The capture wait: a pause between polls of the state, and the limit.
  int capturePollMs = 100;
  int captureLimitMs = 60000;

private:
  void ApplyControlRules();
  void SelectOne(const std::vector<int>& group, int id);
  bool Checked(int id) const;
  void Check(int id, bool on);
  void Enable(int id, bool on);
  int Ask(const char* text);
  void Show(const char* text, const char* caption, unsigned icon);
  void ShowCount(bool show);
  void Refresh();
  void DispatchOnePending();
  // The series' timer: a Break button seen held down stops the series.
  void WatchBreak();

  // The measurement's steps.
  bool CheckInstrument(bool first);
  bool CaptureAfresh();
  // The 10G capture read back, block-synchronised (reported, the series stopped, when it cannot
  // be) and descrambled; none when it failed.
  std::optional<std::vector<BlockRecord>> SyncBlocks10G(const PortEntry& entry);
  bool CheckTenG(const PortEntry& entry);
  // Lane 0 to 3 of the XAUI capture; none (reported) when it cannot be read.
  std::optional<std::string> ReadXauiLane(const PortEntry& entry, int lane);
  // The start offset of lane 1 to 3, aligned with lane 0 on the /A/ column; -1 (reported, the
  // series stopped) when the lane has no /A/ column.
  int AlignXauiLane(int lane, const std::string& text, int start0, int align0);
  // false when the measurement ends there.
  bool CheckXaui(const PortEntry& entry);
  std::optional<std::string> ReadLane(const PortEntry& entry, int lane, const char* label);

  CFramegenApp& app_;
};
