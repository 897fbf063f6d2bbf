// The REGEDIT4 text in memory: parsed into key blocks and values, changed in place and written
// back with every line the program did not change exactly as it was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store::detail {

class RegDocument {
public:
  enum class Change { Unchanged, Changed, Invalid };

  // A document with the header and nothing else.
  RegDocument();
  // Nothing when the text is not REGEDIT4 as this reader understands it.
  static std::optional<RegDocument> Parse(std::string_view text);
  // The text with LF line ends.
  std::string Text() const;

  bool HasKey(std::string_view path) const;
  Change AddKey(std::string_view path);
  std::optional<RegistryValue> FindValue(std::string_view path, std::string_view name) const;
  Change SetValue(std::string_view path, std::string_view name, const RegistryValue& value);

private:
  // A value, or a comment or blank line, inside a key block.
  struct Entry {
    std::vector<std::string> Lines;  // as read; empty once changed, then written afresh
    bool IsValue = false;
    std::string Name;
    RegistryValue Value;
  };
  struct KeyBlock {
    std::string Line;          // as read; empty for a key added since
    bool CurrentUser = false;  // blocks under other roots are kept and never matched
    std::vector<std::string> Path;
    std::vector<Entry> Entries;
  };

  KeyBlock& AppendKey(const std::vector<std::string>& path);
  bool EndsWithBlankLine() const;

  std::vector<std::string> preamble_;  // comments and blank lines before the first key
  std::vector<KeyBlock> keys_;
};

}  // namespace orvanta::store::detail
