# The stricter builds that `make test` and continuous integration run: warnings as errors, and a
# second build with the address and undefined-behaviour sanitizers.
option(STRICT "Treat compiler warnings as errors" OFF)
if(STRICT)
  add_compile_options(-Werror)
endif()

option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SANITIZE)
  # Undefined behaviour ends the test that met it, so it cannot scroll by in a passing run.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
