// toolwindows.cpp - the library's tool windows, registered with the window registry in a fixed
// order once the libraries that hold them have given their procedures
#include <cstring>
#include <iterator>

#include "panelcore/entrypoints.h"
#include "panelcore/ndtools.h"

namespace {

struct ToolWindowRow {
  const char* name;
  WinInfo::LoadProc load;
  WinInfo::InstanceLister lister;
};

ToolWindowRow rows[] = {
    {"paramedit.ParamEd", nullptr, nullptr},     {"bconnect.ConnectWin", nullptr, nullptr},
    {"dataedit.SegmentEditWin", nullptr, nullptr}, {"errstate.ErrStateWin", nullptr, nullptr},
    {"seqedit.SeqEdWin", nullptr, nullptr},      {"deskew.DeskewWin", nullptr, nullptr},
    {"ber.BerWin", nullptr, nullptr},            {"measconf.MeasMode", nullptr, nullptr},
    {"dtecmd.CmdWin", nullptr, nullptr},         {"error.ErrorWin", nullptr, nullptr},
    {"wavewin.WaveWin", nullptr, nullptr},       {"LoopGridEdit.Win", nullptr, nullptr},
    {"smseqedit.Win", nullptr, nullptr},
};

// The order in which they are unregistered.
const char* const kUnregisterOrder[] = {
    "paramedit.ParamEd", "bconnect.ConnectWin", "seqedit.SeqEdWin", "deskew.DeskewWin",   "ber.BerWin",
    "dataedit.SegmentEditWin", "errstate.ErrStateWin", "measconf.MeasMode", "dtecmd.CmdWin", "error.ErrorWin",
    "wavewin.WaveWin", "LoopGridEdit.Win", "smseqedit.Win"};

}  // namespace

namespace panelcore {

bool SetToolWindow(const char* name, WinInfo::LoadProc load, WinInfo::InstanceLister lister) {
  for (ToolWindowRow& row : rows)
    if (std::strcmp(row.name, name) == 0) {
      row.load = load;
      row.lister = lister;
      return true;
    }
  return false;
}

const char* const* ToolWindowNames(std::size_t& count) {
  static const char* names[std::size(rows)];
  for (std::size_t i = 0; i < std::size(rows); ++i) names[i] = rows[i].name;
  count = std::size(rows);
  return names;
}

void RegisterWindows() {
  for (const ToolWindowRow& row : rows) {
    if (row.load == nullptr) continue;
    WinInfo info;
    info.SetInfo(row.name, row.load, row.lister);
    NDTools::RegisterWin(info);
  }
}

void UnregisterWindows() {
  for (const char* name : kUnregisterOrder) NDTools::UnregisterWinByName(name);
}

}  // namespace panelcore
