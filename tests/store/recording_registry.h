// A backend for the tests that passes every call on to a real one, records it, and refuses the
// calls a test names, as a registry that denies access would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store::test_support {

class RecordingRegistry final : public RegistryBackend {
public:
  enum class Call { OpenKey, CreateKey, QueryValue, SetValue };
  struct Record {
    Call What;
    std::string Path;
    std::string Name;  // value calls only
    friend bool operator==(const Record&, const Record&) = default;
  };
  // Returns true to refuse the call (false from the key calls and SetValue, nothing from
  // QueryValue) without passing it on.
  using Refusal = std::function<bool(const Record&)>;

  explicit RecordingRegistry(RegistryBackend& inner) : inner_(inner) {}

  void Refuse(Refusal refuse) { refuse_ = std::move(refuse); }
  const std::vector<Record>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  bool OpenKey(std::string_view path) override {
    return Pass({Call::OpenKey, std::string(path), {}}) && inner_.OpenKey(path);
  }
  bool CreateKey(std::string_view path) override {
    return Pass({Call::CreateKey, std::string(path), {}}) && inner_.CreateKey(path);
  }
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) override {
    if (!Pass({Call::QueryValue, std::string(path), std::string(name)})) return std::nullopt;
    return inner_.QueryValue(path, name);
  }
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value) override {
    return Pass({Call::SetValue, std::string(path), std::string(name)}) &&
           inner_.SetValue(path, name, value);
  }

private:
  bool Pass(Record record) {
    const bool refused = refuse_ && refuse_(record);
    calls_.push_back(std::move(record));
    return !refused;
  }

  RegistryBackend& inner_;
  Refusal refuse_;
  std::vector<Record> calls_;
};

}  // namespace orvanta::store::test_support
