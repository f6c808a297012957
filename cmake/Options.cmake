# Warnings are errors everywhere; no fused multiply-add so float results match on every machine.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

option(LB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
