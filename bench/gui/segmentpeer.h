// segmentpeer.h - a scripted firmware server with one open memory segment of coding "01", for
// the segment benchmarks over loopback
#pragma once

#include <string>

#include "testsupport/scriptedpeer.h"

// The GUI's instrument connection goes to the peer while it lives. Every segment is of the given
// shape; a pattern read answers a block of the window's size; every other command succeeds
// empty. Counts the pattern reads and the client blocks.
class SegmentPeer {
public:
  SegmentPeer(long width, long length);
  ~SegmentPeer();
  SegmentPeer(const SegmentPeer&) = delete;
  SegmentPeer& operator=(const SegmentPeer&) = delete;
  long mReads = 0;
  long mBlocks = 0;

private:
  ScriptedPeer::Reply Reply(const std::string& frame);
  long mWidth;
  long mLength;
  ScriptedPeer mPeer;
};
