// networkproperties.cpp - the server's host and port, offered from a discovery on the port
#include "mainwin/networkproperties.h"

#include <cctype>
#include <cstdlib>

#include "basetypes/dstringlist.h"
#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"

namespace {

constexpr unsigned long kDiscoveryMs = 1000;
constexpr unsigned long kHighestPort = 65535;
constexpr int kLocalServerId = 1;

using Net = NetworkProperties;

}  // namespace

bool ParsePortNumber(const Dstring& text, unsigned short& port) {
  if (text.length() == 0 || !std::isdigit(static_cast<unsigned char>(text.c_str()[0]))) return false;
  char* end = nullptr;
  const unsigned long number = std::strtoul(text.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || number > kHighestPort) return false;
  port = static_cast<unsigned short>(number);
  return true;
}

bool IsDottedAddress(const Dstring& text) {
  const char* at = text.c_str();
  for (int part = 0; part < 4; ++part) {
    if (part > 0 && *at++ != '.') return false;
    if (!std::isdigit(static_cast<unsigned char>(*at))) return false;
    char* end = nullptr;
    if (std::strtoul(at, &end, 10) > 255) return false;
    at = end;
  }
  return *at == '\0';
}

NetworkProperties::NetworkProperties(NetworkPropertiesTransferBuffer* buffer)
    : NDWin("Network", "Properties"), mBuffer(buffer) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Net, &Net::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Net, &Net::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Net, &Net::HitPButHelp>, this);
  SetWgtNfyHandler("CBoxServer", NDCBox::kNfyEltSelected, CallMember<Net, &Net::EltSelectedCBoxServer>, this);
  SetWgtNfyHandler("STEdPort", NDSTEd::kNfyValidate, CallMember<Net, &Net::ValidateSTEdPort>, this);
  SetWgtNfyHandler("PButRescanServersOnPort", NDPBut::kNfyHit, CallMember<Net, &Net::HitPButRescanServersOnPort>,
                   this);
  SetWgtNfyHandler("CButResolveNames", NDCBut::kNfyHit, CallMember<Net, &Net::HitCButResolveNames>, this);
  SetWgtNfyHandler("CBoxServer", NDCBox::kNfyNewString, CallMember<Net, &Net::NewStringCBoxServer>, this);
}

NetworkPropertiesTransferBuffer* NetworkProperties::LoadProcess(NetworkPropertiesTransferBuffer* buffer) {
  NetworkProperties dialog(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<NetworkPropertiesTransferBuffer*>(result);
}

void NetworkProperties::NfyInit() {
  NDWin::NfyInit();
  mServer = mBuffer->mServer;
  mPort = mBuffer->mPort;
  if (auto* port = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdPort"))) port->SetText(mPort.c_str());
  if (auto* resolve = dynamic_cast<NDCBut*>(GetNamedWgt("CButResolveNames")))
    resolve->SetState(!IsDottedAddress(mServer) || mServer == panelcore::kLocalServerIP ? 1 : 0);
  UpdateServerDropDown();
  UpdateState();
}

void NetworkProperties::UpdateServerDropDown() {
  auto* servers = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxServer"));
  if (servers == nullptr) return;
  NDMsw::SetWaitCursor(1);
  servers->RemoveAllElts();
  const Dstring wanted = mServer == panelcore::kLocalServerIP ? Dstring("") : mServer;
  unsigned short port = 0;
  if (ParsePortNumber(mPort, port)) {
    const auto* resolve = dynamic_cast<NDCBut*>(GetNamedWgt("CButResolveNames"));
    DstringList hosts;
    riglink::VyrInstrument probe;
    probe.ListServerHostsAtPort(hosts, port, kDiscoveryMs, resolve != nullptr ? resolve->GetState() : 1);
    const std::string localLabel = NDStrR::Load("network", "StrRLocalHost");
    for (unsigned long i = 0; i < hosts.length(); ++i) {
      const Dstring& host = static_cast<const DstringList&>(hosts)[i];
      const bool local = host.length() == 0;
      servers->InsertElt(0, local ? localLabel.c_str() : host.c_str(), local ? kLocalServerId : 0);
      if (host == wanted) servers->SelectElt(0, 0);
    }
  }
  if (servers->GetCurElt() == ND_NOT_FOUND) mServer = "";
  UpdateState();
  NDMsw::SetWaitCursor(0);
}

void NetworkProperties::UpdateState() {
  if (NDWgt* ok = GetNamedWgt("PButOK")) {
    if (mServer.length() != 0 && mPort.length() != 0)
      ok->Enable();
    else
      ok->Disable();
  }
}

void NetworkProperties::EltSelectedCBoxServer() {
  const auto* servers = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxServer"));
  const int current = servers != nullptr ? servers->GetCurElt() : ND_NOT_FOUND;
  if (current == ND_NOT_FOUND) return;
  const bool local = servers->GetEltId(current) == kLocalServerId;
  mServer = local ? Dstring(panelcore::kLocalServerIP) : Dstring(servers->GetEltLabel(current));
  UpdateState();
}

void NetworkProperties::NewStringCBoxServer() {
  auto* servers = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxServer"));
  if (servers == nullptr) return;
  const std::string typed = servers->GetProposedText();
  servers->InsertElt(0, typed.c_str(), 0);
  servers->SelectElt(0, 1);
}

void NetworkProperties::TakePort() {
  const auto* port = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdPort"));
  if (port == nullptr || mPort == port->GetText()) return;
  mPort = port->GetText();
  UpdateServerDropDown();
  UpdateState();
}

void NetworkProperties::ValidateSTEdPort() { TakePort(); }
void NetworkProperties::ProposeLoseFocusSTEdPort() { TakePort(); }

void NetworkProperties::HitPButRescanServersOnPort() {
  UpdateServerDropDown();
  UpdateState();
}

void NetworkProperties::HitCButResolveNames() { UpdateServerDropDown(); }

void NetworkProperties::HitPButOK() {
  NDWgt* ok = GetNamedWgt("PButOK");
  if (ok != nullptr) ok->SetFocus();
  // The focus change confirms a pending port edit first.
  if (auto* port = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdPort"))) port->ProposeLoseFocus();
  if (ok == nullptr || ok->IsEnabled() == 0) return;
  mBuffer->mServer = mServer;
  mBuffer->mPort = mPort;
  EndModal(mBuffer);
}

void NetworkProperties::HitPButCancel() { EndModal(nullptr); }
void NetworkProperties::HitPButHelp() { NDHelp::HelpOnWindow(this); }
