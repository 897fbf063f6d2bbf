// The settings object: a registry key presented as an ini file, where a section is a subkey of
// the key and an identifier is a value in that subkey. It lives for one pass.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

// A registry operation that failed; what() is the message for the error box.
class ERegistryException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TRegIniFile {
public:
  // Opens or creates keyName under the current user's root. Never fails: when the key can be
  // neither opened nor created, the object works on the root itself.
  TRegIniFile(RegistryBackend& registry, std::string_view keyName);
  TRegIniFile(const TRegIniFile&) = delete;
  TRegIniFile& operator=(const TRegIniFile&) = delete;

  // The integer stored as text under section\ident, or defaultValue when the section, the value
  // or a valid number is missing. Throws ERegistryException "Invalid data type for '<ident>'"
  // for a value with data of a type other than a string or an expandable string.
  std::int32_t ReadInteger(std::string_view section, std::string_view ident,
                           std::int32_t defaultValue);

  // Stores the decimal text of value as a string under section\ident, replacing any earlier
  // value of another type. Throws ERegistryException "Failed to create key <section>" or
  // "Failed to set data for '<ident>'".
  void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);

  // Stores what the writes since the object's creation or the last call left pending in the
  // registry's transaction (see RegistryTransaction); nothing to do outside one. When that
  // fails, throws the ERegistryException the first pending write would have raised had it
  // been stored on its own: "Failed to create key <section>" when it created a key, "Failed to
  // set data for '<ident>'" when it set a value.
  void UpdateFile();

  // The key the object works on: keyName as given, or "" when it fell back to the root.
  const std::string& KeyPath() const { return keyPath_; }

private:
  std::string SectionPath(std::string_view section) const;

  // Records the error of the first write that left something pending.
  void NotePending(std::string message);

  RegistryBackend& registry_;
  std::string keyPath_;
  std::string pendingError_;  // the first pending write's error, "" when none is pending
};

// The stored text as an integer: leading blanks, then an optional sign and either decimal
// digits or hexadecimal ones after "$", "x", "X", "0x" or "0X", running to the end of the text
// and within the 32-bit signed range. Nothing for any other text, the empty one included.
std::optional<std::int32_t> ParseStoredInteger(std::string_view text);

}  // namespace orvanta::store
