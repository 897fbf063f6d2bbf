// Reading typed fields off the front of a fuzzer's input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvanta::fuzz {

class Input {
public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <typename T>
  T Take() {
    T value{};
    const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace orvanta::fuzz
