// The settings object's integer read and write, each opening and closing the section afresh,
// and the store of what a transaction left pending.
#include "orvanta/store/reg_ini_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace orvanta::store {

TRegIniFile::TRegIniFile(RegistryBackend& registry, std::string_view keyName)
    : registry_(registry), keyPath_(keyName) {
  if (!registry_.CreateKey(keyPath_)) keyPath_.clear();
}

void TRegIniFile::NotePending(std::string message) {
  if (pendingError_.empty() && registry_.HasPendingChanges()) pendingError_ = std::move(message);
}

void TRegIniFile::UpdateFile() {
  if (!registry_.HasPendingChanges()) return;
  if (!registry_.CommitTransaction()) {
    std::string message =
        pendingError_.empty() ? "Failed to create key " + keyPath_ : std::move(pendingError_);
    pendingError_.clear();
    throw ERegistryException(message);
  }
  pendingError_.clear();
}

std::string TRegIniFile::SectionPath(std::string_view section) const {
  if (keyPath_.empty()) return std::string(section);
  std::string path = keyPath_;
  path += '\\';
  path += section;
  return path;
}

std::int32_t TRegIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                      std::int32_t defaultValue) {
  const std::string path = SectionPath(section);
  if (!registry_.OpenKey(path)) return defaultValue;
  const auto value = registry_.QueryValue(path, ident);
  if (!value) return defaultValue;

  std::string text;
  if (!value->Data.empty()) {
    if (value->Type != RegistryType::String && value->Type != RegistryType::ExpandString) {
      throw ERegistryException("Invalid data type for '" + std::string(ident) + "'");
    }
    const auto end = std::find(value->Data.begin(), value->Data.end(), std::uint8_t{0});
    text.assign(value->Data.begin(), end);
  }
  return ParseStoredInteger(text).value_or(defaultValue);
}

void TRegIniFile::WriteInteger(std::string_view section, std::string_view ident,
                               std::int32_t value) {
  const std::string path = SectionPath(section);
  const std::string createError = "Failed to create key " + std::string(section);
  if (!registry_.CreateKey(path)) throw ERegistryException(createError);
  // A key created here or by the construction and not stored yet fails, when it is stored, as
  // the section's creation would have failed on its own.
  NotePending(createError);
  // The section may have gone between the two calls; the row is then skipped, as the
  // registry's own settings object does.
  if (!registry_.OpenKey(path)) return;
  const std::string setError = "Failed to set data for '" + std::string(ident) + "'";
  if (!registry_.SetValue(path, ident, MakeStringValue(std::to_string(value)))) {
    throw ERegistryException(setError);
  }
  NotePending(setError);
}

std::optional<std::int32_t> ParseStoredInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;

  // The magnitude may reach 2^31 for a negative number; anything past it is out of range.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  if (magnitude == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace orvanta::store
