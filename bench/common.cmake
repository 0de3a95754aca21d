add_executable(common_ini_bench ${CMAKE_CURRENT_LIST_DIR}/common_ini_bench.cpp)
target_link_libraries(common_ini_bench PRIVATE zum_common benchmark::benchmark)
