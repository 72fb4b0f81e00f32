// cacrecords.h - the connector records of one module's channel combination diagram: channels,
// differential partners, the icons of the diagram cells and which connectors may be connected
#pragma once

#include "basetypes/dstring.h"

enum FETYPE : int { FETypeOther = 0, FETypeAnalyzer = 1, FETypeGenerator = 2 };
enum FECONNS : int { FEConnsOther = 0, FEConnsS1 = 1, FEConnsD1 = 2, FEConnsD2 = 3 };
enum CONNTYPE : int { ConnTypeMain = 0, ConnTypePartner = 1 };
enum CHANCONFMODE : int { ChanConfOutputCombination = 0, ChanConfChannel = 1 };
enum CACMODE : int { CacModeEditable = 0, CacModeEditor = 1, CacModeDisplay = 2 };

struct CacRecord {
  Dstring frontend = "\"\"";  // quoted; two quotes alone mean no front end
  FETYPE frontendType = FETypeOther;
  FECONNS frontendConns = FEConnsOther;
  Dstring cacValue = "OFF";
  unsigned long channel = 0;
  CONNTYPE connType = ConnTypeMain;
  Dstring connName;

  bool HasFrontend() const { return !(frontend == "\"\""); }
  bool IsS2313A() const { return frontend == "\"FE_S2313A\""; }
  bool IsGenerator() const { return frontendType == FETypeGenerator; }
};

// The icons of one diagram row: main and side column, by their resource field names ("mIconLine");
// null leaves the cell as it is.
struct CacCells {
  const char* main = nullptr;
  const char* side = nullptr;
};

class CacRecords {
public:
  static constexpr unsigned long kMaxRecords = 8;

  CacRecord& operator[](unsigned long index) { return mRecords[index]; }
  const CacRecord& operator[](unsigned long index) const { return mRecords[index]; }
  unsigned long GetNumConns() const { return mCount; }
  void SetNumConns(unsigned long count) { mCount = count < kMaxRecords ? count : kMaxRecords; }
  unsigned long GetNumChannels() const { return mChannels; }
  void SetNumChannels(unsigned long channels) { mChannels = channels; }

  // Every record back to no front end, value "OFF", channel 0, no name.
  void Clear();
  // Numbers the channels (pairs share one) and marks the partner of each differential pair.
  void SetChannelAndType();
  // The highest record index on the channel; 0 when none.
  unsigned long GetChannConn(unsigned long channel) const;
  // The icons of each counted record (cells[0 .. count-1]) for the configuration.
  void Draw(CHANCONFMODE configuration, CacCells* cells) const;
  unsigned IsConnectable(unsigned long index) const;
  // Whether the combination editor may be opened (mode and system state aside).
  bool CanEdit() const;

private:
  CacRecord mRecords[kMaxRecords];
  unsigned long mCount = 0;
  unsigned long mChannels = 0;
};
