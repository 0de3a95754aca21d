# Program launch, power control and the folder list: logic, the posix_spawn and sd-bus
# layers, and their tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZUM_SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)

add_library(zum_frontend_launch STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/posix_spawn_launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdbus_power_control.cpp)
target_include_directories(zum_frontend_launch PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zum_frontend_launch PUBLIC zum_common PRIVATE PkgConfig::ZUM_SYSTEMD)
find_package(Threads REQUIRED)
target_link_libraries(zum_frontend_launch PRIVATE Threads::Threads)

# The program the launch tests start; it records its argv and working directory.
add_executable(launch_recorder ${CMAKE_CURRENT_LIST_DIR}/tests/launch/recorder.c)

add_executable(launch_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/launch/CommandLineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/launch/FolderListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/launch/LaunchProgramTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/launch/PosixSpawnLauncherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/launch/PowerControlTest.cpp)
target_include_directories(launch_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/launch)
target_link_libraries(launch_tests PRIVATE zum_frontend_launch PkgConfig::ZUM_SYSTEMD
  GTest::gtest_main Threads::Threads)
target_compile_definitions(launch_tests PRIVATE
  ZUM_RECORDER="$<TARGET_FILE:launch_recorder>")
add_dependencies(launch_tests launch_recorder)
gtest_discover_tests(launch_tests DISCOVERY_MODE PRE_TEST)
