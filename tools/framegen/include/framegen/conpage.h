// conpage.h - the frame generator's Connection page: server, system, data ports and the logs
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mfclite/cpropertysheet.h"

class CFramegenApp;

namespace conpage {
constexpr int kPortNumber = 1000;
constexpr int kServerName = 1001;
constexpr int kConnect = 1002;
constexpr int kSystem = 1003;
constexpr int kXauiPort = 1004;
constexpr int kTenGPort = 1005;
constexpr int kGenerationLog = 1006;
constexpr int kGenerationPath = 1007;
constexpr int kGenerationBrowse = 1008;
constexpr int kPostLog = 1009;
constexpr int kPostPath = 1010;
constexpr int kPostBrowse = 1011;
// The caption of the page's own messages.
constexpr char kCaption[] = "Velmora 38655";
}  // namespace conpage

class CFramegenConPage : public mfclite::CPropertyPage {
public:
  explicit CFramegenConPage(CFramegenApp& app);

  bool OnInitDialog() override;
  bool OnKillActive() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  void OnConnect();
  void OnSystemChange();
  void OnBrowseLog(bool generation);
  // A file dropped on the page (one that exists) becomes the generation log's path.
  void OnLogFileDrop(const std::string& path);

  // The number of data ports (numbers null), or with the lists the output ports of four or one
  // terminal, with their numbers and terminal counts. The first failing call's status.
  std::int32_t CountOutputPorts(std::int32_t& count, std::vector<int>* numbers, std::vector<int>* terminals);
  // Shows the first count entries of the port table in the two port combos.
  void FillPortCombos(int count);

  std::string port = "2203";
  std::string serverName;
  std::string generationPath;
  std::string postPath;
  std::string systemName;
  int generationLogOn = 0;
  int postLogOn = 0;
  // For every entry of the XAUI (10G) combo its index into the port table.
  std::vector<int> xauiPositions;
  std::vector<int> tenGPositions;

private:
  void OnLogCheck(bool generation);
  void EnableLog(bool generation, bool enable);
  // Opens the log named by its path when its box is checked; otherwise or on failure the box is
  // unchecked with a message.
  void OpenLogOnLeave(bool generation);
  int Message(const std::string& text, unsigned icon);

  CFramegenApp& app_;
};
