# Read by ctest once each program has listed its cases: those of costs.txt start in order of their seconds, the
# longest first.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/costs.txt lines REGEX "^[^#]")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ ]+" name "${line}")
    string(REGEX MATCH "[0-9.]+$" seconds "${line}")
    set_tests_properties(${name} PROPERTIES COST ${seconds})
endforeach()
