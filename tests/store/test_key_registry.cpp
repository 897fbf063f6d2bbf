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

namespace orvanta::store::test_support {
namespace {

constexpr const char* kTestsKey = "Orvanta Tests";

std::string FreshName() {
  static std::atomic<int> count = 0;
  return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
}

}  // namespace

TestKeyRegistry::TestKeyRegistry() : name_(FreshName()), owner_(true) {
  if (!registry_.CreateKey(FullPath(""))) {
    throw std::runtime_error("cannot create HKEY_CURRENT_USER\\" + FullPath(""));
  }
}

TestKeyRegistry::TestKeyRegistry(std::string name) : name_(std::move(name)), owner_(false) {}

TestKeyRegistry::~TestKeyRegistry() {
  if (!owner_) return;
  RegDeleteTreeA(HKEY_CURRENT_USER, FullPath("").c_str());
  // Removed once the last test's key has gone; while another one is there this fails.
  RegDeleteKeyA(HKEY_CURRENT_USER, kTestsKey);
}

std::string TestKeyRegistry::FullPath(std::string_view path) const {
  std::string full = std::string(kTestsKey) + "\\" + name_;
  if (!path.empty()) full.append("\\").append(path);
  return full;
}

}  // namespace orvanta::store::test_support

#endif
