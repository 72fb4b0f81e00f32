// segmentserver.h - segment tests on the real firmware server: the pool set up, segments made
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "../guiserver.h"
#include "panelcore/vyrds.h"

class ConditionList;
class VyrSegmentDs;

// A segment view that records the kinds of change it is told of.
class KindView : public VyrDsView {
public:
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  std::vector<int> kinds;
};

// The messages of a condition list, one a line, for failure output.
std::string Messages(const ConditionList& conditions);

class SegmentServerTest : public GuiServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Makes "LocalSegments/<name>" with the coding, width and length (states as the server
  // inserts them), saved to its file and its editor closed again; unless saved is false: then
  // its editor stays open, and the segment has no file.
  static Dstring MakeSegment(const char* name, const char* coding, long width, long length, bool saved = true);
  // Makes the segment (saved) and opens it in a pooled data source; null (a failure added) when
  // that fails.
  // Loads an error-marking ("0K1R") segment as vector text (the server's editor takes no such
  // coding), all '0' but for the states at (vector, trace); returns its name.
  static Dstring MakeMarks(const char* name, long width, long length,
                           const std::vector<std::tuple<long, long, char>>& marks);
  // Makes a saved generated segment (a full name) of the type, subtype and density.
  static Dstring MakeGenerated(const char* name, int type, unsigned long subType = 1, unsigned long density = 3);
  static VyrSegmentDs* OpenNew(const char* name, const char* coding, long width, long length);
  // The other client's editor number of the segment; a failure is added with the server's error.
  static Dstring OtherOpen(riglink::VyrInstrument& other, const Dstring& handle, const Dstring& name);
  // Another client's view of the pattern (the server lets one handle at a time open a segment): its hexadecimal rows of traces 0.. and vectors first..last.
  std::string OtherPattern(const Dstring& name, long width, long first, long last);
  // Another client opens and closes an editor on the segment (the server then reports
  // ":EDIT:SEGM:CLOS" in its dirty-flag list).
  void OtherOpensAndCloses(const Dstring& name);
};
