# Checks the program's icons as installed in the hicolor theme: in each folder of
# a pixel size a PNG of that size, and a scalable SVG.
#
# usage: cmake -DICONS=<prefix>/share/icons/hicolor -DNAME=kolebaniya-i-volny -P check_icon_theme.cmake

cmake_minimum_required(VERSION 3.25)

set(problems "")
foreach(size 32 48 64 128)
  set(png "${ICONS}/${size}x${size}/apps/${NAME}.png")
  if(NOT EXISTS "${png}")
    string(APPEND problems "missing: ${png}\n")
    continue()
  endif()
  # Signature, then the IHDR chunk with width and height as big-endian 32-bit numbers.
  file(READ "${png}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 24 8 chunk)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    string(APPEND problems "not a PNG: ${png}\n")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    string(APPEND problems "${width} x ${height} pixels instead of ${size} x ${size}: ${png}\n")
  endif()
endforeach()

set(svg "${ICONS}/scalable/apps/${NAME}.svg")
if(NOT EXISTS "${svg}")
  string(APPEND problems "missing: ${svg}\n")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
