# Which implementation of the 80-bit extended format the engine computes with (ORVANTA_EXTENDED):
# "x87", the hardware's own long double, where the target has the x87 unit; "soft", the engine's
# software arithmetic, anywhere. Both give the same bits; the default is x87 where it exists.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64, \"\");
  #if !defined(__i386__) && !defined(__x86_64__)
  #error not x86
  #endif
  int main() { return 0; }" ORVANTA_HAS_X87_LONG_DOUBLE)
if(ORVANTA_HAS_X87_LONG_DOUBLE)
  set(orvanta_extended_default x87)
else()
  set(orvanta_extended_default soft)
endif()
set(ORVANTA_EXTENDED ${orvanta_extended_default} CACHE STRING
  "Implementation of the extended format: x87 (hardware, x86 only) or soft (software)")
set_property(CACHE ORVANTA_EXTENDED PROPERTY STRINGS x87 soft)
if(NOT ORVANTA_EXTENDED MATCHES "^(x87|soft)$")
  message(FATAL_ERROR "ORVANTA_EXTENDED is '${ORVANTA_EXTENDED}'; it must be x87 or soft")
endif()
if(ORVANTA_EXTENDED STREQUAL "x87" AND NOT ORVANTA_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "ORVANTA_EXTENDED=x87 needs the x87 80-bit long double of GCC or Clang on x86 or x86-64; "
    "configure with ORVANTA_EXTENDED=soft (the default on this target) instead.")
endif()
message(STATUS "Extended arithmetic: ${ORVANTA_EXTENDED}")
