// linkfixture.cpp - one raw socket or telnet connection of the driver core, with its client end
#include "linkfixture.h"

#include "drvrcore/corehandle.h"
#include "telsock/telsock.h"
#include "memops/zarvmemops.h"

#include <chrono>

namespace {

constexpr auto kWait = std::chrono::seconds(10);

}  // namespace

LinkFixture::LinkFixture(bool telnet) : allocator_(ZarvMemOpsNew("ramHandle", 0, 0, 0)) {
  int status = 0;
  server_ = telnet ? inet_open_telnet_server(loop_, 0, 4096, false, allocator_, Callback, this, &status, "127.0.0.1")
                   : inet_open_sockets_server(loop_, 0, 4096, false, allocator_, Callback, this, &status, "127.0.0.1");
  thread_ = std::thread([this] {
    while (!stop_) loop_.Turn(50);
  });
  client_ = std::make_unique<LineClient>(Port());
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait_for(hold, kWait, [this] { return link_ != nullptr; });
  if (link_ != nullptr)
    CoreRegisterFunction(link_, "ErrorNotify", reinterpret_cast<void (*)()>(OnError), this);
}

LinkFixture::~LinkFixture() {
  client_.reset();
  if (link_ != nullptr) CloseLink();
  stop_ = true;
  thread_.join();
  inet_close_sockets_server(server_);
  allocator_->destroy(allocator_);
}

int LinkFixture::Port() const { return inet_server_port(server_); }

int LinkFixture::Callback(DriverHandle* handle, int event, void* context) {
  LinkFixture& fixture = *static_cast<LinkFixture*>(context);
  std::lock_guard<std::mutex> hold(fixture.lock_);
  if (event == 1)
    fixture.link_ = handle;
  else
    ++fixture.disconnects_;
  fixture.changed_.notify_all();
  return 0;
}

void LinkFixture::OnError(int, int, const char* message, int, void* context) {
  LinkFixture& fixture = *static_cast<LinkFixture*>(context);
  std::lock_guard<std::mutex> hold(fixture.lock_);
  fixture.errors_ += message;
  fixture.errors_ += '\n';
}

int LinkFixture::Control(int item, std::intptr_t value) {
  DriverRequest request{item, value};
  return link_->table->control(link_, &request);
}

std::intptr_t LinkFixture::Status(int item, int* status) {
  DriverRequest request{item, 0};
  const int result = link_->table->status(link_, &request);
  if (status != nullptr) *status = result;
  return request.value;
}

int LinkFixture::CloseLink() {
  DriverHandle* link = link_;
  link_ = nullptr;
  return link->table->close(link);
}

bool LinkFixture::WaitForDisconnect() {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, kWait, [this] { return disconnects_ > 0; });
}

std::string LinkFixture::Errors() const {
  std::lock_guard<std::mutex> hold(lock_);
  return errors_;
}

void LinkFixture::ForgetErrors() {
  std::lock_guard<std::mutex> hold(lock_);
  errors_.clear();
}
