// jitterports.cpp - the demonstration system's ports for spectral-jitter measurements
#include "testsupport/jitterports.h"

#include <utility>

JitterPorts::JitterPorts(Ask ask) : ask_(std::move(ask)) {
  ask_(":SGEN:PDAT:APP \"INPUT_PORT\",1,\"SJTX\"");
  transmitter_ = ask_(":SGEN:PDAT:NUMB?");
  ask_(":SGEN:CONN:PDAT" + transmitter_ + ":TERM1 (@0102001)");
  ask_(":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"SJRX\"");
  receiver_ = ask_(":SGEN:PDAT:NUMB?");
  ask_(":SGEN:CONN:PDAT" + receiver_ + ":TERM1 (@0103001)");
  ask_(":SGEN:PDAT" + receiver_ + ":TERM1:INP:DEL:SWE:AVA TRUE");
}

JitterPorts::~JitterPorts() {
  ask_(":SGEN:PDAT" + receiver_ + ":TERM1:INP:DEL:SWE:AVA FALSE");
  for (const std::string& port : {receiver_, transmitter_}) {
    ask_(":SGEN:CONN:PDAT" + port + ":TERM1:REM");
    ask_(":SGEN:PDAT" + port + ":DEL");
  }
}
