// The REGEDIT4 text in memory: the text as read, an index of its current user's key lines, and
// the program's changes beside them. Written back, every line the program did not change is the
// same bytes as read, line ends included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store::detail {

class RegDocument {
public:
  enum class Change { Unchanged, Changed, Invalid };

  // A document with the header and nothing else.
  RegDocument();
  // Nothing when the text is not REGEDIT4 as this reader understands it; then *failedLine,
  // when given, is the first line (from 1) that is not. A byte-order mark is skipped and not
  // part of the document. The document keeps the text, and little more.
  static std::optional<RegDocument> Parse(std::string text, std::size_t* failedLine = nullptr);

  // The document's text in pieces, which stay valid until the next change. Lines written by the
  // program end as the header line does (LF when it has no line end).
  std::vector<std::string_view> Pieces() const;
  std::string Text() const;

  bool HasKey(std::string_view path) const;
  Change AddKey(std::string_view path);
  std::optional<RegistryValue> FindValue(std::string_view path, std::string_view name) const;
  Change SetValue(std::string_view path, std::string_view name, const RegistryValue& value);

private:
  // A key line of the current user's root, "[HKEY_CURRENT_USER...]" or its deletion
  // "[-HKEY_CURRENT_USER...]"; lines of other roots are kept and never matched, so not indexed.
  // Eight bytes each, as a store may be little else.
  class KeyLine {
  public:
    KeyLine(std::size_t pathAt, bool deletion) : code_(std::uint64_t{pathAt} * 2 + deletion) {}
    // Where the path below the root starts: a '\' or the final ']'.
    std::size_t PathAt() const { return static_cast<std::size_t>(code_ / 2); }
    bool Deletion() const { return code_ % 2 != 0; }

  private:
    std::uint64_t code_;
  };
  // The text as read, shared by the copies of a document.
  struct Source {
    std::string Text;
    std::size_t Begin = 0;     // past a byte-order mark
    std::string_view LineEnd;  // of the program's lines
    std::deque<KeyLine> Keys;
  };
  // Lines of a key's block: as read (a part of the source) or as the program wrote them (one
  // value or one blank line, with its line end).
  struct Piece {
    std::string_view Read;
    std::string Written;
    std::string_view Text() const { return Read.empty() ? std::string_view(Written) : Read; }
  };
  using Body = std::vector<Piece>;
  // A block of the source that the program changed: its lines after the key line.
  struct ChangedBlock {
    std::size_t Begin = 0;
    std::size_t End = 0;
    Body Lines;
  };
  // A key the program added at the end.
  struct AddedKey {
    bool BlankBefore = false;
    std::string Line;  // the key line with its line end
    Body Lines;
  };
  // A block a change goes to: an indexed key line of the source, or an added key.
  struct BlockRef {
    bool Added = false;
    std::size_t Index = 0;
  };
  struct Scan;

  explicit RegDocument(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

  template <class Visit>
  void Latest(const std::vector<std::string>& names, Visit&& visit) const;
  // The lines after the key line, up to the next key line.
  std::pair<std::size_t, std::size_t> BodyRange(const KeyLine& key) const;
  Body ReadBody(std::pair<std::size_t, std::size_t> range) const;
  // The block's lines as they are now; scratch holds those of a block not changed.
  const Body& BodyOf(const BlockRef& block, Body& scratch) const;
  Body& ChangeBody(const BlockRef& block);
  BlockRef AppendKey(const std::vector<std::string>& names);
  bool EndsWithBlankLine() const;

  std::shared_ptr<const Source> source_;
  std::map<std::size_t, ChangedBlock> changed_;  // by the index of its key line
  std::vector<AddedKey> added_;
};

}  // namespace orvanta::store::detail
