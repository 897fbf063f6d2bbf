// Direct access to the x87 unit's control and status words. The extended arithmetic runs on the
// x87 unit, so its status word holds every flag our operations can raise. Each access is a
// volatile asm with a memory clobber, which keeps it in program order with the others and with
// the Opaque() barriers around the operations it guards.
#pragma once

#include <cstdint>

#include "orvanta/engine/extended.h"

namespace orvanta::engine::x87 {

// Status and control word bits of the six exceptions.
inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kDenormal = 0x02;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;
inline constexpr std::uint16_t kUnderflow = 0x10;
inline constexpr std::uint16_t kInexact = 0x20;
inline constexpr std::uint16_t kAllFlags = 0x3F;

// All exceptions masked, 64-bit precision (PC = 11), round to nearest (RC = 00).
inline constexpr std::uint16_t kControlWord = 0x037F;

inline void SetControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }

inline std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}

inline std::uint16_t Status() {
  std::uint16_t sw;
  asm volatile("fnstsw %0" : "=m"(sw) : : "memory");
  return sw;
}

inline void ClearFlags() { asm volatile("fnclex" : : : "memory"); }

// Puts the six exception flags back to the given state; the rest of the environment is kept.
void RestoreFlags(std::uint16_t flags);

// Forces the value through memory at this point of the program: the compiler can neither fold
// the operation that produced it nor move that operation across a neighbouring flag access.
inline void Opaque(Extended& value) { asm volatile("" : "+m"(value) : : "memory"); }

// Throws the error for the first condition in the flags: invalid, zero divide, overflow.
void ThrowOnErrorFlags(std::uint16_t status);

}  // namespace orvanta::engine::x87
