# Warnings are errors everywhere; no fused multiply-add so float results match on every machine.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# g++ 12 reports these from inside the standard library once it inlines at -O2 and above (known false positives).
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)

option(LB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
