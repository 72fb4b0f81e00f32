// portsetting.h - sets the firmware server port setting for one test
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"

// The port setting a client object reads when it is made; restored at the end of the scope.
class ScopedPortSetting {
public:
  explicit ScopedPortSetting(const char* value) : saved_(VYREnvironment::GetEnv(VYRKESSPORT)) {
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring(value));
  }
  ~ScopedPortSetting() { VYREnvironment::SetEnv(VYRKESSPORT, saved_); }
  ScopedPortSetting(const ScopedPortSetting&) = delete;
  ScopedPortSetting& operator=(const ScopedPortSetting&) = delete;

private:
  Dstring saved_;
};
