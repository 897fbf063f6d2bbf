# Warning flags for our own targets; ORVANTA_WARNINGS_AS_ERRORS turns them into errors (ci preset).
option(ORVANTA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(orvanta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast)
  if(ORVANTA_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
