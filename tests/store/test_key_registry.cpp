// The tests' own registry key: named by the process and a count, so that tests running side by
// side never share one.
#ifdef _WIN32

#include "test_key_registry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace orvanta::store::test_support {
namespace {

constexpr const char* kTestsKey = "Orvanta Tests";

std::string FreshName() {
  static std::atomic<int> count = 0;
  return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
}

// Held by one test process at a time while it makes its key or removes the shared "Orvanta
// Tests" key. Where that key is missing, RegCreateKeyExA makes it first and then the test's
// key inside it; another process that removes the still empty key in between leaves the
// second step nowhere to go, and the test fails to make its key.
class TestsKeyLock {
public:
  TestsKeyLock() : mutex_(CreateMutexA(nullptr, FALSE, "Orvanta Tests key")) {
    if (mutex_ == nullptr) {
      throw std::runtime_error("cannot create the mutex of the tests' key: error " +
                               std::to_string(GetLastError()));
    }
    // A process that died holding it leaves it abandoned, and this wait takes it.
    WaitForSingleObject(mutex_, INFINITE);
  }
  TestsKeyLock(const TestsKeyLock&) = delete;
  TestsKeyLock& operator=(const TestsKeyLock&) = delete;
  ~TestsKeyLock() {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }

private:
  HANDLE mutex_;
};

}  // namespace

TestKeyRegistry::TestKeyRegistry() : name_(FreshName()), owner_(true) {
  const TestsKeyLock lock;
  if (!registry_.CreateKey(FullPath(""))) {
    throw std::runtime_error("cannot create HKEY_CURRENT_USER\\" + FullPath(""));
  }
}

TestKeyRegistry::TestKeyRegistry(std::string name) : name_(std::move(name)), owner_(false) {}

TestKeyRegistry::~TestKeyRegistry() {
  if (!owner_) return;
  RegDeleteTreeA(HKEY_CURRENT_USER, FullPath("").c_str());
  try {
    const TestsKeyLock lock;
    // Removed once the last test's key has gone; while another one is there this fails.
    RegDeleteKeyA(HKEY_CURRENT_USER, kTestsKey);
  } catch (const std::runtime_error&) {
    // Without the mutex the shared key stays rather than go from under another test's making.
  }
}

std::string TestKeyRegistry::FullPath(std::string_view path) const {
  std::string full = std::string(kTestsKey) + "\\" + name_;
  if (!path.empty()) full.append("\\").append(path);
  return full;
}

}  // namespace orvanta::store::test_support

#endif
