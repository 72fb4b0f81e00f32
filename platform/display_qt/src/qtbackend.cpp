// qtbackend.cpp - starting Qt, the C locale, and the services of the Qt backend
#include "display_qt/qtbackend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "display/services.h"
#include "qtparts.h"
#include "qtprint.h"
#include "qtsurface.h"

namespace display {

struct QtBackend::State {
  int argc = 1;
  char* argv[2] = {nullptr, nullptr};
  std::string program;
  std::unique_ptr<QApplication> app;
  RealClock clock;
  std::unique_ptr<QtPump> pump;
  std::unique_ptr<QtClipboard> clipboard;
  std::unique_ptr<Screens> screens;
  int modifiersAtStart = 0;
};

namespace {

// Why Qt could not show windows here, or empty when it can.
std::string NoDisplayReason() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string hint =
      " (set QT_QPA_PLATFORM=offscreen to render without a display, or run the program under "
      "xvfb-run)";
  if (!platform || !*platform) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "no display to show windows on" + hint;
    return "";
  }
  std::string name = platform;
  name = name.substr(0, name.find(':'));
  const std::filesystem::path plugin =
      std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms" /
      ("libq" + name + ".so");
  if (!std::filesystem::exists(plugin)) return "no Qt platform plugin '" + name + "'" + hint;
  return "";
}

}  // namespace

std::unique_ptr<QtBackend> QtBackend::Start(int& argc, char** argv, std::string& error) {
  error = NoDisplayReason();
  if (!error.empty()) return nullptr;
  if (QApplication::instance()) {
    error = "the Qt backend is started already";
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->program = argc > 0 && argv && argv[0] ? argv[0] : "oikit";
  state->argv[0] = state->program.data();
  (void)argc;
  state->app = std::make_unique<QApplication>(state->argc, state->argv);
  // Qt applies the environment's locale; number formats of the program stay those of "C".
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  state->pump = std::make_unique<QtPump>(state->clock);
  state->clipboard = std::make_unique<QtClipboard>();
  std::vector<Rect> boxes;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    boxes.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  state->screens = std::make_unique<Screens>(boxes);
  state->modifiersAtStart = KitModifiers(QGuiApplication::queryKeyboardModifiers(), Qt::NoButton);
  return std::unique_ptr<QtBackend>(new QtBackend(std::move(state)));
}

QtBackend::QtBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

QtBackend::~QtBackend() {
  state_->clipboard.reset();
  ReleaseRawFonts();
  state_->app.reset();
}

std::unique_ptr<Surface> QtBackend::CreateSurface(const SurfaceSpec& spec) {
  if (spec.role == SurfaceRole::Child) return nullptr;
  // A dialog without an owner is centred on the first screen's free area.
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  return std::make_unique<QtSurface>(spec, Rect{free.x(), free.y(), free.width(), free.height()}, *state_->pump);
}

Clock& QtBackend::GetClock() { return state_->clock; }
EventPump& QtBackend::Pump() { return *state_->pump; }
Clipboard& QtBackend::GetClipboard() { return *state_->clipboard; }
const Screens& QtBackend::GetScreens() const { return *state_->screens; }
std::unique_ptr<PrintTarget> QtBackend::CreatePrintTarget() { return std::make_unique<QtPrintTarget>(); }
int QtBackend::ModifiersAtStart() const { return state_->modifiersAtStart; }

}  // namespace display
