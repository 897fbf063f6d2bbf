// Reading and writing the REGEDIT4 text: a header line, key lines "[HKEY_CURRENT_USER\...]",
// values as "name"="text", "name"=dword:xxxxxxxx, "name"=hex:.. or "name"=hex(N):.., and
// comments (";...") and blank lines, which are kept where they stand.
#include "orvanta/store/reg_document.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "reg_value_text.h"

namespace orvanta::store::detail {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kCurrentUserRoot = "HKEY_CURRENT_USER";

bool SamePath(const std::vector<std::string>& a, const std::vector<std::string>& b,
              std::size_t count) {
  if (a.size() < count || b.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!SameName(a[i], b[i])) return false;
  }
  return true;
}

std::optional<std::vector<std::string>> SplitPath(std::string_view path) {
  std::vector<std::string> names;
  if (path.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('\\', start);
    const std::string_view name = path.substr(start, end - start);
    if (name.empty() || !IsStorableName(name)) return std::nullopt;
    names.emplace_back(name);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return names;
}

}  // namespace

RegDocument::RegDocument() : preamble_{""} {}

std::optional<RegDocument> RegDocument::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // CRLF and LF both end a line (stray CRs before the end go with it); a CR anywhere else
    // would be a line end of another convention, which this reader does not take.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) return std::nullopt;
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (lines.empty() || Trim(lines[0]) != kHeader) return std::nullopt;

  RegDocument doc;
  doc.preamble_.clear();
  std::size_t next = 1;
  while (next < lines.size()) {
    const std::size_t first = next;
    const std::string_view line = lines[next++];
    const std::string_view body = Trim(line);
    Entry entry;
    entry.Lines.emplace_back(line);
    if (body.empty() || body.front() == ';') {
      if (doc.keys_.empty()) {
        doc.preamble_.emplace_back(line);
      } else {
        doc.keys_.back().Entries.push_back(std::move(entry));
      }
      continue;
    }
    if (body.front() == '[') {
      if (body.size() < 3 || body.back() != ']' || body[1] == '-') return std::nullopt;
      auto path = SplitPath(body.substr(1, body.size() - 2));
      if (!path || path->empty()) return std::nullopt;
      KeyBlock block;
      block.Line = std::string(line);
      block.CurrentUser = SameName((*path)[0], kCurrentUserRoot);
      block.Path.assign(path->begin() + 1, path->end());
      doc.keys_.push_back(std::move(block));
      continue;
    }
    if (doc.keys_.empty()) return std::nullopt;
    std::string_view rest = body;
    if (rest.front() == '@') {
      rest.remove_prefix(1);
    } else {
      auto name = TakeQuoted(rest);
      if (!name) return std::nullopt;
      entry.Name = std::move(*name);
    }
    rest = TrimLeft(rest);
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    rest = TrimLeft(rest.substr(1));
    auto value = ParseValueData(rest, lines, next);
    if (!value) return std::nullopt;
    entry.IsValue = true;
    entry.Value = std::move(*value);
    for (std::size_t i = first + 1; i < next; ++i) entry.Lines.emplace_back(lines[i]);
    doc.keys_.back().Entries.push_back(std::move(entry));
  }
  return doc;
}

std::string RegDocument::Text() const {
  std::string out(kHeader);
  out += '\n';
  const auto put = [&out](std::string_view line) {
    out += line;
    out += '\n';
  };
  for (const auto& line : preamble_) put(line);
  for (const auto& block : keys_) {
    if (!block.Line.empty()) {
      put(block.Line);
    } else {
      std::string line = "[";
      line += kCurrentUserRoot;
      for (const auto& name : block.Path) line += "\\" + name;
      put(line + "]");
    }
    for (const auto& entry : block.Entries) {
      const auto lines =
          entry.Lines.empty() ? FormatValueLines(entry.Name, entry.Value) : entry.Lines;
      for (const auto& line : lines) put(line);
    }
  }
  return out;
}

bool RegDocument::HasKey(std::string_view path) const {
  const auto names = SplitPath(path);
  if (!names) return false;
  if (names->empty()) return true;  // the root is always there
  return std::any_of(keys_.begin(), keys_.end(), [&](const KeyBlock& block) {
    return block.CurrentUser && SamePath(block.Path, *names, names->size());
  });
}

RegDocument::Change RegDocument::AddKey(std::string_view path) {
  const auto names = SplitPath(path);
  if (!names) return Change::Invalid;
  if (HasKey(path)) return Change::Unchanged;
  AppendKey(*names);
  return Change::Changed;
}

std::optional<RegistryValue> RegDocument::FindValue(std::string_view path,
                                                    std::string_view name) const {
  const auto names = SplitPath(path);
  if (!names) return std::nullopt;
  // As an import would: a value given twice ends with the later one.
  for (auto block = keys_.rbegin(); block != keys_.rend(); ++block) {
    if (!block->CurrentUser || block->Path.size() != names->size() ||
        !SamePath(block->Path, *names, names->size())) {
      continue;
    }
    for (auto entry = block->Entries.rbegin(); entry != block->Entries.rend(); ++entry) {
      if (entry->IsValue && SameName(entry->Name, name)) return entry->Value;
    }
  }
  return std::nullopt;
}

RegDocument::Change RegDocument::SetValue(std::string_view path, std::string_view name,
                                          const RegistryValue& value) {
  const auto names = SplitPath(path);
  if (!names || !IsStorableName(name)) return Change::Invalid;

  KeyBlock* target = nullptr;
  for (auto block = keys_.rbegin(); block != keys_.rend(); ++block) {
    if (!block->CurrentUser || block->Path.size() != names->size() ||
        !SamePath(block->Path, *names, names->size())) {
      continue;
    }
    if (target == nullptr) target = &*block;
    for (auto entry = block->Entries.rbegin(); entry != block->Entries.rend(); ++entry) {
      if (!entry->IsValue || !SameName(entry->Name, name)) continue;
      if (entry->Value == value) return Change::Unchanged;
      entry->Value = value;
      entry->Lines.clear();
      return Change::Changed;
    }
  }
  if (target == nullptr) target = &AppendKey(*names);

  // A new value goes after the block's last value, or after its leading comments.
  auto& entries = target->Entries;
  auto at =
      std::find_if(entries.rbegin(), entries.rend(), [](const Entry& e) { return e.IsValue; });
  if (at == entries.rend()) {
    at = std::find_if(entries.rbegin(), entries.rend(),
                      [](const Entry& e) { return !Trim(e.Lines.front()).empty(); });
  }
  Entry entry;
  entry.IsValue = true;
  entry.Name = std::string(name);
  entry.Value = value;
  entries.insert(at.base(), std::move(entry));
  return Change::Changed;
}

bool RegDocument::EndsWithBlankLine() const {
  if (keys_.empty()) return !preamble_.empty() && Trim(preamble_.back()).empty();
  const auto& entries = keys_.back().Entries;
  return !entries.empty() && !entries.back().IsValue && Trim(entries.back().Lines.back()).empty();
}

RegDocument::KeyBlock& RegDocument::AppendKey(const std::vector<std::string>& path) {
  if (!EndsWithBlankLine()) {
    if (keys_.empty()) {
      preamble_.emplace_back();
    } else {
      keys_.back().Entries.push_back(Entry{{""}, false, {}, {}});
    }
  }
  KeyBlock block;
  block.CurrentUser = true;
  block.Path = path;
  block.Entries.push_back(Entry{{""}, false, {}, {}});
  keys_.push_back(std::move(block));
  return keys_.back();
}

}  // namespace orvanta::store::detail
