// ndwebw.h - the kit's HTML viewer
#pragma once
#include <string>

#include "oikit/ndwgt.h"

// Shows an HTML file given by its address (a path, or "file://" and a path, either with an
// optional "#anchor"). The Qt backend lays it out at the viewer's width; the headless one draws
// only its title. An address that cannot be read shows a plain "not found" page. Pages are
// laid out as text: scripts never run.
class NDWebW : public NDWgt {
public:
  NDWebW();
  NDWebW(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  // 1 when the file was read; 0 (and the "not found" page) when not.
  int Load(const char* address);
  // The current address, anchor included; empty before the first Load.
  const std::string& GetAddress() const { return mAddress; }
  // The anchor of the address without its "#", empty without one.
  std::string GetAnchor() const;
  // Prints the page on the default printer (NDGetProfileString "windows"/"device"), the job
  // named jobText: 1 when printed, 0 when nothing is shown, there is no printer or it failed.
  int Print(const char* jobText);
  // The text of the page's <title>, empty without one.
  const std::string& GetTitle() const { return mTitle; }
  const std::string& GetHtml() const { return mHtml; }
  void NfyRedraw(display::Canvas& canvas) override;

protected:
  NDWebW(NDRClas* klass, const NDResConstruct* construct);

private:
  std::string mAddress;
  std::string mTitle;
  std::string mHtml;
};
