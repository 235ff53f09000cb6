# Builds the Debian package with CPack and checks that it holds the program with
# its desktop entry, AppStream data and icon, and that dpkg-shlibdeps has given
# it its dependencies on the Qt libraries.
#
# usage: cmake -DCPACK=cpack -DBUILD=<build folder> -DOUT=<folder for the package>
#              -DNAME=kolebaniya-i-volny -P check_deb_package.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()

file(GLOB packages "${OUT}/${NAME}_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package ${NAME}_*.deb in ${OUT}, found: ${packages}\n${log}")
endif()

execute_process(COMMAND dpkg-deb --field "${packages}" Depends
                RESULT_VARIABLE failed OUTPUT_VARIABLE depends ERROR_VARIABLE depends)
if(failed OR NOT depends MATCHES "(^|[ ,])libqt6widgets6([ (,\n]|$)")
  message(FATAL_ERROR "the package does not depend on libqt6widgets6; Depends: ${depends}")
endif()

execute_process(COMMAND dpkg-deb --contents "${packages}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE contents ERROR_VARIABLE contents)
if(failed)
  message(FATAL_ERROR "dpkg-deb cannot list the package:\n${contents}")
endif()
set(missing "")
foreach(path IN ITEMS
    usr/bin/${NAME}
    usr/share/applications/${NAME}.desktop
    usr/share/metainfo/${NAME}.metainfo.xml
    usr/share/icons/hicolor/48x48/apps/${NAME}.png
    usr/share/icons/hicolor/scalable/apps/${NAME}.svg)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    string(APPEND missing "  /${path}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the package lacks:\n${missing}contents:\n${contents}")
endif()
message(STATUS "Depends: ${depends}")
