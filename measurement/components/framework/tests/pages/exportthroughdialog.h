// exportthroughdialog.h - a control's export dialog answered as a user would: Cancel answers
// E_FAIL, OK answers S_OK, and neither exports; the export that follows writes the file the
// settings name; that file's text
//   const std::string text = ExportThroughTheDialog(driver, *control, file);
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "com/comtypes.h"
#include "pages/modalrun.h"
#include "winlite/testdriver.h"
#include "winlite/types.h"
#include "winlite/window.h"

inline std::string ExportedText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Control>
std::string ExportThroughTheDialog(winlite::TestDriver& driver, Control& control, const std::string& file) {
  const auto answer = [&](int button) {
    return RunModal(driver, "Export", [&] { return control.ShowExportOptions(); },
                    [&](winlite::HWND shown) { driver.Click(winlite::GetDlgItem(shown, button)); });
  };
  EXPECT_EQ(answer(winlite::IDCANCEL), E_FAIL);
  EXPECT_EQ(ExportedText(file), "") << "Cancel exports nothing";
  EXPECT_EQ(answer(winlite::IDOK), S_OK);
  EXPECT_EQ(ExportedText(file), "") << "the dialog only edits the settings";
  EXPECT_EQ(control.ExecuteExport(), S_OK);
  return ExportedText(file);
}
