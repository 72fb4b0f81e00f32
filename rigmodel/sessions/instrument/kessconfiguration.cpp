// kessconfiguration.cpp - the configuration handler's use-case signals and front-end lists
#include "rigmodel/kessconfiguration.h"

Dstring KessConfiguration::GetMuxSignal() const { return muxSignal_; }

Dstring KessConfiguration::GetDemuxSignal() const { return demuxSignal_; }

void KessConfiguration::AppendR2338Connector(const Dstring& pin, int group, int module) {
  r2338_.push_back({pin, group, module});
}

void KessConfiguration::AppendR2336Connector(const Dstring& pin) { r2336_.push_back(pin); }

unsigned KessConfiguration::GetR2338Count() const { return static_cast<unsigned>(r2338_.size()); }

Dstring KessConfiguration::GetR2338Pin(unsigned index) const {
  return index < r2338_.size() ? r2338_[index].pin : Dstring();
}

int KessConfiguration::GetR2338Group(unsigned index) const {
  return index < r2338_.size() ? r2338_[index].group : -1;
}

int KessConfiguration::GetR2338Module(unsigned index) const {
  return index < r2338_.size() ? r2338_[index].module : -1;
}

unsigned KessConfiguration::GetR2336Count() const { return static_cast<unsigned>(r2336_.size()); }

Dstring KessConfiguration::GetR2336Pin(unsigned index) const {
  return index < r2336_.size() ? r2336_[index] : Dstring();
}
