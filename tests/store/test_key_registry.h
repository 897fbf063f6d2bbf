// The Windows registry below a key of the tests' own, HKEY_CURRENT_USER\Orvanta Tests\<name>:
// every path the store gives is taken below that key, so a test starts from an empty registry
// and touches nothing else of the user's. Windows only.
#pragma once

#ifdef _WIN32

#include <string>

#include "orvanta/store/windows_registry.h"

namespace orvanta::store::test_support {

class TestKeyRegistry final : public RegistryBackend {
public:
  // A fresh key, made now and removed with everything below it when the object goes.
  TestKeyRegistry();
  // The key of that name, which another process made and removes; this object leaves it.
  explicit TestKeyRegistry(std::string name);
  TestKeyRegistry(const TestKeyRegistry&) = delete;
  TestKeyRegistry& operator=(const TestKeyRegistry&) = delete;
  ~TestKeyRegistry() override;

  // The key's name below "Orvanta Tests", for handing to another process.
  const std::string& Name() const { return name_; }
  // The path below HKEY_CURRENT_USER of a path the store gives, for the Windows calls of a
  // test.
  std::string FullPath(std::string_view path) const;

  bool OpenKey(std::string_view path) override { return registry_.OpenKey(FullPath(path)); }
  bool CreateKey(std::string_view path) override { return registry_.CreateKey(FullPath(path)); }
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) override {
    return registry_.QueryValue(FullPath(path), name);
  }
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value) override {
    return registry_.SetValue(FullPath(path), name, value);
  }

private:
  WindowsRegistry registry_;
  std::string name_;
  bool owner_;
};

}  // namespace orvanta::store::test_support

#endif
