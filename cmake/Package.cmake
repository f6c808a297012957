# `cmake --install` puts the libraries, their headers, the shipped assets and a package configuration under the
# prefix, so a game team writes find_package(lanebattle) and links lanebattle::game.
include(CMakePackageConfigHelpers)

set(lb_package_targets engine_core engine_tasks engine_io engine_device engine_content engine_text engine_ui
  engine_scenes engine_tween engine_anim engine sdk game)
install(TARGETS ${lb_package_targets} EXPORT lanebattleTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(folder engine sdk ${lb_game_folders})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lanebattle
    FILES_MATCHING PATTERN "*.h")
endforeach()
# The content loader's default assets folder in an installed build (see engine_core's LB_SOURCE_DIR).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/config
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lanebattle)

set(lb_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/lanebattle)
install(EXPORT lanebattleTargets NAMESPACE lanebattle:: DESTINATION ${lb_package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/lanebattleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/lanebattleConfig.cmake INSTALL_DESTINATION ${lb_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/lanebattleConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/lanebattleConfig.cmake ${PROJECT_BINARY_DIR}/lanebattleConfigVersion.cmake
  DESTINATION ${lb_package_dir})
