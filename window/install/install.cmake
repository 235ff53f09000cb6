# Installing the program: its place in the desktop (menu entry, AppStream data,
# icons), the Debian package, and the Windows version record and icon of the
# program file. Included from window/CMakeLists.txt, after the program target.

include(GNUInstallDirs)

set(kiv_install_dir ${CMAKE_CURRENT_LIST_DIR})
set(kiv_install_id kolebaniya-i-volny)

install(TARGETS kolebaniya-i-volny RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${kiv_install_dir}/${kiv_install_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${kiv_install_dir}/${kiv_install_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Made by make-icons from the window icon's source.
  foreach(size 32 48 64 128)
    install(FILES ${kiv_install_dir}/icons/${kiv_install_id}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${kiv_install_id}.png)
  endforeach()
  install(FILES ${kiv_install_dir}/icons/${kiv_install_id}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The icon resources come from the window icon file at build time, so that the
# program file always carries the very image the window shows.
set(kiv_window_icon_rc ${CMAKE_CURRENT_BINARY_DIR}/window_icon.rc2)
add_custom_command(
  OUTPUT ${kiv_window_icon_rc}
  COMMAND ${CMAKE_COMMAND} -DICON=${PROJECT_SOURCE_DIR}/pictures/WindowIcon.ico
          -DOUTPUT=${kiv_window_icon_rc} -P ${kiv_install_dir}/window_icon_resources.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/pictures/WindowIcon.ico ${kiv_install_dir}/window_icon_resources.cmake
  COMMENT "Making the icon resources of the program file"
  VERBATIM)
# Made on every system: on Linux the resource tests read it.
add_custom_target(kiv_window_icon_resources ALL DEPENDS ${kiv_window_icon_rc})

if(WIN32)
  enable_language(RC)
  set(kiv_program_rc ${kiv_install_dir}/${kiv_install_id}.rc)
  target_sources(kolebaniya-i-volny PRIVATE ${kiv_program_rc})
  set_source_files_properties(${kiv_program_rc} PROPERTIES
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}
    OBJECT_DEPENDS ${kiv_window_icon_rc})
  add_dependencies(kolebaniya-i-volny kiv_window_icon_resources)
endif()

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME ${kiv_install_id})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kolebaniya i volny developers")
set(CPACK_PACKAGE_CONTACT "Kolebaniya i volny developers <kolebaniya-i-volny@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "physics test for pupils: oscillations and waves (Колебания и волны)")
set(CPACK_PACKAGE_DESCRIPTION
"A physics test for school pupils, in Russian: ten multiple-choice questions on
oscillations and waves at one of three levels of difficulty. Each answer is judged
at once, and the test ends with a grade from 2 to 5 on the Russian school scale.

Тест по физике для школьников: десять вопросов о колебаниях и волнах на одном из
трёх уровней сложности. Каждый ответ проверяется сразу, а в конце теста программа
ставит оценку от 2 до 5.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Checks of the installed files, the Debian package and the Windows resources,
# run on Linux. They need desktop-file-utils, appstream, dpkg-dev, file,
# binutils-mingw-w64-i686 and librsvg2-bin, and work under install-check/ in
# the build folder.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
set(kiv_check_dir ${CMAKE_CURRENT_BINARY_DIR}/install-check)
set(kiv_staging ${kiv_check_dir}/staging/usr)
file(MAKE_DIRECTORY ${kiv_check_dir})

add_test(NAME install_into_staging_folder
         COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${kiv_staging})
set_tests_properties(install_into_staging_folder PROPERTIES FIXTURES_SETUP kiv_staging)

add_test(NAME installed_desktop_entry_is_valid
         COMMAND desktop-file-validate
                 ${kiv_staging}/${CMAKE_INSTALL_DATADIR}/applications/${kiv_install_id}.desktop)
# desktop-file-validate exits with 0 after warnings too; only its hints may pass.
set_tests_properties(installed_desktop_entry_is_valid PROPERTIES
  FIXTURES_REQUIRED kiv_staging FAIL_REGULAR_EXPRESSION "(error|warning):")

add_test(NAME installed_metainfo_is_valid
         COMMAND appstreamcli validate --no-net --strict --pedantic
                 ${kiv_staging}/${CMAKE_INSTALL_DATADIR}/metainfo/${kiv_install_id}.metainfo.xml)
set_tests_properties(installed_metainfo_is_valid PROPERTIES FIXTURES_REQUIRED kiv_staging)

add_test(NAME installed_icons_have_their_theme_sizes
         COMMAND ${CMAKE_COMMAND} -DICONS=${kiv_staging}/${CMAKE_INSTALL_DATADIR}/icons/hicolor
                 -DNAME=${kiv_install_id} -P ${kiv_install_dir}/check_icon_theme.cmake)
set_tests_properties(installed_icons_have_their_theme_sizes PROPERTIES FIXTURES_REQUIRED kiv_staging)

add_test(NAME desktop_icons_are_made_from_window_icon_source
         COMMAND bash ${kiv_install_dir}/make-icons --check)

add_test(NAME deb_package_carries_program_and_qt_dependencies
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                 -DOUT=${kiv_check_dir}/deb -DNAME=${kiv_install_id}
                 -P ${kiv_install_dir}/check_deb_package.cmake)
# cpack first brings the build up to date, which must not relink programs that other tests are running.
set_tests_properties(deb_package_carries_program_and_qt_dependencies PROPERTIES RUN_SERIAL ON)

# The resource script compiled as the Windows build compiles it, then read back.
# The host's C preprocessor stands in for the MinGW compiler's.
add_test(NAME windows_resources_compile
         COMMAND i686-w64-mingw32-windres
                 --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
                 --include-dir=${CMAKE_CURRENT_BINARY_DIR} --output-format=res
                 --input=${kiv_install_dir}/${kiv_install_id}.rc
                 --output=${kiv_check_dir}/${kiv_install_id}.res)
set_tests_properties(windows_resources_compile PROPERTIES FIXTURES_SETUP kiv_windows_resources)

add_executable(program_resources_test ${kiv_install_dir}/program_resources_test.cpp)
set_target_properties(program_resources_test PROPERTIES AUTOMOC ON AUTOMOC_COMPILER_PREDEFINES OFF)
target_compile_definitions(program_resources_test PRIVATE
  KIV_RESOURCES_FILE="${kiv_check_dir}/${kiv_install_id}.res"
  KIV_WINDOW_ICON_FILE="${PROJECT_SOURCE_DIR}/pictures/WindowIcon.ico"
  KIV_VERSION="${PROJECT_VERSION}")
target_link_libraries(program_resources_test PRIVATE kiv_options Qt6::Core Qt6::Test)
add_test(NAME program_file_carries_version_record_and_icon COMMAND program_resources_test)
set_tests_properties(program_file_carries_version_record_and_icon PROPERTIES
  FIXTURES_REQUIRED kiv_windows_resources)
