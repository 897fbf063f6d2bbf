// The store file reader on arbitrary text: it parses or rejects, never crashes, and what it
// writes back parses again to the same text, also after a change of one value, which the text
// then holds.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "orvanta/store/reg_document.h"

using orvanta::store::RegistryValue;
using orvanta::store::detail::RegDocument;

namespace {

void RequireRoundTrip(const RegDocument& document) {
  const std::string text = document.Text();
  const auto again = RegDocument::Parse(text);
  if (!again || again->Text() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::Input input(data, size);
  const auto choice = input.Take<std::uint8_t>();
  auto document = RegDocument::Parse(std::string(input.Rest()));
  if (!document) return 0;
  RequireRoundTrip(*document);

  const std::string path = "Orvanta.ini\\Last Used Source and Dest";
  const std::string name = choice & 1 ? "Weights From" : "weights to";
  if (document->AddKey(path) == RegDocument::Change::Invalid) std::abort();
  // A string with characters that need escapes, or a value of any type from the input's bytes.
  RegistryValue value = orvanta::store::MakeStringValue(std::to_string(choice) + "\"\\");
  if (choice & 2) {
    value.Type = static_cast<orvanta::store::RegistryType>(choice >> 2);
    const std::string_view bytes = input.Rest().substr(0, 40);
    value.Data.assign(bytes.begin(), bytes.end());
  }
  if (document->SetValue(path, name, value) == RegDocument::Change::Invalid) std::abort();
  RequireRoundTrip(*document);
  const auto read = document->FindValue(path, name);
  if (!read || !(*read == value)) std::abort();
  // The text written reads back to the value set, whatever the deletions and repeats around it.
  const auto reread = RegDocument::Parse(document->Text());
  if (!reread || !(reread->FindValue(path, name) == value)) std::abort();
  return 0;
}
