// ndwebw.h - the kit's HTML viewer
#pragma once
#include <string>

#include "oikit/ndwgt.h"

// Shows an HTML file given by its address (a path, or "file://" and a path). The Qt backend
// lays it out at the viewer's width; the headless one draws only its title. An address that
// cannot be read shows a plain "not found" page.
class NDWebW : public NDWgt {
public:
  NDWebW();
  NDWebW(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  // 1 when the file was read; 0 (and the "not found" page) when not.
  int Load(const char* address);
  const std::string& GetAddress() const { return mAddress; }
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
