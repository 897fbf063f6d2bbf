// orvanta-convert: the conversion engine for scripts and shells.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <getopt.h>

#include "orvanta/convert/batch.h"
#include "orvanta/convert/request.h"
#include "orvanta/convert/separator_check.h"
#include "orvanta/convert/stream_io.h"
#include "orvanta/engine/extended.h"
#include "orvanta/engine/separators.h"

namespace {

using namespace orvanta;

constexpr int kExitOk = 0;
constexpr int kExitEntry = 1;
constexpr int kExitUsage = 2;
constexpr int kExitError = 3;

constexpr const char* kUsage =
    "Usage: orvanta-convert [OPTIONS] CATEGORY FROM TO VALUE\n"
    "       orvanta-convert [OPTIONS] Temperature F2C|C2F VALUE\n"
    "       orvanta-convert [OPTIONS] --batch [--jobs N]\n"
    "       orvanta-convert --list | -h | --help | -V | --version\n";

constexpr const char* kHelp =
    "Converts a value between units, with the digits and answer lines of the Orvanta window.\n"
    "\n"
    "CATEGORY is a category title (Weights, \"Linear Measure\", ...) and FROM and TO are unit\n"
    "names or their indices in the category's list (-1 for none); all of them are matched\n"
    "without regard to case. A target outside the list gives no answer. Options come before\n"
    "the request, so a negative index or value is never taken for one; -- ends them.\n"
#if defined(_WIN32)
    "The locale's separators are those of the Windows regional settings (Region in the\n"
    "Control Panel), whatever LC_ALL or LANG say.\n"
#endif
    "\n"
    "Options:\n"
    "      --batch                  answer requests read from standard input, one a line,\n"
    "                               until its end (see Batch mode below)\n"
    "      --decimal-separator=C    use C as the decimal separator instead of the locale's\n"
    "      --group-separator=C      use C (or nothing, when empty) to group thousands\n"
    "                               instead of the locale's. Both also take C as the next\n"
#if defined(_WIN32)
    "                               argument (--group-separator \"\"). Neither may be a digit,\n"
#else
    "                               argument (--group-separator ''). Neither may be a digit,\n"
#endif
    "                               +, -, e, E, a control character or malformed UTF-8,\n"
    "                               nor the other one; the decimal one neither = nor a space\n"
    "      --jobs=N                 with --batch, answer on N threads, from 1 (the default)\n"
    "                               to 64, or 0 for one per core; also --jobs N\n"
    "      --list                   list the categories with their units and indices, and\n"
    "                               the temperature directions\n"
    "  -h, --help                   show this help\n"
    "  -V, --version                show the version\n"
    "\n"
    // The same words as the manual page's BATCH MODE section, which a test compares.
    "Batch mode:\n"
    "  With --batch, each line of standard input is one request, its fields separated by\n"
    "  tab characters:\n"
    "\n"
    "    CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE\n"
    "    Temperature<TAB>F2C<TAB>VALUE\n"
    "    Temperature<TAB>C2F<TAB>VALUE\n"
    "\n"
    "  The value is the rest of the line. Lines end with a line feed, or with a carriage\n"
    "  return and a line feed, so a file written on Windows gives the same answers. A last\n"
    "  line without a line feed is answered too. A carriage return anywhere else, at the\n"
    "  end of such a last line too, stays in the value, which is then not a number. Each\n"
    "  request gets exactly one line on standard output, in the order of the requests:\n"
    "\n"
    "    the answer line   as for a single request;\n"
    "    !entry            the value is not a number;\n"
    "    !none             the target lies outside the unit list, so there is no answer;\n"
    "    !error MESSAGE    another error, for instance an overflow of the arithmetic:\n"
    "                      !error Floating point overflow.\n"
    "    !bad REASON       the line was not understood: too few fields, an unknown\n"
    "                      category, unit or direction, or more than 1048576 bytes\n"
    "                      before its line feed (such a line is read past, not kept).\n"
    "\n"
    "  Answers are written in large blocks and flushed whenever more input has to be\n"
    "  waited for, so a program that writes one request and then reads its answer is\n"
    "  served at once. With --jobs, blocks of requests are answered on several threads\n"
    "  and the answers written in the order of the requests: the output and the exit\n"
    "  status are those of one thread.\n"
    "\n"
    "Examples:\n"
    "  orvanta-convert Weights \"Pounds (avoirdupois)\" Kilograms 1\n"
    "  orvanta-convert Weights 9 4 1\n"
    "  orvanta-convert Temperature F2C 212\n"
#if defined(_WIN32)
    // cmd has no single quotes and no printf.
    "  orvanta-convert --decimal-separator , --group-separator \"\" Weights Grams Kilograms 1,5\n"
    "  orvanta-convert --batch < requests.tsv\n"
#else
    "  orvanta-convert --decimal-separator , --group-separator '' Weights Grams Kilograms 1,5\n"
    "  printf 'Weights\\tGrams\\tKilograms\\t250\\n' | orvanta-convert --batch\n"
#endif
    "  orvanta-convert --batch --jobs 0 < requests.tsv > answers.txt\n"
    "\n"
    "Exit status: 0 answered (or no target), 1 the value is not a number, 2 a usage error,\n"
    "unknown name or (in batch mode) a bad line, 3 another error such as an overflow or\n"
    "output that could not be written.\n";

// Writes a message to standard error: the program's name, the message and text after it.
void Complain(const std::string& message, std::string_view after = {}) {
  std::string text = "orvanta-convert: " + message + "\n";
  text += after;
  convert::WriteText(stderr, text);
}

int UsageError(const std::string& message) {
  Complain(message, kUsage);
  return kExitUsage;
}

// The errno of the first write to standard output that failed, 0 while none has.
int firstWriteError = 0;

void Print(std::string_view text) {
  if (!convert::WriteText(stdout, text) && firstWriteError == 0) {
    firstWriteError = convert::WriteError(errno);
  }
}

// Standard output is buffered, so a full disk or a closed descriptor mostly shows only here,
// at the end. Returns 0, or the errno of what could not be written. A closed descriptor that
// nothing was written to is no error.
int FinishOutput() {
  if (std::fflush(stdout) != 0) {
    return firstWriteError != 0 ? firstWriteError : convert::WriteError(errno);
  }
  if (std::ferror(stdout) != 0) return firstWriteError != 0 ? firstWriteError : EIO;
  if (std::fclose(stdout) != 0 && errno != EBADF) return convert::WriteError(errno);
  return 0;
}

// Answers the request given as arguments; returns the exit status.
int AnswerArguments(const std::vector<std::string_view>& args,
                    const engine::Separators& separators) {
  convert::Request request;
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
  const convert::RequestResult result = convert::AnswerRequest(request, separators, out);
  switch (result.Kind) {
    case convert::Outcome::Answer:
      out += '\n';
      Print(out);
      return kExitOk;
    case convert::Outcome::None: return kExitOk;
    case convert::Outcome::Entry:
      Complain("not a number: '" + std::string(request.Value) + "'");
      return kExitEntry;
    case convert::Outcome::Error: Complain(result.Message); return kExitError;
    case convert::Outcome::Unknown: Complain(result.Message); return kExitUsage;
  }
  return kExitError;
}

// Answers the requests on standard input (--batch); returns the exit status.
int AnswerStandardInput(const engine::Separators& separators, int jobs) {
  convert::BatchCounts counts;
  convert::BatchOptions options;
  options.Jobs = jobs;
  switch (convert::RunBatch(convert::kStandardInput, convert::kStandardOutput, separators, counts,
                            options)) {
    case convert::BatchEnd::InputDone: return counts.Bad == 0 ? kExitOk : kExitUsage;
    case convert::BatchEnd::ReadFailed:
      Complain(std::string("cannot read standard input: ") + std::strerror(errno));
      return kExitError;
    case convert::BatchEnd::WriteFailed:
      Complain(std::string("cannot write standard output: ") + std::strerror(errno));
      return kExitError;
  }
  return kExitError;
}

// Codes of the options without a short form, above every character.
enum LongOption : int {
  kBatchOption = 256,
  kListOption,
  kDecimalOption,
  kGroupOption,
  kJobsOption
};

constexpr option kOptions[] = {
    {"batch", no_argument, nullptr, kBatchOption},
    {"decimal-separator", required_argument, nullptr, kDecimalOption},
    {"group-separator", required_argument, nullptr, kGroupOption},
    {"jobs", required_argument, nullptr, kJobsOption},
    {"list", no_argument, nullptr, kListOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The leading '+' stops at the first word that is not an option, the category, so that the
// indices and values after it (-1, -40) are never read as options. The ':' after it keeps
// getopt quiet: the messages below are the same with every C library.
constexpr const char* kShortOptions = "+:hV";

// What is wrong with the option getopt_long stopped at, returning '?' or ':'. A long option
// that takes no argument and was given one, or needs one and was given none, is named by its
// code in optopt; an unknown long one has 0 there and is the word getopt_long just passed.
std::string OptionProblem(const std::vector<char*>& args) {
  for (const option& o : kOptions) {
    if (o.name != nullptr && o.val == optopt) {
      return "option '--" + std::string(o.name) +
             (o.has_arg == no_argument ? "' doesn't allow an argument" : "' requires an argument");
    }
  }
  if (optopt == 0) return "unrecognized option '" + std::string(args[optind - 1]) + "'";
  return "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
}

// The thread count --jobs gives: 1 to kMaxBatchJobs, or 0 for one per core (as many as the
// bound allows); -1 for anything else.
int ParseJobs(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
  int jobs = 0;
  for (const char digit : text) {
    jobs = jobs * 10 + (digit - '0');
    if (jobs > convert::kMaxBatchJobs) return -1;
  }
  return jobs == 0 ? std::min(convert::UsableCores(), convert::kMaxBatchJobs) : jobs;
}

int Run(std::vector<std::string> arguments) {
  engine::InitArithmetic();
  engine::Separators separators = engine::ReadSystemSeparators();
  convert::SeparatorOrigin origin;
  bool batch = false;
  int jobs = 1;
  bool jobsGiven = false;
  // Our own messages name the program so whatever the path it was started by.
  if (!arguments.empty()) arguments[0] = "orvanta-convert";
  std::vector<char*> args;
  for (std::string& argument : arguments) args.push_back(argument.data());
  const int argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  opterr = 0;
  for (int option;
       (option = getopt_long(argc, args.data(), kShortOptions, kOptions, nullptr)) != -1;) {
    switch (option) {
      case 'h':
        Print(kUsage);
        Print("\n");
        Print(kHelp);
        return kExitOk;
      case 'V': Print("orvanta-convert " ORVANTA_VERSION "\n"); return kExitOk;
      case kListOption: Print(convert::ListOfNames()); return kExitOk;
      case kBatchOption: batch = true; break;
      case kDecimalOption:
        separators.Decimal = optarg;
        origin.DecimalGiven = true;
        break;
      case kGroupOption:
        separators.Group = optarg;
        origin.GroupGiven = true;
        break;
      case kJobsOption:
        jobs = ParseJobs(optarg);
        if (jobs < 0) {
          return UsageError("--jobs takes a number of threads from 1 to " +
                            std::to_string(convert::kMaxBatchJobs) + ", or 0 for one per core: '" +
                            optarg + "'");
        }
        jobsGiven = true;
        break;
      default: return UsageError(OptionProblem(args));
    }
  }
  // Checked as a pair once all options are in, since either one may still be the locale's.
  if (const std::string problem = convert::SeparatorProblem(separators, origin); !problem.empty()) {
    return UsageError(problem);
  }
  const std::vector<std::string_view> positional(args.begin() + optind, args.begin() + argc);
  if (batch) {
    if (!positional.empty()) return UsageError("--batch takes its requests from standard input");
    return AnswerStandardInput(separators, jobs);
  }
  if (jobsGiven) return UsageError("--jobs goes with --batch");
  if (positional.empty()) return UsageError("no request given");
  return AnswerArguments(positional, separators);
}

}  // namespace

int main(int argc, char** argv) {
  convert::UseBinaryStandardStreams();
  convert::FindConsoles();
  const int status = Run(convert::Utf8Arguments(argc, argv));
  if (const int error = FinishOutput(); error != 0) {
    Complain(std::string("cannot write standard output: ") + std::strerror(error));
    return kExitError;
  }
  return status;
}
