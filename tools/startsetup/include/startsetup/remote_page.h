// remote_page.h - the remote-access page: network instrument, GPIB emulation, telnet and socket
#pragma once

#include "mfclite/cpropertysheet.h"

#include <string>

namespace startsetup {

// Every change of a field is checked against its limits and written to the registry at once.
class CWexlLanProp : public mfclite::CPropertyPage {
public:
  enum : int {
    kNetworkEnable = 11054,
    kNetworkName = 11062,
    kNetworkUnit = 11063,
    kNetworkNameLabel = 11071,
    kNetworkUnitLabel = 11072,
    kGpibEnable = 11065,
    kGpibName = 11066,
    kGpibUnit = 11069,
    kGpibAddress = 11070,
    kGpibNameLabel = 11073,
    kGpibUnitLabel = 11074,
    kGpibAddressLabel = 11075,
    kTelnetEnable = 11055,
    kTelnetPort = 11057,
    kTelnetPortLabel = 11059,
    kSocketEnable = 11056,
    kSocketPort = 11058,
    kSocketPortLabel = 11060,
    kInfo = 11077,
  };

  CWexlLanProp();

  void DoDataExchange(mfclite::CDataExchange& dx) override;
  bool OnInitDialog() override;
  // Takes the fields, enables what the switches allow and writes the values; nothing is
  // written when a field fails its limits. Only once the page has been opened.
  void UpdateAndStore();
  bool Opened() const { return opened_; }

  int m_networkInstrument = 0;
  std::string m_networkName;
  int m_networkUnit = 0;
  int m_gpibEmulation = 0;
  std::string m_gpibName;
  int m_gpibUnit = 0;
  int m_gpibAddress = 0;
  int m_telnetServer = 0;
  int m_telnetPort = 0;
  int m_socketServer = 0;
  int m_socketPort = 0;

private:
  void ShowValues();

  bool opened_ = false;
};

}  // namespace startsetup
