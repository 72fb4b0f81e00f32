// clipboard.cpp - one clipboard for the process, guarded by its own lock
#include "winlite/clipboard.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace winlite {

namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;

struct Clipboard {
  std::mutex lock;
  std::thread::id openedBy;
  bool open = false;
  std::map<UINT, std::string> formats;
  std::map<std::string, UINT> registered;
};

Clipboard& Board() {
  static Clipboard board;
  return board;
}

bool OpenedHere(const Clipboard& board) { return board.open && board.openedBy == std::this_thread::get_id(); }

}  // namespace

bool OpenClipboard(HWND) {
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  if (board.open && board.openedBy != std::this_thread::get_id()) return false;
  board.open = true;
  board.openedBy = std::this_thread::get_id();
  return true;
}

bool CloseClipboard() {
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  if (!OpenedHere(board)) return false;
  board.open = false;
  return true;
}

bool EmptyClipboard() {
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  if (!OpenedHere(board)) return false;
  board.formats.clear();
  return true;
}

bool SetClipboardData(UINT format, std::string data) {
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  if (!OpenedHere(board)) return false;
  board.formats[format] = std::move(data);
  return true;
}

std::optional<std::string> GetClipboardData(UINT format) {
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  const auto found = board.formats.find(format);
  if (found == board.formats.end()) return std::nullopt;
  return found->second;
}

bool IsClipboardFormatAvailable(UINT format) { return GetClipboardData(format).has_value(); }

UINT RegisterClipboardFormat(const std::string& name) {
  if (name.empty()) return 0;
  Clipboard& board = Board();
  std::lock_guard<std::mutex> hold(board.lock);
  const auto found = board.registered.find(name);
  if (found != board.registered.end()) return found->second;
  const UINT format = kFirstRegisteredFormat + static_cast<UINT>(board.registered.size());
  board.registered.emplace(name, format);
  return format;
}

}  // namespace winlite
