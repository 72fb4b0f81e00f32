// genpagefixture.h - the Generation/Expected page in a sheet on the headless backend, with the
// file dialog answered, the /A/ draw fixed, and the independent line decoder at hand
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../boxrecorder.h"
#include "../pagecommand.h"
#include "../tempfolder.h"
#include "framegen/framegenapp.h"
#include "framegen/genpage.h"
#include "mfclite/ccombobox.h"
#include "vyrbuildtree.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/controls/updown.h"

class GenPageTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(sheet.Create());
    page.uniform = [] { return 0.5; };
  }
  void TearDown() override {
    winlite::SetFileDialogHandler(nullptr);
    sheet.DestroyWindow();
    HeadlessTest::TearDown();
  }

  void Command(int id, int code = winlite::BN_CLICKED) { SendCommand(page, id, code); }
  // A click on the button, as the user makes it.
  void Click(int id) { winlite::SendMessage(page.GetDlgItem(id), winlite::BM_CLICK, 0, 0); }
  // Types the text into the field and moves the focus away from it.
  void Type(int id, const std::string& text) {
    winlite::SetFocus(page.GetDlgItem(id));
    page.SetDlgItemText(id, text);
    winlite::SetFocus(page.GetDlgItem(genpage::kMode));
  }
  void Choose(int id, int position) {
    mfclite::CComboBox(page.GetDlgItem(id)).SetCurSel(position);
    Command(id, winlite::CBN_SELCHANGE);
  }
  void Step(int spin, int delta) {
    winlite::NMUPDOWN change;
    change.hdr.hwndFrom = page.GetDlgItem(spin);
    change.hdr.idFrom = std::uintptr_t(spin);
    change.hdr.code = winlite::UDN_DELTAPOS;
    change.iDelta = delta;
    winlite::SendMessage(page.m_hWnd, winlite::WM_NOTIFY, winlite::WPARAM(spin), winlite::LPARAM(&change));
  }
  std::string Text(int id) { return page.GetDlgItemText(id); }
  bool Enabled(int id) { return winlite::IsWindowEnabled(page.GetDlgItem(id)); }
  bool Checked(int id) {
    return winlite::SendMessage(page.GetDlgItem(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
  }
  // Every file dialog is answered with the path (cancelled when it is empty).
  void AnswerFiles(const std::string& path) {
    winlite::SetFileDialogHandler([path](const winlite::FileDialogRequest&, std::string& chosen) {
      chosen = path;
      return !path.empty();
    });
  }
  // Generates "To File" into name (".seg" added by the page); the file's path.
  std::string ToFile(const std::string& name) {
    AnswerFiles((folder / name).string());
    Click(genpage::kToFile);
    return (folder / (name + ".seg")).string();
  }

  // What a command prints.
  static std::string Run(const std::string& command) {
    std::string output;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), read);
    return output;
  }
  // The decoder's reading of a file ("10g" or "xaui"), with a capture file for tshark.
  std::string Decode(const std::string& kind, const std::string& file, const std::string& pcap = "") {
    return Run("/usr/bin/python3 " + VyrBuildTreePath("tools/ethcheck.py") + " " + kind + " " + file +
               (pcap.empty() ? "" : " --pcap " + pcap));
  }
  // tshark's fields of every frame, one line each: destination, source, length, check status.
  static std::string Dissect(const std::string& pcap) {
    return Run("tshark -r " + pcap +
               " -o eth.check_fcs:TRUE -T fields -e eth.dst -e eth.src -e eth.len"
               " -e eth.fcs.status 2>/dev/null");
  }
  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }

  CFramegenApp app;
  CFramegenGenPage page{app};
  mfclite::CPropertySheet sheet{"10G Ethernet Tool", {&page}};
  TempFolder folder{"genpage"};
};
