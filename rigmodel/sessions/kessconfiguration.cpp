// kessconfiguration.cpp - the configuration handler's multiplexer and demultiplexer signals
#include "rigmodel/kessconfiguration.h"

Dstring KessConfiguration::GetMuxSignal() const { return muxSignal_; }

Dstring KessConfiguration::GetDemuxSignal() const { return demuxSignal_; }
