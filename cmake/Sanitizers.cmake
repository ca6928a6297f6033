# A checked build: AddressSanitizer and UndefinedBehaviorSanitizer for the
# whole suite, every report fatal. With TASTOVKA_FUZZ (clang only) the code
# also carries libFuzzer's coverage instrumentation and the fuzz targets are
# built; the same build then runs both the suite and the fuzzers.
option(TASTOVKA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TASTOVKA_FUZZ "Build the libFuzzer targets (clang; implies TASTOVKA_SANITIZE)" OFF)

if(TASTOVKA_SANITIZE OR TASTOVKA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(TASTOVKA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TASTOVKA_FUZZ needs clang++ (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
