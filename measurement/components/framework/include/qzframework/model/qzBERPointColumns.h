// qzBERPointColumns.h - one terminal's BER points as a column group of the delimited export: the
// terminal's name, a title row of the axis and BER columns, then a row per point
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qzframework/qzExportWriter.h"

// Point has extrapolated, ber, comparedBits and errors; the component states its axis column's
// title and the axis value of a point.
template <class Point>
class CqzBERPointColumns_t : public IqzExportColumnVisitor {
 public:
  CqzBERPointColumns_t(const std::vector<Point>& points, std::string name, CqzExportWriter& writer,
                       const char* axisTitle)
      : current_(points.begin()), end_(points.end()), writer_(writer), name_(std::move(name)), axisTitle_(axisTitle) {}

  bool WriteNameCells() override {
    writer_.WriteNameCells(name_, 1 + writer_.BERColumnCount());
    return true;
  }
  bool WriteTitleCells() override {
    writer_.WriteField(true, axisTitle_);
    writer_.WriteBERTitles();
    return true;
  }
  bool WriteNextRowCells() override {
    if (current_ == end_) {
      writer_.WriteNumber(false, 0);
      writer_.WriteBERCells(nullptr);
      return false;
    }
    const Point& point = *current_++;
    writer_.WriteNumber(true, AxisValue(point));
    const CqzExportWriter::BERCells cells{point.extrapolated, point.ber, point.comparedBits, point.errors};
    writer_.WriteBERCells(&cells);
    return true;
  }

 protected:
  virtual double AxisValue(const Point& point) const = 0;

 private:
  typename std::vector<Point>::const_iterator current_;
  typename std::vector<Point>::const_iterator end_;
  CqzExportWriter& writer_;
  std::string name_;
  const char* axisTitle_;
};
