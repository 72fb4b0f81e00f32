// qtimages.cpp - images between the display layer and Qt, PNG files
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "qtparts.h"

#include <QSaveFile>

namespace display {

QImage ToQImage(const Image& image) {
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.setPixel(x, y, image.At(x, y));
  return out;
}

Image FromQImage(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  Image out;
  out.width = argb.width();
  out.height = argb.height();
  out.argb.reserve(size_t(out.width) * size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.argb.push_back(argb.pixel(x, y));
  return out;
}

// Written beside the target and renamed over it at the end: a reader never finds half a picture.
bool WritePng(const Image& image, const std::string& path) {
  QSaveFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && ToQImage(image).save(&file, "PNG") && file.commit();
}

bool ReadPng(const std::string& path, Image& image) {
  QImage read;
  if (!read.load(QString::fromStdString(path), "PNG")) return false;
  image = FromQImage(read);
  return true;
}

}  // namespace display
