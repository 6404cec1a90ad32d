# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first fault. The fuzz target uses them;
# AMBREL_SANITIZE builds a whole configuration with them (scripts/test.sh runs the drawing fuzz test there).
# GCC's "undefined" leaves out out-of-range conversions from floating point; they are asked for by name.
set(AMBREL_SANITIZERS -fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
if(AMBREL_SANITIZE)
  add_compile_options(${AMBREL_SANITIZERS})
  add_link_options(${AMBREL_SANITIZERS})

  # Every executable of the configuration carries the sanitizers' options (cmake/SanitizerDefaults.cpp), so
  # that CTest, the end-to-end scripts and a program started by hand all run with the same ones.
  function(ambrel_add_sanitizer_defaults directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
        # The program alone talks to the display server's libraries, whose allocations only a full stack
        # names; the tests keep the fast stacks, which cost a quarter of the time.
        if(target STREQUAL "ostrel")
          target_compile_definitions(${target} PRIVATE AMBREL_FULL_ALLOCATION_STACKS)
        endif()
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
      ambrel_add_sanitizer_defaults(${subdirectory})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ambrel_add_sanitizer_defaults ${CMAKE_SOURCE_DIR})
endif()
