// startup_page.h - the Startup Settings page: programs started with the user software, auto start
#pragma once

#include "mfclite/cpropertysheet.h"

#include <functional>
#include <string>

class IoConfig;

namespace startsetup {

// Check boxes of the four start-up switches, the number of user interfaces with its spin
// control, the three presets and the auto-start choice.
class CStartupPage : public mfclite::CPropertyPage {
public:
  enum : int {
    kCheckVersions = 1023,
    kFirmwareServer = 1024,
    kUserInterfaces = 1025,
    kGpibGateway = 1026,
    kLocal = 1027,
    kControlled = 1028,
    kRemote = 1029,
    kNumber = 1037,
    kSpin = 1038,
    kYes = 1021,
    kNo = 1022,
  };
  static constexpr int kMostUserInterfaces = 10;

  // `modified` marks the page changed (the sheet's Apply becomes available).
  explicit CStartupPage(std::function<void()> modified);

  void DoDataExchange(mfclite::CDataExchange& dx) override;
  bool OnInitDialog() override;
  // The controls show the switches, the number and the auto start of the configuration.
  void FillFrom(const IoConfig& config);
  // The number of user interfaces as typed, when it lies from 1 to 10.
  bool NumberValid() const;
  // Stores the switches, the number and the auto-start program through the configuration.
  void Store(IoConfig& config);

  int m_autoStart = 1;  // 0 Yes, 1 No
  int m_checkVersions = 0;
  int m_firmwareServer = 0;
  int m_userInterfaces = 0;
  int m_gpibGateway = 0;
  std::string m_numUserInterfaces = "1";

private:
  void Preset(int checkVersions, int firmwareServer, int userInterfaces, int gpibGateway);
  std::function<void()> modified_;
};

}  // namespace startsetup
