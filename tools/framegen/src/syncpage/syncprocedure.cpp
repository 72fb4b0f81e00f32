// syncprocedure.cpp - the analyzer synchronisation: the systems' settings kept, a known pattern
// and a synchronising sequence loaded, the analyzer polled until synchronised, the settings
// restored and the sampling delays found written back
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "framegen/apierror.h"
#include "framegen/syncpage.h"
#include "framegen/syncpatterns.h"
#include "rigapi/qx38655.h"

namespace {

namespace sp = syncpage;

constexpr int kSyncTextSize = 260;
// The synchronisation reads the platform's error texts into a buffer of its own size.
constexpr int kSyncErrorTextSize = 5000;
constexpr int kSequenceSize = 4096;
constexpr int kPrbsBlock = 120960;
constexpr int kSerialBlock = 166400;
constexpr int kJitterBlock = 122240;
constexpr char kCheckSetUp[] = "Please check your 38605 set up!";

std::string Format(const char* format, const std::string& a, const std::string& b = {}, const std::string& c = {}) {
  char text[kSyncTextSize * 2];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str());
  return text;
}

// A setting the instrument has no command for (the synchronisation switch and levels, the
// sampling edge's reset) is passed over; its write-back of a found delay is not.
std::int32_t Optional(std::int32_t status) { return status == QX38655_NOT_SUPPORTED ? 0 : status; }

std::string PrbsSegmentName(int pattern, bool inverted) {
  return std::string("ETH_PRBS") + kSyncPatterns[pattern].name + (inverted ? "INVERTED" : "NORMAL");
}

}  // namespace

bool CFramegenFindEdge::ReportSyncError(std::int32_t session, std::int32_t status, const std::string& label) {
  if (status == 0) return true;
  Status("");
  ReportApiError(session, status, label, m_hWnd, kSyncErrorTextSize);
  return false;
}

std::int32_t CFramegenFindEdge::RunSync(bool serial) {
  if (serial) {
    analyzerName_ = ComboText(sp::kSerialAnalyzerName);
    generatorName_.clear();
  } else {
    generatorName_ = Checked(sp::kGeneratorEnable) ? ComboText(sp::kGeneratorName) : std::string();
    analyzerName_ = ComboText(sp::kAnalyzerName);
    if (generatorName_ == analyzerName_) {
      StatusBox("Select a different name for the analyzer and generator system!");
      return sp::kSyncFailed;
    }
  }
  settingsKept_ = false;
  bool ok = OpenSessions();
  if (ok) {
    ok = PrepareSync(serial);
    if (ok) {
      const bool synced = StartAndWait(serial);
      const bool stopped = StopSystems();
      const bool restored = RestoreSettings();
      ok = synced && stopped && restored && ApplySamplingDelays(serial);
    } else {
      // The kept settings go back: a failed preparation leaves no system changed.
      RestoreSettings();
    }
    const std::int32_t closed = CloseSessions();
    ok = ok && closed == 0;
  }
  Status(serial ? "Ready Serial-Side!" : "Ready XAUI - Side!");
  return ok ? 0 : sp::kSyncFailed;
}

bool CFramegenFindEdge::OpenSessions() {
  generator_ = analyzer_ = 0;
  const auto open = [this](std::int32_t& session, const std::string& name) {
    if (!ReportSyncError(0, qx38655_init("VXI0::0::INSTR", 0, 0, &session), "qx38655_init")) {
      session = 0;
      return false;
    }
    if (ReportSyncError(session, qx38655_systemSelect(session, name.c_str(), "KESS"), "qx38655_systemSelect") &&
        ReportSyncError(session, qx38655_lock(session), "qx38655_lock"))
      return true;
    qx38655_close(session);
    session = 0;
    return false;
  };
  if (!generatorName_.empty() && !open(generator_, generatorName_)) return false;
  if (open(analyzer_, analyzerName_)) return true;
  if (generator_) {
    qx38655_unlock(generator_);
    qx38655_close(generator_);
    generator_ = 0;
  }
  return false;
}

std::int32_t CFramegenFindEdge::CloseSessions() {
  std::int32_t result = 0;
  for (std::int32_t* session : {&generator_, &analyzer_}) {
    if (!*session) continue;
    qx38655_unlock(*session);
    const std::int32_t status = qx38655_close(*session);
    if (result == 0) result = status;
    *session = 0;
  }
  return result;
}

bool CFramegenFindEdge::StopSystems() {
  bool ok = true;
  for (const std::int32_t session : {analyzer_, generator_})
    if (session) ok = ReportSyncError(session, qx38655_systemStop(session), "qx38655_stop") && ok;
  return ok;
}

bool CFramegenFindEdge::StartSystems() {
  Status("Starting System(s)");
  if (generator_) {
    if (!ReportSyncError(generator_, qx38655_systemStart(generator_), "qx38655_systemStart")) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(startPauseMs));
  }
  return ReportSyncError(analyzer_, qx38655_systemStart(analyzer_), "qx38655_systemStart");
}

bool CFramegenFindEdge::FindPort(std::int32_t session, const std::string& system, const char* type, int terminals,
                                 int& port) {
  port = 0;
  std::int32_t count = 0;
  if (!ReportSyncError(session, qx38655_nrOfPorts_Q(session, "DATA", &count), "qx38655_nrOfPorts_Q")) return false;
  if (count == 0) {
    StatusBox(Format("The system <%s> has no ports! %s", system, kCheckSetUp));
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    char kind[kSyncTextSize] = "";
    if (!ReportSyncError(session, qx38655_sysPortType_Q(session, "DATA", i, sizeof kind, kind), "qx38655_portType_Q"))
      return false;
    if (std::string(kind) != type) continue;
    std::int32_t found = 0;
    if (!ReportSyncError(session, qx38655_nrOfTerminals_Q(session, "DATA", i, &found), "qx38655_nrOfTerminals_Q"))
      return false;
    if (found == terminals) {
      port = i;
      return true;
    }
  }
  StatusBox(Format("The system <%s> has no valid port! %s", system, kCheckSetUp));
  return false;
}

bool CFramegenFindEdge::SaveSettings() {
  Status("Saving Setting(s)!");
  const auto save = [this](std::int32_t session, const char* temporary, std::string& kept) {
    char name[kSyncTextSize] = "";
    if (!ReportSyncError(session, qx38655_settingCurrentName_Q(session, sizeof name, name),
                         "qx38655_settingCurrentName_Q"))
      return false;
    kept = std::string(name) == "UNTITLED" ? temporary : name;
    return ReportSyncError(session, qx38655_settingSave(session, kept.c_str()), "qx38655_settingSave");
  };
  if (generator_ && !save(generator_, "TMP_XYXY_SETT_GEN", generatorSetting_)) return false;
  if (!save(analyzer_, "TMP_XYXY_SETT_ANA", analyzerSetting_)) return false;
  settingsKept_ = true;
  return true;
}

bool CFramegenFindEdge::RestoreSettings() {
  if (!settingsKept_) return true;
  Status("Restoring Setting(s)!");
  settingsKept_ = false;
  if (generator_ && !ReportSyncError(generator_, qx38655_settingLoad(generator_, generatorSetting_.c_str()),
                                     "qx38655_settingLoad"))
    return false;
  return ReportSyncError(analyzer_, qx38655_settingLoad(analyzer_, analyzerSetting_.c_str()), "qx38655_settingLoad");
}

bool CFramegenFindEdge::PrepareSync(bool serial) {
  if (!StopSystems()) return false;
  char available[kSyncTextSize] = "";
  if (!ReportSyncError(analyzer_, qx38655_syncAvailable_Q(analyzer_, sizeof available, available),
                       "qx38655_syncAvailable_Q"))
    return false;
  if (std::string(available) != "TRUE") {
    StatusBox(Format("The system <%s> has no synchronisation features!", analyzerName_));
    return false;
  }
  if (serial) {
    if (!FindPort(analyzer_, analyzerName_, "OUTPUT_PORT", 1, analyzerPort_)) return false;
  } else {
    if (generator_ && !FindPort(generator_, generatorName_, "INPUT_PORT", 4, generatorPort_)) return false;
    if (!FindPort(analyzer_, analyzerName_, "OUTPUT_PORT", 4, analyzerPort_)) return false;
  }
  return SaveSettings() && SetSyncParameters(serial);
}

bool CFramegenFindEdge::SetSyncParameters(bool serial) {
  const int xauiPattern = xauiPatternIndex_;
  std::string generatorSegment = kSyncPatterns[xauiPattern].name;
  std::string analyzerSegment = generatorSegment + "_SYNC";
  int block = kPrbsBlock;
  Status("Set parameter/sequence!");
  if (!ReportSyncError(analyzer_, qx38655_analyzerErrorCountMode(analyzer_, "FAIL"),
                       "qx38655_analyzerErrorCountMode") ||
      !ReportSyncError(analyzer_, qx38655_syncMode(analyzer_, "BSYN"), "qx38655_syncMode") ||
      !ReportSyncError(analyzer_, Optional(qx38655_syncModeEnable(analyzer_, "TRUE")), "qx38655_syncMode") ||
      !ReportSyncError(analyzer_, Optional(qx38655_syncModeLevelA(analyzer_, 0.01)), "qx38655_syncMode") ||
      !ReportSyncError(analyzer_, Optional(qx38655_syncModeLevelB(analyzer_, 1e-6)), "qx38655_syncMode"))
    return false;
  const int terminals = serial ? 1 : 4;
  for (int i = 1; i <= terminals; ++i) {
    if (!ReportSyncError(analyzer_, qx38655_terminalInputSweepDelay(analyzer_, analyzerPort_, i, 0.0),
                         "qx38655_terminalInputSweepDelay") ||
        !ReportSyncError(analyzer_, Optional(qx38655_terminalSamplEdgeCycles(analyzer_, analyzerPort_, i, 0.0, 0.0)),
                         "qx38655_terminalSamplEdgeCycles") ||
        !ReportSyncError(analyzer_, qx38655_terminalInputState(analyzer_, analyzerPort_, i, "ON"),
                         "qx38655_terminalInputState"))
      return false;
  }
  std::string text;
  if (serial) {
    analyzerSegment = PrbsSegmentName(serialPatternIndex_, Checked(sp::kSerialInverted));
    return MakeSegment(analyzer_, analyzerSegment, serialPatternIndex_, Checked(sp::kSerialInverted), {}) &&
           BuildSyncSequence(analyzer_, analyzerPort_, analyzerSegment, kSerialBlock, text, true) &&
           ReportSyncError(analyzer_, qx38655_sequence(analyzer_, text.c_str()), "qx38655_sequence");
  }
  std::string analyzerFile;
  std::string generatorFile;
  const bool inverted = Checked(sp::kXauiInverted);
  if (xauiPattern >= kFirstJitterPattern) {
    const std::string kind = xauiPattern == kFirstJitterPattern ? "crpat" : "cjpat";
    analyzerFile = sampleFolder + "framegen_XAUI_Analyzer/xaui_" + kind + "_sync_seg.txt";
    generatorFile = sampleFolder + "framegen_XAUI_Generator/xaui_" + kind + "_33_seg.txt";
    if (xauiPattern > kFirstJitterPattern) block = kJitterBlock;
  } else {
    analyzerSegment = generatorSegment = PrbsSegmentName(xauiPattern, inverted);
  }
  if (generator_) {
    if (!MakeSegment(generator_, generatorSegment, xauiPattern, inverted, generatorFile) ||
        !BuildSyncSequence(generator_, generatorPort_, generatorSegment, block, text, false) ||
        !ReportSyncError(generator_, qx38655_sequence(generator_, text.c_str()), "qx38655_sequence") ||
        !ReportSyncError(generator_, qx38655_terminalOutputState(generator_, "DATA", generatorPort_, 1, "ON"),
                "qx38655_terminalOutputState"))
      return false;
  }
  return MakeSegment(analyzer_, analyzerSegment, xauiPattern, inverted, analyzerFile) &&
         BuildSyncSequence(analyzer_, analyzerPort_, analyzerSegment, block, text, true) &&
         ReportSyncError(analyzer_, qx38655_sequence(analyzer_, text.c_str()), "qx38655_sequence");
}

bool CFramegenFindEdge::MakeSegment(std::int32_t session, const std::string& name, int pattern, bool inverted,
                                    const std::string& file) {
  char exists[kSyncTextSize] = "";
  if (!ReportSyncError(session, qx38655_segmentExists_Q(session, name.c_str(), sizeof exists, exists),
              "qx38655_segmentExists_Q"))
    return false;
  if (std::string(exists) != "FALS") return true;
  if (pattern >= kFirstJitterPattern)
    return ReportSyncError(session, qx38655_segmentLoadFromFile(session, file.c_str(), "ON", ""),
                  "qx38655_segmentLoadFromBuffer");
  const std::string text =
      Format("(:vectorVariablesDefinitions: {  :paraPatternVar:  {:name: %s :parameters:    { { _Polynom (\"%s\") }"
             "{ _PRxSType (PURE) } { _Type (PRBS) } { _Logic (%s) }{ _Rotating () } } } })",
             name, kSyncPatterns[pattern].display, inverted ? "INVERTED" : "NORMAL");
  return ReportSyncError(session, qx38655_segmentLoadFromBuffer(session, text.c_str(), "ON", ""),
                "qx38655_segmentLoadFromBuffer");
}

bool CFramegenFindEdge::BuildSyncSequence(std::int32_t session, int port, const std::string& segment,
                                          int blockLength, std::string& text, bool analyzer) {
  std::int32_t count = 0;
  if (!ReportSyncError(session, qx38655_nrOfPorts_Q(session, "DATA", &count), "qx38655_nrOfPorts_Q")) return false;
  std::string list;
  for (int i = 1; i <= count; ++i) {
    if (i == port) {
      list += ",\"" + segment + "\",0,0";
      continue;
    }
    char kind[kSyncTextSize] = "";
    if (!ReportSyncError(session, qx38655_sysPortType_Q(session, "DATA", i, sizeof kind, kind), "qx38655_portType_Q"))
      return false;
    list += std::string(kind) == "OUTPUT_PORT" ? ",PAUSE,0,0" : ",PAUSE0,0,0";
  }
  char sequence[kSequenceSize];
  if (analyzer)
    std::snprintf(sequence, sizeof sequence,
                  "(3.0,\"\",(SEQ,(BLOCK,0,%d,0,\"00\",SYNC%s),\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,%d,0,\"00\",()%s))))",
                  blockLength, list.c_str(), blockLength, list.c_str());
  else
    std::snprintf(sequence, sizeof sequence, "(3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,%d,0,\"00\",()%s)))",
                  blockLength, list.c_str());
  text = sequence;
  return true;
}

bool CFramegenFindEdge::PollSyncState(bool serial, bool& running) {
  running = false;
  char state[kSyncTextSize] = "";
  if (!ReportSyncError(analyzer_, qx38655_systemExpandedState_Q(analyzer_, sizeof state, state),
              "qx38655_systemExpandedState_Q"))
    return false;
  const std::string text = state;
  if (text.starts_with("RUNN")) {
    running = true;
    const std::size_t first = serial ? 4 : 0;
    const int terminals = serial ? 1 : 4;
    for (int i = 1; i <= terminals; ++i) {
      TerminalSyncState& row = rows[first + std::size_t(i - 1)];
      char query[64];
      std::snprintf(query, sizeof query, ":sgen:pdat%d:term%d:inp:sync?", analyzerPort_, i);
      char answer[kSyncTextSize] = "";
      if (!ReportSyncError(analyzer_, qx38655_call_Q(analyzer_, query, sizeof answer, answer), "qx38655_call_Q"))
        return false;
      row.synced = std::string(answer) == "SUCC" || std::string(answer) == "REQ";
      if (row.synced &&
          !ReportSyncError(analyzer_, qx38655_terminalInputActualDelay_Q(analyzer_, analyzerPort_, i, &row.delay),
                           "qx38655_call_Q"))
        return false;
      char name[kSyncTextSize] = "";
      if (!ReportSyncError(analyzer_, qx38655_terminalName_Q(analyzer_, "DATA", analyzerPort_, i, sizeof name, name),
                  "qx38655_call_Q"))
        return false;
      row.name = name;
    }
    return true;
  }
  if (text.starts_with("SYNC")) {
    Status("Synchronizing");
    return true;
  }
  if (text.starts_with("HALT") || text.starts_with("SAB") || text.starts_with("FIN")) {
    StatusBox(Format("Unexpected state <%s> of system <%s>! %s", text, analyzerName_, kCheckSetUp));
    return false;
  }
  return true;
}

bool CFramegenFindEdge::StartAndWait(bool serial) {
  if (!StartSystems()) return false;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(syncLimitMs);
  for (;;) {
    bool running = false;
    if (!PollSyncState(serial, running)) return false;
    if (running) {
      ShowTerminalResults(serial);
      return true;
    }
    if (std::chrono::steady_clock::now() >= limit) {
      StatusBox(Format("The system <%s> did not synchronise in time! %s", analyzerName_, kCheckSetUp));
      return false;
    }
    Status("Syncing!");
    std::this_thread::sleep_for(std::chrono::milliseconds(syncPollMs));
  }
}

bool CFramegenFindEdge::ApplySamplingDelays(bool serial) {
  const std::size_t first = serial ? 4 : 0;
  const int terminals = serial ? 1 : 4;
  for (int i = 1; i <= terminals; ++i) {
    const TerminalSyncState& row = rows[first + std::size_t(i - 1)];
    if (!row.synced) continue;
    if (!ReportSyncError(analyzer_, qx38655_terminalInputSweepDelay(analyzer_, analyzerPort_, i, 0.0),
                         "qx38655_terminalInputSweepDelay") ||
        !ReportSyncError(
            analyzer_,
            qx38655_terminalSamplEdgeCycles(analyzer_, analyzerPort_, i, row.delay < 0 ? 1.0 : 0.0, row.delay),
            "qx38655_terminalSamplEdgeCycles"))
      return false;
  }
  return true;
}
