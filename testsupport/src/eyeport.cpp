// eyeport.cpp - the demonstration analyzer's input 0103001 as the input of a data port "EYERX"
#include "testsupport/eyeport.h"

#include <utility>

EyeReceiverPort::EyeReceiverPort(Ask ask) : ask_(std::move(ask)) {
  product_ = ask_(":DIAG:PROP:STR? \"PRODNO\",\"0103001\"");
  type_ = ask_(":DIAG:PROP:UNS? \"CONNTYPE\",\"0103001\"");
  ask_(":DIAG:PROP:STR \"PRODNO\",\"0103001\",\"R2319A\"");
  ask_(":DIAG:PROP:UNS \"CONNTYPE\",\"0103001\",1");
  ask_(":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"EYERX\"");
  port_ = ask_(":SGEN:PDAT:NUMB?");
  ask_(":SGEN:CONN:PDAT" + port_ + ":TERM1 (@0103001)");
  ask_(":SGEN:PDAT" + port_ + ":TERM1:INP:MODE SNOR");
}

EyeReceiverPort::~EyeReceiverPort() {
  ask_(":SGEN:PDAT" + port_ + ":TERM1:INP:MODE DIFF");
  ask_(":SGEN:CONN:PDAT" + port_ + ":TERM1:REM");
  ask_(":SGEN:PDAT" + port_ + ":DEL");
  ask_(":DIAG:PROP:STR \"PRODNO\",\"0103001\"," + product_);
  ask_(":DIAG:PROP:UNS \"CONNTYPE\",\"0103001\"," + type_);
}
