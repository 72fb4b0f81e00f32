// syncpage.h - the frame generator's Analyzer Synchronization page: the analyzer's sampling
// point found on the XAUI side (four terminals, optionally fed by a generator system) or the
// serial side (one terminal) with a PRBS, CRPAT or CJPAT pattern
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mfclite/cpropertysheet.h"

class CFramegenApp;

namespace syncpage {
constexpr int kGeneratorName = 1155;
constexpr int kAnalyzerName = 1156;
constexpr int kStatus = 1161;
constexpr int kStart = 1162;
constexpr int kSerialAnalyzerName = 1163;
constexpr int kXauiDelays[4] = {1166, 1167, 1168, 1169};
constexpr int kXauiNames[4] = {1170, 1171, 1172, 1173};
constexpr int kSerialDelay = 1175;
constexpr int kSerialName = 1176;
constexpr int kSerialPattern = 1177;
constexpr int kSerialInverted = 1181;
constexpr int kGeneratorEnable = 1182;
constexpr int kXauiPattern = 1183;
constexpr int kXauiInverted = 1184;
constexpr int kXauiSide = 1185;
constexpr int kSerialSide = 1186;
// The procedure's failure status.
constexpr std::int32_t kSyncFailed = std::int32_t(0xBFFC0D07u);
}  // namespace syncpage

// One analyzer terminal's result.
struct TerminalSyncState {
  int delayField = 0;
  int nameField = 0;
  bool synced = false;
  std::string name;
  double delay = 0;
};

class CFramegenFindEdge : public mfclite::CPropertyPage {
public:
  explicit CFramegenFindEdge(CFramegenApp& app);

  bool OnInitDialog() override;
  bool OnSetActive() override;

  // The whole procedure for one side; 0 or the failure status.
  std::int32_t RunSync(bool serial);
  void ShowTerminalResults(bool serial);

  // Rows 0 to 3 the XAUI side's terminals, row 4 the serial side's.
  std::array<TerminalSyncState, 5> rows;
  std::string sampleFolder;
  // The wait for synchronisation: a pause between polls, and the limit.
  int syncPollMs = 100;
  int syncLimitMs = 120000;
  int startPauseMs = 500;

private:
  // The side's controls.
  void OnSide(bool serial);
  void OnGeneratorEnable();
  void OnXauiPattern();
  void EnableSide(bool serial, bool on);
  bool Checked(int id) const;
  void Check(int id, bool on);
  void Enable(int id, bool on);
  std::string ComboText(int id) const;
  int ComboIndex(int id) const;
  void Status(const std::string& text);
  void StatusBox(const std::string& text);
  // Shows a failing call with the status line cleared first; false when it failed.
  bool ReportSyncError(std::int32_t session, std::int32_t status, const std::string& label);

  // The procedure's steps: each true on success.
  bool OpenSessions();
  std::int32_t CloseSessions();
  bool StopSystems();
  bool StartSystems();
  bool FindPort(std::int32_t session, const std::string& system, const char* type, int terminals, int& port);
  bool SaveSettings();
  bool RestoreSettings();
  bool PrepareSync(bool serial);
  bool SetSyncParameters(bool serial);
  bool MakeSegment(std::int32_t session, const std::string& name, int pattern, bool inverted, const std::string& file);
  bool BuildSyncSequence(std::int32_t session, int port, const std::string& segment, int blockLength,
                         std::string& text, bool analyzer);
  bool PollSyncState(bool serial, bool& running);
  bool StartAndWait(bool serial);
  bool ApplySamplingDelays(bool serial);

  CFramegenApp& app_;
  std::int32_t generator_ = 0;
  std::int32_t analyzer_ = 0;
  std::string generatorName_;
  std::string analyzerName_;
  int generatorPort_ = 0;
  int analyzerPort_ = 0;
  bool settingsKept_ = false;
  std::string generatorSetting_;
  std::string analyzerSetting_;
  // The kept choices.
  int generatorIndex_ = 0;
  int analyzerIndex_ = 1;
  int serialAnalyzerIndex_ = 1;
  int xauiPatternIndex_ = 2;
  int serialPatternIndex_ = 12;
};
