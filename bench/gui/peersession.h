// peersession.h - the GUI's instrument connection to a scripted peer for the benchmarks that
// run the GUI's code over one
#pragma once

#include "panelcore/frontdeskinst.h"
#include "riglink/vyrinstrument.h"
#include "testsupport/scriptedpeer.h"

// While it lives the GUI talks to the peer with the handle "_GUI".
//   ScriptedPeer peer(reply);
//   PeerSession session(peer);
class PeerSession {
public:
  explicit PeerSession(const ScriptedPeer& peer) {
    auto* instrument = new riglink::VyrInstrument;
    instrument->ConnectToServer(peer.Address().c_str());
    FrontdeskInst::mInstrument = instrument;
    FrontdeskInst::SetAppHandle("_GUI");
  }
  ~PeerSession() {
    FrontdeskInst::SetAppHandle("");
    delete FrontdeskInst::mInstrument;
    FrontdeskInst::mInstrument = nullptr;
  }
  PeerSession(const PeerSession&) = delete;
  PeerSession& operator=(const PeerSession&) = delete;
};
