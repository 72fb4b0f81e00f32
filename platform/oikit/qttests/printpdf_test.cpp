// printpdf_test.cpp - a print job through Qt writes a PDF that pdftotext reads back
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "display/canvas.h"
#include "oikit/ndprint.h"
#include "qtkit.h"

namespace {

std::string OutputOf(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST(PrintPdf, TwoPagesReadBackWithTheirText) {
  std::string error;
  ASSERT_NE(nullptr, StartQtKit(error)) << error;
  const std::string path = ::testing::TempDir() + "oikit_print.pdf";
  NDPrintJob job;
  ASSERT_EQ(1, job.Begin(path.c_str(), "Measurement report"));
  display::Canvas* page = job.BeginPage(595, 842);
  ASSERT_NE(nullptr, page);
  page->FrameRect({40, 40, 515, 60});
  page->Text({50, 50, 400, 20}, "Bit error ratio 1.5E-12", 1);
  job.BeginPage(595, 842)->Text({50, 50, 400, 20}, "Second page", 1);
  ASSERT_EQ(1, job.End());
  EXPECT_EQ(2, job.GetPageCount());
  const std::string text = OutputOf("pdftotext '" + path + "' - 2>&1");
  EXPECT_NE(std::string::npos, text.find("Bit error ratio 1.5E-12")) << text;
  EXPECT_NE(std::string::npos, text.find("Second page")) << text;
  EXPECT_EQ(2, std::count(text.begin(), text.end(), '\f'));  // pdftotext ends each page with a form feed
  EXPECT_LT(text.find("Bit error ratio"), text.find("Second page"));
  NDPrintJob bad;
  EXPECT_EQ(0, bad.Begin("/nonexistent-folder/x.pdf", "Bad"));
  if (!HasFailure()) std::remove(path.c_str());
}

}  // namespace
