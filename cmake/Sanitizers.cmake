# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first fault. The fuzz target uses them;
# AMBREL_SANITIZE builds a whole configuration with them (scripts/test.sh runs the drawing fuzz test there).
set(AMBREL_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(AMBREL_SANITIZE)
  add_compile_options(${AMBREL_SANITIZERS})
  add_link_options(${AMBREL_SANITIZERS})
endif()
