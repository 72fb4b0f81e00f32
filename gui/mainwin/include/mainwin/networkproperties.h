// networkproperties.h - the dialog that picks the firmware server: host and port, with the
// servers that answer a discovery on the port
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

// What the caller hands in and gets back after OK ("127.0.0.1" is the local server).
class NetworkPropertiesTransferBuffer {
public:
  Dstring mServer;
  Dstring mPort;
};

// Kit resource "Network"."Properties".
class NetworkProperties : public NDWin {
public:
  explicit NetworkProperties(NetworkPropertiesTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static NetworkPropertiesTransferBuffer* LoadProcess(NetworkPropertiesTransferBuffer* buffer);
  void UpdateServerDropDown();
  void UpdateState();

  virtual void HitPButOK();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  virtual void EltSelectedCBoxServer();
  virtual void ValidateSTEdPort();
  virtual void HitPButRescanServersOnPort();
  virtual void HitCButResolveNames();
  virtual void ProposeLoseFocusSTEdPort();
  virtual void NewStringCBoxServer();
  void NfyInit() override;

  const Dstring& GetServer() const { return mServer; }
  const Dstring& GetPort() const { return mPort; }

private:
  void TakePort();
  NetworkPropertiesTransferBuffer* mBuffer;
  Dstring mServer;
  Dstring mPort;
};

// Four decimal numbers below 256 separated by dots.
bool IsDottedAddress(const Dstring& text);
// The port as a number; false when it is no decimal number of at most 65535.
bool ParsePortNumber(const Dstring& text, unsigned short& port);
