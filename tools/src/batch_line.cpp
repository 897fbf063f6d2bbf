// One request line of the batch split into its fields and answered: the part of the batch that
// needs neither the readers nor the threads, so the web module links it on its own.
#include <string>
#include <string_view>

#include "orvanta/convert/batch.h"
#include "orvanta/convert/request.h"

namespace orvanta::convert {
namespace {

// The field up to the next tab, which is consumed; false when there is no tab.
bool NextField(std::string_view& rest, std::string_view& field) {
  const std::size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  field = rest.substr(0, tab);
  rest.remove_prefix(tab + 1);
  return true;
}

}  // namespace

bool AnswerBatchLine(std::string_view line, const engine::Separators& separators,
                     std::string& out) {
  std::string_view rest = line;
  Request request;
  bool wellFormed = NextField(rest, request.Category) && NextField(rest, request.Source);
  if (wellFormed && !IsTemperature(request.Category)) wellFormed = NextField(rest, request.Target);
  if (!wellFormed) {
    out +=
        "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
        "Temperature<TAB>F2C|C2F<TAB>VALUE\n";
    return false;
  }
  request.Value = rest;
  const RequestResult result = AnswerRequest(request, separators, out);
  switch (result.Kind) {
    case Outcome::Answer: break;
    case Outcome::Entry: out += "!entry"; break;
    case Outcome::None: out += "!none"; break;
    case Outcome::Error: out.append("!error ").append(result.Message); break;
    case Outcome::Unknown: out.append("!bad ").append(result.Message); break;
  }
  out += '\n';
  return result.Kind != Outcome::Unknown;
}

}  // namespace orvanta::convert
