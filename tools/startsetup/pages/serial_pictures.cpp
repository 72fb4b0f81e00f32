// serial_pictures.cpp - the drawings of the Serial Numbers page: module and front-end types
#include "startsetup/serial_page.h"

#include "winlite/picture.h"

#include <map>

namespace startsetup {

namespace {

using display::Color;

// Module drawings in shades of the module family, front ends in their own colours.
const std::map<int, winlite::Picture>& Pictures() {
  static const std::map<int, winlite::Picture> pictures{
      {131, {Color::Rgb(160, 160, 160), Color::Rgb(0, 0, 0), ""}},
      {133, {Color::Rgb(200, 200, 200), Color::Rgb(90, 90, 90), ""}},
      {134, {Color::Rgb(170, 200, 240), Color::Rgb(0, 0, 0), "IO 1"}},
      {135, {Color::Rgb(120, 170, 240), Color::Rgb(0, 0, 0), "IO 2"}},
      {136, {Color::Rgb(90, 90, 120), Color::Rgb(255, 255, 255), "VXI"}},
      {143, {Color::Rgb(250, 210, 120), Color::Rgb(0, 0, 0), "RX"}},
      {144, {Color::Rgb(240, 170, 60), Color::Rgb(0, 0, 0), "RX 2"}},
      {145, {Color::Rgb(220, 220, 200), Color::Rgb(90, 90, 90), ""}},
      {146, {Color::Rgb(60, 120, 60), Color::Rgb(255, 255, 255), "CLK"}},
      {150, {Color::Rgb(250, 240, 150), Color::Rgb(0, 0, 0), "TX"}},
      {151, {Color::Rgb(200, 160, 220), Color::Rgb(0, 0, 0), "2314"}},
      {152, {Color::Rgb(210, 210, 210), Color::Rgb(90, 90, 90), ""}},
      {153, {Color::Rgb(70, 70, 90), Color::Rgb(255, 255, 255), "VXI"}},
      {154, {Color::Rgb(90, 70, 70), Color::Rgb(255, 255, 255), "GPIB"}},
      {155, {Color::Rgb(120, 80, 160), Color::Rgb(255, 255, 255), "2396"}},
      {157, {Color::Rgb(120, 120, 120), Color::Rgb(255, 255, 255), "?"}},
      {158, {Color::Rgb(160, 220, 220), Color::Rgb(0, 0, 0), "2311"}},
      {159, {Color::Rgb(110, 200, 200), Color::Rgb(0, 0, 0), "2311 2"}},
      {160, {Color::Rgb(40, 90, 150), Color::Rgb(255, 255, 255), "DATA"}},
      {161, {Color::Rgb(150, 60, 60), Color::Rgb(255, 255, 255), "MUX"}},
      {162, {Color::Rgb(230, 150, 150), Color::Rgb(0, 0, 0), "2385"}},
      {163, {Color::Rgb(230, 120, 170), Color::Rgb(0, 0, 0), "2388"}},
      {164, {Color::Rgb(150, 110, 50), Color::Rgb(255, 255, 255), "2338"}},
      {165, {Color::Rgb(130, 90, 40), Color::Rgb(255, 255, 255), "2336"}},
      {166, {Color::Rgb(220, 190, 140), Color::Rgb(0, 0, 0), "2338"}},
      {167, {Color::Rgb(200, 170, 120), Color::Rgb(0, 0, 0), "2336"}},
      {169, {Color::Rgb(170, 60, 100), Color::Rgb(255, 255, 255), "2385"}},
      {170, {Color::Rgb(150, 50, 120), Color::Rgb(255, 255, 255), "2388"}},
      {171, {Color::Rgb(40, 100, 40), Color::Rgb(255, 255, 255), "CLK 13G"}},
      {172, {Color::Rgb(30, 60, 120), Color::Rgb(255, 255, 255), "2346"}},
      {173, {Color::Rgb(30, 90, 130), Color::Rgb(255, 255, 255), "2349"}},
      {174, {Color::Rgb(150, 190, 240), Color::Rgb(0, 0, 0), "2346"}},
      {175, {Color::Rgb(150, 210, 240), Color::Rgb(0, 0, 0), "2349"}},
  };
  return pictures;
}

bool Prefix(const std::string& type, const char* prefix) {
  return type.rfind(prefix, 0) == 0;
}

}  // namespace

const winlite::Picture& CSerialNumberPage::PictureOf(int id) {
  const auto found = Pictures().find(id);
  return found != Pictures().end() ? found->second : Pictures().at(157);
}

int CSerialNumberPage::ModulePicture(int code) {
  switch (code) {
    case 698: case 703: return 146;
    case 716: return 171;
    case 705: return 155;
    case 706: case 707: return 160;
    case 709: case 710: case 717: case 718: return 161;
    case 713: return 169;
    case 714: return 170;
    case 752: return 164;
    case 753: return 165;
    case 754: return 172;
    case 755: return 173;
    default: return 157;
  }
}

int CSerialNumberPage::FrontEndPicture(int kind, const FrontEndEntry* frontEnd) {
  const int width = frontEnd ? frontEnd->lastPin - frontEnd->firstPin + 1 : 0;
  const std::string type = frontEnd ? frontEnd->type : "";
  if (kind == 0) return width == 1 ? 134 : width == 2 ? 135 : 133;
  if (kind == 1) {
    if (!frontEnd) return 145;
    const bool receiver = Prefix(type, "R2319") || Prefix(type, "R2310");
    if (width == 1) return receiver ? 143 : 150;
    return receiver ? 144 : 143;
  }
  if (!frontEnd) return 152;
  if (Prefix(type, "FE_R2311")) return width == 1 ? 158 : 159;
  if (Prefix(type, "FE_R2314")) return width == 1 ? 151 : 158;
  const struct {
    const char* prefix;
    int picture;
  } named[] = {{"FE_R2385", 162}, {"FE_R2388", 163}, {"FE_R2338", 166},
               {"FE_R2336", 167}, {"FE_S2346", 174}, {"FE_S2349", 175}};
  for (const auto& [prefix, picture] : named)
    if (Prefix(type, prefix)) return picture;
  return 152;
}

}  // namespace startsetup
