# The engine computes in the x87 80-bit extended format. Refuse to build where long double is
# anything else, rather than silently give other digits.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64, \"\");
  #if !defined(__i386__) && !defined(__x86_64__)
  #error not x86
  #endif
  int main() { return 0; }" ORVANTA_HAS_X87_LONG_DOUBLE)
if(NOT ORVANTA_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "Orvanta needs the x87 80-bit extended long double (a 64-bit significand), as GCC and Clang "
    "provide on x86 and x86-64. This compiler or target has another long double; the answers "
    "would differ in their last digits, so the build stops here.")
endif()
