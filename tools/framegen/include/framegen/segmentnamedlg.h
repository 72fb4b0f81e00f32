// segmentnamedlg.h - the name of a new generator segment: a directory and a name, with the
// directory's segments listed to choose from
#pragma once
#include <cstdint>
#include <string>

#include "mfclite/cdialog.h"

class CFramegenApp;

namespace segmentname {
constexpr int kDirectory = 1100;
constexpr int kNames = 1101;
constexpr int kName = 1102;
}  // namespace segmentname

class CSegmentNameDlg : public mfclite::CDialog {
public:
  CSegmentNameDlg(std::int32_t session, const std::string& title, mfclite::CWnd* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  int directoryIndex = 0;
  std::string directory;
  std::string name;

private:
  // Lists the segments of the chosen directory and clears the name.
  void OnDirectoryChange();
  void OnNameChosen();

  std::int32_t session_;
  std::string title_;
};

// Asks for the name of the segment ("XAUI" or "10G" in kind names its trace) and makes it anew
// in the selected system; the handle, or 0 when there is no system, the dialog was cancelled or
// the segment could not be made (reported). kind becomes the segment's full name (empty on failure).
std::int32_t AskSegmentAndCreate(CFramegenApp& app, std::string& kind, winlite::HWND owner = nullptr);
