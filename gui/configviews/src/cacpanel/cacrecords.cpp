// cacrecords.cpp - channels, diagram icons and connectability of the channel combination records
#include "configviews/cacrecords.h"

void CacRecords::Clear() {
  for (CacRecord& record : mRecords) record = CacRecord();
  mCount = 0;
  mChannels = 0;
}

void CacRecords::SetChannelAndType() {
  unsigned long channel = 0;
  bool pairOpen = false;
  for (unsigned long i = 0; i < mCount; ++i) {
    CacRecord& record = mRecords[i];
    record.channel = channel;
    const bool differential = record.frontendConns == FEConnsD1 || record.frontendConns == FEConnsD2;
    if (!differential) {
      record.connType = ConnTypeMain;
      pairOpen = false;
      ++channel;
    } else if (!pairOpen) {
      record.connType = record.IsS2313A() ? ConnTypeMain : ConnTypePartner;
      pairOpen = true;
    } else {
      record.connType = record.IsS2313A() ? ConnTypePartner : ConnTypeMain;
      pairOpen = false;
      ++channel;
    }
  }
  mChannels = channel;
}

unsigned long CacRecords::GetChannConn(unsigned long channel) const {
  unsigned long last = 0;
  for (unsigned long i = 0; i < mCount; ++i)
    if (mRecords[i].channel == channel) last = i;
  return last;
}

namespace {

void DrawChannelConfiguration(const CacRecords& records, CacCells* cells) {
  bool frontendsMet = false;
  for (unsigned long r = records.GetNumConns(); r-- > 0;) {
    const CacRecord& record = records[r];
    if (record.HasFrontend()) {
      cells[r].main = "mIconLine";
      cells[r].side = record.connType == ConnTypePartner && record.cacValue == "FALS" ? "mIconDotLine" : "mIconLine";
      frontendsMet = true;
    } else if (frontendsMet) {
      cells[r] = {"mIconNone", "mIconNone"};
    }
  }
}

void DrawOutputCombination(const CacRecords& records, CacCells* cells) {
  bool xorOpen = false;
  int xorExpected = 0;
  bool adderOpen = false;
  bool frontendsMet = false;
  for (long r = long(records.GetNumConns()) - 1; r >= 0; --r) {
    const CacRecord& record = records[static_cast<unsigned long>(r)];
    CacCells& cell = cells[r];
    const bool frontend = record.HasFrontend();
    if (frontend) {
      cell = {"mIconLine", "mIconLine"};
      frontendsMet = true;
    } else if (frontendsMet) {
      cell = {"mIconNone", "mIconNone"};
    }
    const bool main = record.connType != ConnTypePartner;
    if (record.cacValue == "OFF" && main) {
      if (xorOpen && xorExpected > 0) {
        cell = frontend ? CacCells{"mIconXorMid", "mIconDotLine"} : CacCells{"mIconXorMid2", "mIconNone"};
        --xorExpected;
      } else if (xorOpen) {
        cell = frontend ? CacCells{"mIconLineDrop", "mIconDotLine"} : CacCells{"mIconDrop", "mIconNone"};
        xorOpen = false;
      } else if (adderOpen) {
        cell = frontend ? CacCells{"mIconLine", "mIconLineDrop"} : CacCells{"mIconLine", "mIconDrop"};
        adderOpen = false;
      } else {
        cell.main = frontend ? "mIconLine" : "mIconNone";
      }
    } else if (record.cacValue == "D2" && main) {
      if (!frontend) {
        cell.main = "mIconNone";
      } else {
        cell.main = "mIconXorBot";
        xorOpen = true;
        xorExpected = 0;
      }
    } else if (record.cacValue == "A2" && main) {
      cell = {"mIconLine", "mIconAdder"};
      adderOpen = true;
    } else if (record.cacValue == "D4" && main) {
      cell.main = "mIconXorBot";
      xorOpen = true;
      xorExpected = 2;
    }
    if (r > 0 && records[static_cast<unsigned long>(r - 1)].connType == ConnTypePartner) {
      cells[r - 1] = {xorOpen ? "mIconLineX" : "mIconLine", "mIconLine"};
      --r;
    }
  }
}

}  // namespace

void CacRecords::Draw(CHANCONFMODE configuration, CacCells* cells) const {
  if (configuration == ChanConfChannel)
    DrawChannelConfiguration(*this, cells);
  else
    DrawOutputCombination(*this, cells);
}

unsigned CacRecords::IsConnectable(unsigned long index) const {
  if (index >= mCount) return 0;
  const CacRecord& record = mRecords[index];
  if (record.connType == ConnTypePartner) return record.IsS2313A() ? 0 : 1;
  if (!record.HasFrontend() || record.IsS2313A()) return 0;
  const unsigned long step =
      record.IsGenerator() && (record.frontendConns == FEConnsD1 || record.frontendConns == FEConnsD2) ? 2 : 1;
  const Dstring& last = mRecords[mCount - 1].cacValue;
  if ((record.channel == 0 || record.channel == 1) && last == "D4") return 0;
  if (record.channel == 2 && !(last == "OFF")) return 0;
  if (record.channel != 0) return 1;
  return index + step >= mCount || mRecords[index + step].cacValue == "OFF" ? 1 : 0;
}

bool CacRecords::CanEdit() const {
  const unsigned long a = GetChannConn(1);
  const unsigned long b = GetChannConn(3);
  const unsigned long z = GetChannConn(0);
  const CacRecord& lastOfA = mRecords[GetChannConn(a)];
  const CacRecord& lastOfB = mRecords[GetChannConn(b)];
  const bool first = (mRecords[a].IsGenerator() || lastOfB.IsGenerator()) &&
                     ((lastOfA.HasFrontend() && mChannels >= 2) || (lastOfB.HasFrontend() && mChannels >= 4));
  const bool second = mRecords[GetChannConn(z)].IsS2313A();
  return first || second;
}
