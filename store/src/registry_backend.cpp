// What every backend shares.
#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

RegistryValue MakeStringValue(std::string_view text) {
  RegistryValue value{RegistryType::String, {text.begin(), text.end()}};
  value.Data.push_back(0);
  return value;
}

}  // namespace orvanta::store
