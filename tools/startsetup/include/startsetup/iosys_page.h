// iosys_page.h - the I/O Interfaces and Systems page: interface selection and Build Systems
#pragma once

#include "startsetup/system_builder.h"

#include "mfclite/cdialog.h"
#include "mfclite/cpropertysheet.h"

#include <string>
#include <vector>

class IoConfig;

namespace startsetup {

class ConfigLog;

// The selection of the interfaces to use among those the transport lists ("VISA Interfaces
// available for use"): VXI interfaces first, then GPIB-VXI, in ascending number.
class CNewConfDlg : public mfclite::CDialog {
public:
  enum : int { kList = 1017 };
  CNewConfDlg(IoConfig& config, mfclite::CWnd* parent);
  bool OnInitDialog() override;
  void OnOK() override;
  // The interface code of every row: n for VXIn, 256 + n for GPIB-VXIn.
  const std::vector<int>& Codes() const { return codes_; }

private:
  IoConfig& config_;
  std::vector<int> codes_;
};

// Select Interfaces stores the chosen interfaces; Build Systems writes the description files.
class CIoSysPage : public mfclite::CPropertyPage {
public:
  enum : int { kSelect = 1030, kBuild = 1031, kCurrent = 1032 };
  CIoSysPage(IoConfig& config, ConfigLog& log);

  void DoDataExchange(mfclite::CDataExchange& dx) override;
  void SelectInterfaces();
  // The build run; the status is kept for the summary.
  void BuildSystems();
  void BuildSystemsWithSummary();
  // "1 Interface", "%d Interfaces" from the stored number; "NO Interface" when asked for none.
  void ShowConfiguredCount(bool noneText);
  int BuildStatus() const { return status_; }
  CSystemBuilder& Builder() { return builder_; }

  std::string m_current;

private:
  IoConfig& config_;
  ConfigLog& log_;
  CSystemBuilder builder_;
  int status_ = 0;
};

}  // namespace startsetup
