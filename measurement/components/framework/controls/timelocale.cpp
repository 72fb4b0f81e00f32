// timelocale.cpp - the user's time and short-date pictures, read from the C library's locale as
// pictures and turned into format codes
#include <langinfo.h>

#include <mutex>
#include <optional>
#include <string>

#include "qzframework/controls/qzTimeEdit.h"

namespace {

// set stays empty until SetLocalePictures is called, and LocalePictures reads the C library's
// locale until then. The lock guards both uses.
struct PictureStore {
  std::mutex lock;
  std::optional<QzLocalePictures> set;
};

// The store is built on first use, so it also works when called during the construction of static
// objects elsewhere.
PictureStore& Store() {
  static PictureStore store;
  return store;
}

// A C library time format as a picture: "%I:%M:%S %p" gives "hh:mm:ss tt".
std::string PictureOfFormat(const std::string& format) {
  std::string picture;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      picture += format[i];
      continue;
    }
    switch (format[++i]) {
      case 'H': picture += "HH"; break;
      case 'I': picture += "hh"; break;
      case 'M': picture += "mm"; break;
      case 'S': picture += "ss"; break;
      case 'p': picture += "tt"; break;
      case 'T': picture += "HH:mm:ss"; break;
      case 'r': picture += "hh:mm:ss tt"; break;
      case 'R': picture += "HH:mm"; break;
      case 'm': picture += "MM"; break;
      case 'd': picture += "dd"; break;
      case 'e': picture += "d"; break;
      case 'Y': picture += "yyyy"; break;
      case 'y': picture += "yy"; break;
      case 'b': picture += "MMM"; break;
      case 'D': picture += "MM/dd/yy"; break;
      case 'F': picture += "yyyy-MM-dd"; break;
      // An unknown code loses its percent sign and keeps its letter: "%Z" gives "Z".
      default: picture += format[i]; break;
    }
  }
  return picture;
}

// Replaces the first of the pictures found (in order) by its code.
void ReplaceFirst(std::string& text, std::initializer_list<std::pair<const char*, const char*>> pictures) {
  // The order of the list decides, not the place in the text, so longer pictures must come first.
  // With "h" ahead of "hh", the text "hh" would become "%Ih".
  for (const auto& [picture, code] : pictures) {
    const std::size_t at = text.find(picture);
    if (at == std::string::npos) continue;
    text.replace(at, std::char_traits<char>::length(picture), code);
    return;
  }
}

}  // namespace

QzLocalePictures LocalePictures() {
  PictureStore& store = Store();
  std::lock_guard<std::mutex> hold(store.lock);
  if (store.set) return *store.set;
  return {PictureOfFormat(nl_langinfo(T_FMT)), PictureOfFormat(nl_langinfo(D_FMT))};
}

// A time edit whose format is already expanded keeps its old codes, since BuildFields has replaced
// %X, %x and %c by then.
void SetLocalePictures(const QzLocalePictures& pictures) {
  PictureStore& store = Store();
  std::lock_guard<std::mutex> hold(store.lock);
  store.set = pictures;
}

// Lower-case h selects the 12-hour code and capital H the 24-hour one, so "HH:mm" gives "%H:%M".
// The inserted codes contain no letter that a later search looks for.
std::string TimeFormatOfPicture(const std::string& picture) {
  std::string format = picture;
  ReplaceFirst(format, {{"hh", "%I"}, {"h", "%I"}, {"HH", "%H"}, {"H", "%H"}});
  ReplaceFirst(format, {{"mm", "%M"}, {"m", "%M"}});
  ReplaceFirst(format, {{"ss", "%S"}, {"s", "%S"}});
  ReplaceFirst(format, {{"tt", "%p"}, {"t", "%p"}});
  return format;
}

// The same holds here in the order year, month, day: "MM/dd/yy" becomes "%m/%d/%y". Searching the
// day before the month would work as well, but each list must keep its longest picture first.
std::string DateFormatOfPicture(const std::string& picture) {
  std::string format = picture;
  ReplaceFirst(format, {{"yyyy", "%Y"}, {"yy", "%y"}});
  ReplaceFirst(format, {{"MMMM", "%B"}, {"MMM", "%b"}, {"MM", "%m"}, {"M", "%m"}});
  ReplaceFirst(format, {{"dddd", "%A"}, {"ddd", "%a"}, {"dd", "%d"}, {"d", "%d"}});
  return format;
}
