// aboutdlg.h - the start utility's about box: product, version, description and legal notice
#pragma once
#include "mfclite/cdialog.h"

namespace aboutbox {
constexpr int kProduct = 1025;
constexpr int kDescription = 1026;
constexpr int kLegal = 1027;
// The system menu's command that shows the box.
constexpr unsigned kAboutCommand = 16;
}  // namespace aboutbox

class CTwoSystemStartAboutDlg : public mfclite::CDialog {
public:
  explicit CTwoSystemStartAboutDlg(mfclite::CWnd* parent = nullptr);
  bool OnInitDialog() override;
};
