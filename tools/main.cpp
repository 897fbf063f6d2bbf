// orvanta-convert: the conversion engine for scripts and shells.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "orvanta/convert/batch.h"
#include "orvanta/convert/request.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/engine/extended.h"

namespace {

using namespace orvanta;

constexpr int kExitOk = 0;
constexpr int kExitEntry = 1;
constexpr int kExitUsage = 2;
constexpr int kExitError = 3;

constexpr const char* kUsage =
    "Usage: orvanta-convert [OPTIONS] CATEGORY FROM TO VALUE\n"
    "       orvanta-convert [OPTIONS] Temperature F2C|C2F VALUE\n"
    "       orvanta-convert [OPTIONS] --batch\n"
    "       orvanta-convert --list | --help | --version\n";

constexpr const char* kHelp =
    "Converts a value between units, with the digits and answer lines of the Orvanta window.\n"
    "\n"
    "CATEGORY is a category title (Weights, \"Linear Measure\", ...) and FROM and TO are unit\n"
    "names or their indices in the category's list (-1 for none); all of them are matched\n"
    "without regard to case. A target outside the list gives no answer.\n"
    "\n"
    "Options:\n"
    "  --batch                  answer requests from standard input, one a line:\n"
    "                           CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE or Temperature<TAB>F2C<TAB>VALUE;\n"
    "                           each gets one line: the answer, !entry (not a number), !none\n"
    "                           (no target), !error MESSAGE or !bad REASON\n"
    "  --decimal-separator=C    use C as the decimal separator instead of the locale's\n"
    "  --group-separator=C      use C (or nothing, when empty) to group thousands\n"
    "  --list                   list the categories, their units and indices\n"
    "  --help, --version\n"
    "\n"
    "Examples:\n"
    "  orvanta-convert Weights \"Pounds (avoirdupois)\" Kilograms 1\n"
    "  orvanta-convert Weights 9 4 1\n"
    "  orvanta-convert Temperature F2C 212\n"
    "  printf 'Weights\\tGrams\\tKilograms\\t250\\n' | orvanta-convert --batch\n"
    "\n"
    "Exit status: 0 answered (or no target), 1 the value is not a number, 2 a usage error,\n"
    "unknown name or (in batch mode) a bad line, 3 another error such as an overflow.\n";

int UsageError(const std::string& message) {
  std::fprintf(stderr, "orvanta-convert: %s\n%s", message.c_str(), kUsage);
  return kExitUsage;
}

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

int RunOne(const std::vector<std::string_view>& args, const engine::TSeparators& separators) {
  convert::TRequest request;
  request.Category = args[0];
  const bool temperature = convert::IsTemperature(request.Category);
  const std::size_t expected = temperature ? 3 : 4;
  if (args.size() != expected) {
    return UsageError(temperature ? "Temperature takes a direction and a value"
                                  : "a conversion takes CATEGORY FROM TO VALUE");
  }
  request.Source = args[1];
  if (!temperature) request.Target = args[2];
  request.Value = args.back();

  std::string out;
  switch (convert::AnswerRequest(request, separators, out)) {
    case convert::Outcome::Answer:
      out += '\n';
      return WriteText(stdout, out) && std::fflush(stdout) == 0 ? kExitOk : kExitError;
    case convert::Outcome::None:
      return kExitOk;
    case convert::Outcome::Entry: {
      std::string message(engine::EntryMessage);
      message.replace(message.find("\r\n"), 2, "\n");
      std::fprintf(stderr, "%s\n", message.c_str());
      return kExitEntry;
    }
    case convert::Outcome::Error:
      std::fprintf(stderr, "orvanta-convert: %s\n", out.c_str());
      return kExitError;
    case convert::Outcome::Unknown:
      std::fprintf(stderr, "orvanta-convert: %s\n", out.c_str());
      return kExitUsage;
  }
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  engine::InitArithmetic();
  engine::TSeparators separators = engine::ReadSystemSeparators();
  bool batch = false;
  std::vector<std::string_view> positional;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options come before the request, so a negative index or value is never taken for one.
    if (optionsEnded || !arg.starts_with("--")) {
      optionsEnded = true;
      positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs("\n", stdout);
      std::fputs(kHelp, stdout);
      return kExitOk;
    } else if (arg == "--version") {
      std::printf("orvanta-convert %s\n", ORVANTA_VERSION);
      return kExitOk;
    } else if (arg == "--list") {
      return WriteText(stdout, convert::ListOfNames()) ? kExitOk : kExitError;
    } else if (arg == "--batch") {
      batch = true;
    } else if (arg.starts_with("--decimal-separator=")) {
      separators.Decimal = arg.substr(std::strlen("--decimal-separator="));
      if (engine::CodePoints(separators.Decimal) != 1) {
        return UsageError("the decimal separator must be one character");
      }
    } else if (arg.starts_with("--group-separator=")) {
      separators.Group = arg.substr(std::strlen("--group-separator="));
      if (engine::CodePoints(separators.Group) > 1 || engine::CodePoints(separators.Group) < 0) {
        return UsageError("the group separator must be one character or empty");
      }
    } else {
      return UsageError("unknown option " + std::string(arg));
    }
  }
  if (batch) {
    if (!positional.empty()) return UsageError("--batch takes its requests from standard input");
    convert::TBatchCounts counts;
    switch (convert::RunBatch(STDIN_FILENO, STDOUT_FILENO, separators, counts)) {
      case convert::BatchEnd::InputDone:
        return counts.Bad == 0 ? kExitOk : kExitUsage;
      case convert::BatchEnd::ReadFailed:
        std::fprintf(stderr, "orvanta-convert: cannot read standard input: %s\n",
                     std::strerror(errno));
        return kExitError;
      case convert::BatchEnd::WriteFailed:
        std::fprintf(stderr, "orvanta-convert: cannot write standard output: %s\n",
                     std::strerror(errno));
        return kExitError;
    }
    return kExitError;
  }
  if (positional.empty()) return UsageError("no request given");
  return RunOne(positional, separators);
}
