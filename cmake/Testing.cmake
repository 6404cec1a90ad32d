# ambrel_add_test(NAME name SOURCES ... LIBS ... [QT])
# A GoogleTest executable run by CTest; QT gives it a QApplication main that defaults to offscreen.
function(ambrel_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ambrel_qt_test_main ${T_LIBS})
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main ${T_LIBS})
  endif()
  ambrel_warnings(${T_NAME})
  # Parameterised cases keep the name of their row (or its index) alone: with their printed value added,
  # names carry spaces and, for a value without a printer, its bytes.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
