// settingmrulabel.cpp - the main window's menu text of a recent start-up
#include <string>

#include "mainwin/settingmru.h"
#include "oikit/ndresources.h"
#include "panelcore/startupchoice.h"

namespace {

const char kDefaultPort[] = "2203";

// Empty for the local server on the default port; else "<server>:<port>, " or "<server>, ".
Dstring ServerPart(const Dstring& server, const Dstring& port) {
  const bool local = server.length() == 0 || server == "127.0.0.1";
  Dstring part;
  if (local) {
    if (port != kDefaultPort) part.sprintf("%s:%s, ", NDStrR::Load("network", "StrRLocalHost").c_str(), port.c_str());
  } else if (port != kDefaultPort) {
    part.sprintf("%s:%s, ", server.c_str(), port.c_str());
  } else {
    part.sprintf("%s, ", server.c_str());
  }
  return part;
}

}  // namespace

Dstring SettingMRUItem::GetMenuLabel() const {
  const Dstring server = ServerPart(mServer, mPort);
  Dstring label;
  if (mSettingOption == panelcore::kSettingOpen) {
    const char* system = mSystem.c_str();
    const char* setting = mSetting.c_str();
    if (mCableDelay == "YDEL") label.sprintf("%s[%s], \"%s\" with cable delays", server.c_str(), system, setting);
    if (mCableDelay == "NDEL") label.sprintf("%s[%s], \"%s\" without cable delays", server.c_str(), system, setting);
    if (mCableDelay == "ODEL") label.sprintf("%s[%s], \"%s\" only cable delays", server.c_str(), system, setting);
  } else if (mSettingOption == panelcore::kSettingNew) {
    label.sprintf("%s[%s], new setting", server.c_str(), mSystem.c_str());
  } else if (mSettingOption == panelcore::kSettingUse) {
    label.sprintf("%s[%s]", server.c_str(), mSystem.c_str());
  }
  return label;
}
