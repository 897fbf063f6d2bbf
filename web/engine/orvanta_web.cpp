// The C functions the web page calls in the WebAssembly module: the window's answers over the
// engine, the batch's answer to one request line, the window's separator rule, and the store's
// restore and save rules over the browser's storage. Texts are UTF-8 in the module's memory: a
// call's texts are written one after another into the input buffer (orvanta_web_input), each
// passed by its length, and the text a call gives stays in the output buffer until the next
// call (orvanta_web_output, orvanta_web_output_size). The separators the requests are answered
// with are set apart, as they change seldom (orvanta_web_set_separators). web/src/engine.js
// wraps them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvanta/convert/batch.h"
#include "orvanta/engine/categories.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/engine/number_text.h"
#include "orvanta/engine/separators.h"
#include "orvanta/engine/temperature.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"

namespace {

using namespace orvanta;

std::string input;
std::string output;
engine::Separators separators;

// The input buffer's texts in the order they were written.
class InputTexts {
public:
  std::string_view Next(std::size_t size) {
    const std::string_view text = std::string_view(input).substr(at_, size);
    at_ += text.size();
    return text;
  }

private:
  std::size_t at_ = 0;
};

// What the window shows for a button's request: the kinds engine.js names.
enum class Shown : int {
  Information = 0,  // the answer line or the entry message, in the Information box
  Error = 1,        // the error box's message
  Nothing = 2,      // no box: the target list has no entry selected
  BadRequest = 3,   // no such category: the page's own mistake, never the window's
};

// The window's guard around a request: a value that is not a number shows the entry message,
// any other error the error box with the full stop rule.
template <typename Request>
int Guarded(Request request) {
  output.clear();
  try {
    return static_cast<int>(request() ? Shown::Information : Shown::Nothing);
  } catch (const engine::EConvertError&) {
    output = engine::EntryMessage;
    return static_cast<int>(Shown::Information);
  } catch (const std::exception& error) {
    output = engine::WithFullStop(error.what());
    return static_cast<int>(Shown::Error);
  } catch (...) {
    output = engine::WithFullStop("Unexpected error");
    return static_cast<int>(Shown::Error);
  }
}

// One of the browser's stored texts as the store sees it: every name holds the text the page
// read, or nothing when it read none; a value the store sets is kept as its text.
class StoredTextRegistry final : public store::RegistryBackend {
public:
  explicit StoredTextRegistry(std::optional<std::string_view> text = std::nullopt) : text_(text) {}
  bool OpenKey(std::string_view) override { return true; }
  bool CreateKey(std::string_view) override { return true; }
  std::optional<store::RegistryValue> QueryValue(std::string_view, std::string_view) override {
    if (!text_) return std::nullopt;
    return store::MakeStringValue(*text_);
  }
  bool SetValue(std::string_view, std::string_view, const store::RegistryValue& value) override {
    // A string value's data ends with its zero byte.
    written_.assign(value.Data.begin(), value.Data.end());
    if (!written_.empty() && written_.back() == '\0') written_.pop_back();
    return true;
  }
  const std::string& Written() const { return written_; }

private:
  std::optional<std::string_view> text_;
  std::string written_;
};

// A list of a given size, which selects as a drop-down list does: an index outside it selects
// no entry.
class SizedList final : public store::SelectionList {
public:
  SizedList() = default;
  explicit SizedList(int size, int index = -1) : size_(size), index_(index) {}
  int SelectedIndex() const override { return index_; }
  void SetSelectedIndex(int index) override { index_ = index >= 0 && index < size_ ? index : -1; }

private:
  int size_ = 0;
  int index_ = -1;
};

// The store's twelve lists, all alike.
struct TwelveLists {
  explicit TwelveLists(const SizedList& list) {
    for (std::size_t i = 0; i < store::kSelectionCount; ++i) {
      lists[i] = list;
      pointers[i] = &lists[i];
    }
  }
  std::array<SizedList, store::kSelectionCount> lists{};
  std::array<store::SelectionList*, store::kSelectionCount> pointers{};
};

// The list a stored name belongs to: "cbx" and the name without its spaces, as the window names
// its lists after the category's title ("Weights From": cbxWeightsFrom).
std::string ControlName(std::string_view valueName) {
  std::string name = "cbx";
  for (const char c : valueName) {
    if (c != ' ') name += c;
  }
  return name;
}

}  // namespace

extern "C" {

// Room for size bytes of input; the pointer holds until the next call of this function.
char* orvanta_web_input(std::size_t size) {
  input.resize(size);
  return input.data();
}

const char* orvanta_web_output() { return output.data(); }
std::size_t orvanta_web_output_size() { return output.size(); }

// The six categories in pane order, a line each: the title and the units, split by tabs.
void orvanta_web_categories() {
  output.clear();
  for (const engine::TMeasureCategory* category : engine::Categories()) {
    output += category->Title;
    for (const std::string_view unit : category->Units) {
      output += '\t';
      output += unit;
    }
    output += '\n';
  }
}

// The twelve names the store keeps the selections under, in its order, a line each with the
// list's name after a tab.
void orvanta_web_selection_names() {
  output.clear();
  for (const std::string_view name : store::kSelectionValueNames) {
    output += name;
    output += '\t';
    output += ControlName(name);
    output += '\n';
  }
}

// The separators of the requests that follow: the input holds the decimal and the group
// separator, as they are (orvanta_web_separators gives the window's for a locale's settings).
void orvanta_web_set_separators(std::size_t decimalSize, std::size_t groupSize) {
  InputTexts texts;
  separators.Decimal = texts.Next(decimalSize);
  separators.Group = texts.Next(groupSize);
}

// A category pane's button for the value text in the input; the result is a Shown, with the
// box's text in the output.
int orvanta_web_convert(int category, int source, int target, std::size_t valueSize) {
  const auto categories = engine::Categories();
  if (category < 0 || static_cast<std::size_t>(category) >= categories.size()) {
    output.clear();
    return static_cast<int>(Shown::BadRequest);
  }
  const std::string_view value = InputTexts().Next(valueSize);
  return Guarded([&] {
    return engine::AppendConversionReport(output, *categories[static_cast<std::size_t>(category)],
                                          source, target, value, separators);
  });
}

// The temperature strip's button: Fahrenheit to Celsius when toCelsius is not 0.
int orvanta_web_temperature(int toCelsius, std::size_t valueSize) {
  const std::string_view value = InputTexts().Next(valueSize);
  const auto direction = toCelsius != 0 ? engine::TemperatureDirection::FahrenheitToCelsius
                                        : engine::TemperatureDirection::CelsiusToFahrenheit;
  return Guarded([&] {
    engine::AppendTemperatureReport(output, direction, value, separators);
    return true;
  });
}

// The request line in the input, without its line end, answered as orvanta-convert --batch
// answers it; the output is the answer line without its LF, and the result its length.
std::size_t orvanta_web_batch_line(std::size_t requestSize) {
  const std::string_view request = InputTexts().Next(requestSize);
  output.clear();
  convert::AnswerBatchLine(request, separators, output);
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output.size();
}

// The request lines of the input, each ended by an LF, answered one after another as
// orvanta_web_batch_line answers them, the answers kept in the output with their LFs until it
// holds flushAt bytes and then dropped: the loop of the speed benchmark, without a call from
// JavaScript per line. Returns the number of lines.
std::size_t orvanta_web_batch_lines(std::size_t requestsSize, std::size_t flushAt) {
  std::string_view requests = InputTexts().Next(requestsSize);
  output.clear();
  std::size_t lines = 0;
  while (!requests.empty()) {
    const std::size_t end = requests.find('\n');
    const std::string_view line = requests.substr(0, end);
    requests.remove_prefix(end == std::string_view::npos ? requests.size() : end + 1);
    convert::AnswerBatchLine(line, separators, output);
    ++lines;
    if (output.size() >= flushAt) output.clear();
  }
  return lines;
}

// The separators the engine uses for the locale's decimal and group separators as the browser
// gives them; the output holds the decimal separator and then the group separator, and the
// result is the decimal separator's length.
std::size_t orvanta_web_separators(std::size_t decimalSize, std::size_t groupSize) {
  InputTexts texts;
  const std::string_view decimal = texts.Next(decimalSize);
  const std::string_view group = texts.Next(groupSize);
  const engine::Separators chosen = engine::SeparatorsFromSettings(decimal, group);
  output = chosen.Decimal + chosen.Group;
  return chosen.Decimal.size();
}

// The index a list of listSize entries selects for a stored text (the input; none when
// present is 0), by the store's restore pass: -1 for no entry.
int orvanta_web_restore_index(int present, std::size_t textSize, int listSize) {
  InputTexts texts;
  const std::string_view text = texts.Next(textSize);
  StoredTextRegistry registry(present != 0 ? std::optional(text) : std::nullopt);
  TwelveLists lists{SizedList(listSize)};
  // The value is a string whatever the text, so the pass raises no error of a value's type.
  store::RestoreSelections(registry, lists.pointers);
  return lists.lists[0].SelectedIndex();
}

// The text the store's save pass writes for a list's index, in the output.
void orvanta_web_stored_text(int index) {
  StoredTextRegistry registry;
  TwelveLists lists{SizedList(0, index)};
  store::SaveSelections(registry, lists.pointers);
  output = registry.Written();
}

}  // extern "C"
