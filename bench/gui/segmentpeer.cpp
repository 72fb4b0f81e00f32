// segmentpeer.cpp - the scripted server of the segment benchmarks
#include "segmentpeer.h"

#include <cstdio>

#include "panelcore/frontdeskinst.h"
#include "riglink/vyrinstrument.h"

// Points the GUI's global instrument connection at a peer whose frames are answered by Reply, and
// takes the connection down again on destruction. The peer is the last member declared, so the
// shape and counters that Reply uses are initialized before it. The destructor body clears the
// handle and deletes the instrument while the peer still exists. Because the connection is global,
// only one such object should live at a time.
SegmentPeer::SegmentPeer(long width, long length)
    : mWidth(width), mLength(length), mPeer([this](const std::string& frame) { return Reply(frame); }) {
  auto* instrument = new riglink::VyrInstrument;
  instrument->ConnectToServer(mPeer.Address().c_str());
  FrontdeskInst::mInstrument = instrument;
  FrontdeskInst::SetAppHandle("_GUI");
}

SegmentPeer::~SegmentPeer() {
  FrontdeskInst::SetAppHandle("");
  delete FrontdeskInst::mInstrument;
  FrontdeskInst::mInstrument = nullptr;
}

ScriptedPeer::Reply SegmentPeer::Reply(const std::string& frame) {
  std::string text;
  if (frame.find("OPEN?") != std::string::npos) text = "1";
  if (frame.find("TYPE?") != std::string::npos) text = "MEM";
  if (frame.find("RPAT?") != std::string::npos) text = "\"LocalSegments/B\"";
  if (frame.find("COD?") != std::string::npos) text = "\"01\"";
  if (frame.find("LENG?") != std::string::npos) text = std::to_string(mLength);
  if (frame.find("WIDT?") != std::string::npos) text = std::to_string(mWidth);
  if (frame.find(":SYST:CLI:BLOC") != std::string::npos) ++mBlocks;
  long first = 0, last = 0;
  const std::size_t query = frame.find("DATA? ");
  // The skipped middle field isn't counted by sscanf, so 2 means both vector bounds were read.
  if (query != std::string::npos && std::sscanf(frame.c_str() + query, "DATA? 0,%ld,%*[^,],%ld", &first, &last) == 2) {
    ++mReads;
    // Each trace takes one bit a vector, rounded up to whole bytes: 16 traces over vectors 0 to
    // 1023 need 16 * 128 = 2048 bytes, sent after the block header "#42048".
    const std::string count = std::to_string(mWidth * ((last - first + 1 + 7) / 8));
    text = "#" + std::to_string(count.size()) + count + std::string(std::stoul(count), 'U');
  }
  return ScriptedPeer::Reply{"  0\t" + text + "\r"};
}
