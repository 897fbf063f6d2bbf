// Reading and writing the REGEDIT4 text: a header line, key lines "[HKEY_CURRENT_USER\...]",
// values as "name"="text", "name"=dword:xxxxxxxx, "name"=hex:.. or "name"=hex(N):.., the
// deletions an import carries out, of a key and all below it ("[-HKEY_CURRENT_USER\...]") and of
// a value ("name"=-), and comments (";...") and blank lines, which are kept where they stand.
// The store reads it as an import would leave the registry: the latest line about a key or a
// value decides.
//
// The text stays as it was read. Parsing checks every line and indexes only where the current
// user's key lines are; a lookup reads the blocks of its key again, and a change keeps the lines
// of the block it changes as pieces of the text around the lines it wrote. So a store takes
// little more memory than its text, and a pass takes time in proportion to it.
#include "orvanta/store/reg_document.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "reg_value_text.h"

namespace orvanta::store::detail {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kCurrentUserRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCrLf = "\r\n";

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

// A key line's path: names joined by '\', none of them empty or with a control character.
bool IsKeyPath(std::string_view path) {
  return !path.empty() && IsStorableName(path) && path.front() != '\\' && path.back() != '\\' &&
         path.find("\\\\") == std::string_view::npos;
}

// How a key line stands to the key of the given names: the same key, one of the keys above it
// (an ancestor), one below it (a descendant), or none of these.
enum class Relation { Unrelated, Same, Ancestor, Descendant };

// Whether text[at] is the key line's final ']': nothing but blanks follows it on the line.
bool PathEndsAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != ']') return false;
  for (++at; at < text.size() && text[at] != '\n'; ++at) {
    if (text[at] != ' ' && text[at] != '\t' && text[at] != '\r') return false;
  }
  return true;
}

// text is a key line from just below its root on: "\name\name...]" or "]". A name may hold a
// ']', so only the last one on the line ends the path. Most keys differ from names in their
// first letters, and are told apart there.
Relation Relate(std::string_view text, const std::vector<std::string>& names) {
  std::size_t at = 0;
  for (const auto& name : names) {
    if (PathEndsAt(text, at)) return Relation::Ancestor;
    ++at;  // the '\' before the next name
    if (text.size() - at < name.size() || !SameName(text.substr(at, name.size()), name)) {
      return Relation::Unrelated;
    }
    at += name.size();
    if (at >= text.size() || (text[at] != '\\' && !PathEndsAt(text, at))) {
      return Relation::Unrelated;
    }
  }
  return PathEndsAt(text, at) ? Relation::Same : Relation::Descendant;
}

// A key's deletion takes the keys below it too.
bool Deletes(Relation relation) {
  return relation == Relation::Same || relation == Relation::Ancestor;
}

// The name and the data of a value line; false for a line that is not one.
bool SplitValueLine(std::string_view line, std::string* name, std::string_view& data) {
  if (line.empty()) return false;
  if (line.front() == '@') {
    line.remove_prefix(1);
    if (name != nullptr) name->clear();
  } else if (name != nullptr) {
    auto quoted = TakeQuoted(line);
    if (!quoted) return false;
    *name = std::move(*quoted);
  } else if (!SkipQuoted(line)) {
    return false;
  }
  line = TrimLeft(line);
  if (line.empty() || line.front() != '=') return false;
  data = TrimLeft(line.substr(1));
  return true;
}

}  // namespace

// Where things stand in a block's lines: the last entry of a name, and where a new value goes.
struct RegDocument::Scan {
  struct At {
    std::size_t Part = 0;
    std::size_t Offset = 0;
  };
  bool Found = false;
  bool Deleted = false;  // the entry found is the value's deletion
  At EntryBegin;         // the entry found, its lines all in one piece
  At EntryEnd;
  std::string Name;  // as the entry writes it, which a change keeps
  RegistryValue Value;
  At NewValueAt;  // after the last value, or else after the last comment, or else at the start

  static Scan Of(const Body& body, std::string_view name);
  static void Insert(Body& body, At at, std::string lines);
  static void Replace(Body& body, At begin, At end, std::string lines);
};

RegDocument::Scan RegDocument::Scan::Of(const Body& body, std::string_view name) {
  Scan scan;
  bool valueSeen = false;
  std::string entryName;
  for (std::size_t piece = 0; piece < body.size(); ++piece) {
    LineReader reader(body[piece].Text());
    while (!reader.AtEnd()) {
      const std::size_t begin = reader.Offset();
      const std::string_view line = Trim(reader.Next());
      if (line.empty()) continue;
      std::string_view data;
      if (line.front() == ';' || !SplitValueLine(line, &entryName, data)) {
        if (!valueSeen) scan.NewValueAt = {piece, reader.Offset()};
        continue;
      }
      const bool named = SameName(entryName, name);
      const bool deletion = data == "-";
      // Read past its continuation lines; the value only for the name looked for.
      if (!deletion) ParseValueData(data, reader, named ? &scan.Value : nullptr);
      valueSeen = true;
      scan.NewValueAt = {piece, reader.Offset()};
      if (named) {
        scan.Found = true;
        scan.Deleted = deletion;
        scan.Name = entryName;
        scan.EntryBegin = {piece, begin};
        scan.EntryEnd = scan.NewValueAt;
      }
    }
  }
  return scan;
}

// Pieces hold whole entries, and a written one only one, so a written piece is never split.
void RegDocument::Scan::Insert(Body& body, At at, std::string lines) {
  Piece written{{}, std::move(lines)};
  if (body.empty()) {
    body.push_back(std::move(written));
    return;
  }
  const auto place = body.begin() + static_cast<std::ptrdiff_t>(at.Part);
  const std::string_view read = place->Read;
  if (at.Offset == 0) {
    body.insert(place, std::move(written));
  } else if (at.Offset >= place->Text().size()) {
    body.insert(place + 1, std::move(written));
  } else {
    place->Read = read.substr(0, at.Offset);
    Piece rest{read.substr(at.Offset), {}};
    const auto next = body.insert(place + 1, std::move(written));
    body.insert(next + 1, rest);
  }
}

void RegDocument::Scan::Replace(Body& body, At begin, At end, std::string lines) {
  const auto place = body.begin() + static_cast<std::ptrdiff_t>(begin.Part);
  if (place->Read.empty()) {
    place->Written = std::move(lines);
    return;
  }
  const std::string_view read = place->Read;
  Body parts;
  if (begin.Offset > 0) parts.push_back({read.substr(0, begin.Offset), {}});
  parts.push_back({{}, std::move(lines)});
  if (end.Offset < read.size()) parts.push_back({read.substr(end.Offset), {}});
  const auto after = body.erase(place);
  body.insert(after, std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
}

RegDocument::RegDocument() {
  auto source = std::make_shared<Source>();
  source->Text = std::string(kHeader) + "\n\n";
  source->LineEnd = kLf;
  source_ = std::move(source);
}

std::optional<RegDocument> RegDocument::Parse(std::string text, std::size_t* failedLine) {
  auto source = std::make_shared<Source>();
  source->Text = std::move(text);
  const std::string_view all = source->Text;
  const std::size_t begin = all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  source->Begin = begin;
  const auto fail = [&](std::size_t at) -> std::optional<RegDocument> {
    if (failedLine != nullptr) {
      *failedLine = 1 + static_cast<std::size_t>(
                            std::count(all.begin() + static_cast<std::ptrdiff_t>(begin),
                                       all.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    }
    return std::nullopt;
  };

  if (const std::size_t zero = all.find('\0', begin); zero != std::string_view::npos) {
    return fail(zero);
  }
  // CRLF and LF both end a line (stray CRs before the end go with it); a CR anywhere else
  // would be a line end of another convention, which this reader does not take.
  for (std::size_t cr = all.find('\r', begin); cr != std::string_view::npos;
       cr = all.find('\r', cr)) {
    cr = all.find_first_not_of('\r', cr);
    if (cr == std::string_view::npos) break;
    if (all[cr] != '\n') return fail(cr);
  }

  LineReader reader(all, begin);
  if (Trim(reader.Next()) != kHeader) return fail(begin);
  // The header's line end is the file's: the one the program's lines take.
  const std::size_t headerEnd = reader.Offset();
  source->LineEnd =
      headerEnd >= begin + 2 && all[headerEnd - 1] == '\n' && all[headerEnd - 2] == '\r' ? kCrLf
                                                                                         : kLf;
  bool keySeen = false;
  while (!reader.AtEnd()) {
    const std::size_t lineStart = reader.Offset();
    const std::string_view line = Trim(reader.Next());
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const bool deletion = line.size() > 1 && line[1] == '-';
      const std::size_t open = deletion ? 2 : 1;
      if (line.size() < open + 2 || line.back() != ']') return fail(lineStart);
      const std::string_view path = line.substr(open, line.size() - open - 1);
      if (!IsKeyPath(path)) return fail(lineStart);
      keySeen = true;
      const std::string_view root = path.substr(0, path.find('\\'));
      if (SameName(root, kCurrentUserRoot)) {
        const auto pathAt = static_cast<std::size_t>(root.data() + root.size() - all.data());
        source->Keys.emplace_back(pathAt, deletion);
      }
      continue;
    }
    std::string_view data;
    if (!keySeen || !SplitValueLine(line, nullptr, data) ||
        (data != "-" && !ParseValueData(data, reader, nullptr))) {
      return fail(lineStart);
    }
  }
  return RegDocument(std::move(source));
}

std::vector<std::string_view> RegDocument::Pieces() const {
  const std::string_view all = source_->Text;
  std::vector<std::string_view> out;
  const auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    // A last line read without a line end gets one when more follows.
    if (!out.empty() && out.back().back() != '\n') out.push_back(source_->LineEnd);
    out.push_back(piece);
  };
  std::size_t at = source_->Begin;
  for (const auto& [index, block] : changed_) {
    put(all.substr(at, block.Begin - at));
    for (const auto& piece : block.Lines) put(piece.Text());
    at = block.End;
  }
  put(all.substr(at));
  for (const auto& key : added_) {
    if (key.BlankBefore) put(source_->LineEnd);
    put(key.Line);
    for (const auto& piece : key.Lines) put(piece.Text());
  }
  return out;
}

std::string RegDocument::Text() const {
  std::string text;
  for (const auto piece : Pieces()) text += piece;
  return text;
}

// Visits the blocks that may bear on the key of names, the latest first, until visit returns
// false: the keys added, then the source's key lines from the last, deletions among them.
template <class Visit>
void RegDocument::Latest(const std::vector<std::string>& names, Visit&& visit) const {
  constexpr std::size_t kBelowRoot = 1 + kCurrentUserRoot.size();
  for (std::size_t i = added_.size(); i-- > 0;) {
    const auto relation = Relate(std::string_view(added_[i].Line).substr(kBelowRoot), names);
    if (!visit(BlockRef{true, i}, false, relation)) return;
  }
  const std::string_view all = source_->Text;
  const auto& keys = source_->Keys;
  for (std::size_t i = keys.size(); i-- > 0;) {
    const KeyLine key = keys[i];
    if (!visit(BlockRef{false, i}, key.Deletion(), Relate(all.substr(key.PathAt()), names))) {
      return;
    }
  }
}

std::pair<std::size_t, std::size_t> RegDocument::BodyRange(const KeyLine& key) const {
  const std::string_view all = source_->Text;
  LineReader reader(all, key.PathAt());
  reader.Next();  // the rest of the key line
  const std::size_t begin = reader.Offset();
  // Up to the next key line of any root; no value or continuation line starts with a '['.
  while (!reader.AtEnd()) {
    const std::size_t lineStart = reader.Offset();
    const std::string_view line = TrimLeft(reader.Next());
    if (!line.empty() && line.front() == '[') return {begin, lineStart};
  }
  return {begin, all.size()};
}

RegDocument::Body RegDocument::ReadBody(std::pair<std::size_t, std::size_t> range) const {
  Body body;
  const auto [begin, end] = range;
  if (begin < end) body.push_back({std::string_view(source_->Text).substr(begin, end - begin), {}});
  return body;
}

const RegDocument::Body& RegDocument::BodyOf(const BlockRef& block, Body& scratch) const {
  if (block.Added) return added_[block.Index].Lines;
  if (const auto changed = changed_.find(block.Index); changed != changed_.end()) {
    return changed->second.Lines;
  }
  scratch = ReadBody(BodyRange(source_->Keys[block.Index]));
  return scratch;
}

RegDocument::Body& RegDocument::ChangeBody(const BlockRef& block) {
  if (block.Added) return added_[block.Index].Lines;
  auto [changed, isNew] = changed_.try_emplace(block.Index);
  ChangedBlock& lines = changed->second;
  if (isNew) {
    const auto range = BodyRange(source_->Keys[block.Index]);
    std::tie(lines.Begin, lines.End) = range;
    lines.Lines = ReadBody(range);
  }
  return lines.Lines;
}

bool RegDocument::HasKey(std::string_view path) const {
  const auto names = SplitPath(path);
  if (!names) return false;
  if (names->empty()) return true;  // the root is always there
  bool found = false;
  Latest(*names, [&](const BlockRef&, bool deletion, Relation relation) {
    if (deletion) return !Deletes(relation);
    found = relation == Relation::Same || relation == Relation::Descendant;
    return !found;
  });
  return found;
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
  std::optional<RegistryValue> value;
  Body scratch;
  Latest(*names, [&](const BlockRef& block, bool deletion, Relation relation) {
    if (deletion) return !Deletes(relation);
    if (relation != Relation::Same) return true;
    Scan scan = Scan::Of(BodyOf(block, scratch), name);
    if (!scan.Found) return true;
    if (!scan.Deleted) value = std::move(scan.Value);
    return false;
  });
  return value;
}

RegDocument::Change RegDocument::SetValue(std::string_view path, std::string_view name,
                                          const RegistryValue& value) {
  const auto names = SplitPath(path);
  if (!names || !IsStorableName(name)) return Change::Invalid;

  // The latest block of the key since its last deletion takes a new value; the latest entry of
  // the name is changed, or, when it deletes the value, followed by the value.
  std::optional<BlockRef> target;
  Scan targetScan;
  std::optional<BlockRef> foundIn;
  Scan found;
  Body scratch;
  Latest(*names, [&](const BlockRef& block, bool deletion, Relation relation) {
    if (deletion) return !Deletes(relation);
    if (relation != Relation::Same) return true;
    Scan scan = Scan::Of(BodyOf(block, scratch), name);
    if (!target) {
      target = block;
      targetScan = scan;
    }
    if (!scan.Found) return true;
    foundIn = block;
    found = std::move(scan);
    return false;
  });

  const auto lines = [&](std::string_view writtenName) {
    std::string text;
    for (const auto& line : FormatValueLines(writtenName, value)) {
      text += line;
      text += source_->LineEnd;
    }
    return text;
  };
  if (foundIn && found.Deleted) {
    Scan::Insert(ChangeBody(*foundIn), found.EntryEnd, lines(found.Name));
    return Change::Changed;
  }
  if (foundIn) {
    if (found.Value == value) return Change::Unchanged;
    Scan::Replace(ChangeBody(*foundIn), found.EntryBegin, found.EntryEnd, lines(found.Name));
    return Change::Changed;
  }
  if (!target) {
    target = AppendKey(*names);
    targetScan = {};
  }
  Scan::Insert(ChangeBody(*target), targetScan.NewValueAt, lines(name));
  return Change::Changed;
}

bool RegDocument::EndsWithBlankLine() const {
  if (!added_.empty()) return true;  // an added key's lines end with a blank line
  const auto pieces = Pieces();
  std::string_view last = pieces.empty() ? std::string_view() : pieces.back();
  if (!last.empty() && last.back() == '\n') last.remove_suffix(1);
  last = last.substr(last.rfind('\n') + 1);
  while (!last.empty() && last.back() == '\r') last.remove_suffix(1);
  return Trim(last).empty();
}

RegDocument::BlockRef RegDocument::AppendKey(const std::vector<std::string>& names) {
  AddedKey key;
  key.BlankBefore = !EndsWithBlankLine();
  key.Line = "[" + std::string(kCurrentUserRoot);
  for (const auto& name : names) key.Line += "\\" + name;
  key.Line += "]";
  key.Line += source_->LineEnd;
  key.Lines.push_back({{}, std::string(source_->LineEnd)});
  added_.push_back(std::move(key));
  return {true, added_.size() - 1};
}

}  // namespace orvanta::store::detail
