// qtbackend.h - the Qt 6 backend: one widget surface per desktop window in its role, Qt input
// as kit input, glyphs from the font engine's files, PNG files, the Qt clipboard
#pragma once
#include <memory>
#include <string>

#include "display/backend.h"

namespace display {

class Font;

// Owns the QApplication. Start it once per process; after Qt has started, the locale of
// the process is set back to "C" (Qt applies the environment's locale).
//   std::string error;
//   auto backend = display::QtBackend::Start(argc, argv, error);
//   if (!backend) { fprintf(stderr, "%s\n", error.c_str()); return 1; }
class QtBackend : public Backend {
public:
  // Null with a message when there is no display or no platform plugin to show on.
  static std::unique_ptr<QtBackend> Start(int& argc, char** argv, std::string& error);
  ~QtBackend() override;

  using Backend::CreateSurface;
  std::unique_ptr<Surface> CreateSurface(const SurfaceSpec& spec) override;
  Clock& GetClock() override;
  EventPump& Pump() override;
  Clipboard& GetClipboard() override;
  const Screens& GetScreens() const override;
  std::unique_ptr<PrintTarget> CreatePrintTarget() override;
  int ModifiersAtStart() const override;
  void Beep() override;
  // Through a QTextDocument of the box's width, painted into an image that the canvas draws.
  bool DrawHtml(const std::string& html, const Rect& box, Canvas& canvas) override;
  // Qt's print support (CUPS): the default printer, and printing on a printer by name.
  std::string DefaultPrinterName() const override;
  std::unique_ptr<PrintTarget> CreatePrinterTarget(const std::string& printer) override;

  struct State;

private:
  explicit QtBackend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The width of a line of text as Qt measures the font file's glyphs.
int QtTextWidth(const Font& font, const std::string& utf8);
// Writes an image as a PNG file; false when it cannot be written.
bool WritePng(const Image& image, const std::string& path);
// Reads a PNG file; false when it cannot be read.
bool ReadPng(const std::string& path, Image& image);

}  // namespace display
