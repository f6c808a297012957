# Warnings are errors everywhere; no fused multiply-add so float results match on every machine.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# g++ 12 reports these from inside the standard library once it inlines at -O2 and above (known false positives).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

option(LB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets (clang only): everything is instrumented for libFuzzer and the sanitizers; only the targets link
# the fuzzer's main. Clang 14 cannot emit the function-type check in coroutines next to the fuzzer's counters
# ("Cannot represent a difference across sections"), so that one check is left out.
# The "Fuzz" build type keeps assertions and debug-only checks on, with line tables only for the reports (the tree
# stays small).
option(LB_FUZZ "Build the libFuzzer targets under fuzz/ (clang)" OFF)
if(LB_FUZZ)
  set(CMAKE_CXX_FLAGS_FUZZ "-O1 -gline-tables-only")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
