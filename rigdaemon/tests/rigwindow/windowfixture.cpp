// windowfixture.cpp - the server window on its GUI thread for the tests
#include "windowfixture.h"

#include "rigwindow/serverdialogs.h"
#include "rigwindow/serverwindow.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <chrono>

ServerWindowTest::ServerWindowTest() : logFile(std::tmpfile()) {
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    std::lock_guard<std::mutex> hold(boxLock_);
    boxes_.push_back(request);
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected message box: " << request.caption << ": " << request.text;
      return winlite::IDCANCEL;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

ServerWindowTest::~ServerWindowTest() {
  if (gui_.joinable()) {
    server.RequestShutdown();
    EXPECT_TRUE(WaitForEnd());
    finished_ = true;
    gui_.join();
  }
  winlite::SetMessageBoxHandler(nullptr);
  std::fclose(logFile);
}

bool ServerWindowTest::Start(bool resolveHostNames) {
  ServerSettings settings;
  settings.port = 0;
  settings.listenAddress = "127.0.0.1";
  settings.resolveHostNames = resolveHostNames;
  if (!server.Open(settings)) return false;
  gui_ = std::thread([this] {
    winlite::Startup(backend);
    {
      CServerDlg dialog(server, {"Velmora 38605", kTitle, "support@velmora.example"});
      result_ = dialog.DoModal();
      ended_ = true;
      // The operator's last actions wait for this thread.
      driver.ServeUntil([this] { return finished_.load(); });
    }
    winlite::Shutdown();
  });
  while (winlite::GuiThread() != gui_.get_id()) std::this_thread::yield();
  window = driver.WaitForWindow(kTitle);
  return window != nullptr;
}

bool ServerWindowTest::WaitForEnd() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ended_) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void ServerWindowTest::AnswerBoxes(std::initializer_list<int> answers) {
  std::lock_guard<std::mutex> hold(boxLock_);
  answers_.insert(answers_.end(), answers);
}

std::vector<winlite::MessageBoxRequest> ServerWindowTest::Boxes() {
  std::lock_guard<std::mutex> hold(boxLock_);
  return boxes_;
}

std::vector<std::vector<std::string>> ServerWindowTest::Rows() {
  std::vector<std::vector<std::string>> rows;
  driver.OnGui([&] {
    const winlite::HWND list = winlite::GetDlgItem(window, serverdialog::kClientList);
    const int count = int(winlite::SendMessage(list, winlite::LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      rows.emplace_back();
      for (int column = 0; column < 3; ++column) {
        winlite::LVITEM item;
        item.iSubItem = column;
        winlite::SendMessage(list, winlite::LVM_GETITEMTEXT, winlite::WPARAM(row), winlite::LPARAM(&item));
        rows.back().push_back(item.text);
      }
    }
  });
  return rows;
}

std::string ServerWindowTest::Heading() {
  winlite::LVCOLUMN column;
  driver.OnGui([&] {
    winlite::SendMessage(winlite::GetDlgItem(window, serverdialog::kClientList), winlite::LVM_GETCOLUMN, 0,
                         winlite::LPARAM(&column));
  });
  return column.text;
}

bool ServerWindowTest::WaitForRows(std::size_t count) {
  return driver.WaitUntil([&] {
    return winlite::SendMessage(winlite::GetDlgItem(window, serverdialog::kClientList), winlite::LVM_GETITEMCOUNT, 0,
                                0) == winlite::LRESULT(count);
  });
}

std::string ServerWindowTest::Field(int id) {
  std::string text;
  driver.OnGui([&] { text = winlite::GetDlgItemText(window, id); });
  return text;
}
