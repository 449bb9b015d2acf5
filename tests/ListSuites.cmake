# Read by CTest: registers each suite of a test program under the label of the area that its file lies in.

# Pairs of a label and a pattern for the path; the first match wins.
set(areas
    journeys "journeys/"
    login "(login|setting|bl/user)/"
    orders "(orders|exchanges)/"
    ticket "(ticket|books)/"
    marketdata "(marketdata|indices|depth|charts)/"
    alerts "(alerts|statistics)/"
    news "(news|calculators)/"
    reports "reports/"
    marketwatch "(marketwatch|lookup|renderers)/"
    instruments "bl/"
    communication "(crypto|communication|common/bus)/"
    vocabulary "common/"
    shell ".")

function(area_of file result)
    string(REGEX REPLACE ".*tests/" "" path "${file}")
    while(areas)
        list(POP_FRONT areas label pattern)
        if(path MATCHES "${pattern}")
            set(${result} ${label} PARENT_SCOPE)
            return()
        endif()
    endwhile()
endfunction()

function(list_suites program)
    execute_process(COMMAND ${program} --gtest_list_tests --gtest_output=xml:${program}.xml
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${program}.xml lines REGEX "<test(suite|case) ")
    foreach(line IN LISTS lines)
        if(line MATCHES "<testsuite name=\"([^\"]+)\"")
            set(suite ${CMAKE_MATCH_1})
        elseif(suite AND line MATCHES " file=\"([^\"]+)\"")
            area_of(${CMAKE_MATCH_1} label)
            add_test(${suite} ${program} --gtest_filter=${suite}.* --gtest_brief=1)
            set_tests_properties(${suite} PROPERTIES LABELS ${label})
            unset(suite)
        endif()
    endforeach()
endfunction()
