# Writes the icon resources of the program file as resource script text, from
# the window icon file, so that the program file shows the very image the
# window shows:
#   icon image 30001 (type 3): the icon file's one image, byte for byte;
#   icon group 1 (type 14): one entry, which refers to image 30001.
# An ICON statement would let the resource compiler number the images itself,
# so both are written as raw data of their resource types.
#
# usage: cmake -DICON=WindowIcon.ico -DOUTPUT=window_icon.rc2 -P window_icon_resources.cmake

cmake_minimum_required(VERSION 3.25)

set(image_id 30001)
set(group_id 1)

file(READ "${ICON}" icon HEX)
string(LENGTH "${icon}" icon_digits)
math(EXPR icon_bytes "${icon_digits} / 2")

# kiv_little(<var> <offset> <size>): the unsigned little-endian number of <size> bytes at <offset>.
function(kiv_little var offset size)
  set(value 0)
  math(EXPR last "${offset} + ${size} - 1")
  foreach(at RANGE ${last} ${offset} -1)
    math(EXPR digit "${at} * 2")
    string(SUBSTRING "${icon}" ${digit} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${var} ${value} PARENT_SCOPE)
endfunction()

# kiv_rc_words(<var> <hex>): little-endian 16-bit words as raw resource data, eight to a line.
function(kiv_rc_words var hex)
  string(REGEX MATCHALL "...." words "${hex}")
  set(text "")
  set(count 0)
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 2 low)
    string(SUBSTRING "${word}" 2 2 high)
    if(count EQUAL 0)
      string(APPEND text "  ")
    endif()
    string(APPEND text "0x${high}${low},")
    math(EXPR count "(${count} + 1) % 8")
    if(count EQUAL 0)
      string(APPEND text "\n")
    else()
      string(APPEND text " ")
    endif()
  endforeach()
  string(REGEX REPLACE ",[ \n]*$" "\n" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# kiv_hex(<var> <value> <size>): <value> as <size> little-endian bytes in hex.
function(kiv_hex var value size)
  set(hex "")
  foreach(i RANGE 1 ${size})
    math(EXPR byte "${value} % 256" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" byte "${byte}")
    string(LENGTH "${byte}" length)
    if(length EQUAL 1)
      set(byte "0${byte}")
    endif()
    string(APPEND hex "${byte}")
    math(EXPR value "${value} / 256")
  endforeach()
  set(${var} "${hex}" PARENT_SCOPE)
endfunction()

if(icon_bytes LESS 22)
  message(FATAL_ERROR "${ICON}: too short for an icon file")
endif()
kiv_little(reserved 0 2)
kiv_little(type 2 2)
kiv_little(count 4 2)
if(NOT reserved EQUAL 0 OR NOT type EQUAL 1 OR NOT count EQUAL 1)
  message(FATAL_ERROR "${ICON}: not an icon file with exactly one image")
endif()

# The directory entry of the one image: what the group entry repeats.
kiv_little(width 6 1)
kiv_little(height 7 1)
kiv_little(colours 8 1)
kiv_little(planes 10 2)
kiv_little(bits 12 2)
kiv_little(image_bytes 14 4)
kiv_little(image_offset 18 4)
math(EXPR image_end "${image_offset} + ${image_bytes}")
if(image_end GREATER icon_bytes)
  message(FATAL_ERROR "${ICON}: the image runs past the end of the file")
endif()
if(planes EQUAL 0 OR bits EQUAL 0)
  message(FATAL_ERROR "${ICON}: the directory entry must give planes and bits per pixel")
endif()
# Raw resource data is counted in 16-bit words; a bitmap image always fills whole ones.
math(EXPR odd "${image_bytes} % 2")
if(odd)
  message(FATAL_ERROR "${ICON}: the image has an odd number of bytes")
endif()

math(EXPR image_digit "${image_offset} * 2")
math(EXPR image_digits "${image_bytes} * 2")
string(SUBSTRING "${icon}" ${image_digit} ${image_digits} image)

# GRPICONDIR (reserved, type 1, one entry), then GRPICONDIRENTRY: the ICONDIRENTRY
# with the image's resource number in place of its file offset.
set(group "")
foreach(field IN ITEMS "0;2" "1;2" "1;2" "${width};1" "${height};1" "${colours};1" "0;1"
                       "${planes};2" "${bits};2" "${image_bytes};4" "${image_id};2")
  list(GET field 0 value)
  list(GET field 1 size)
  kiv_hex(hex ${value} ${size})
  string(APPEND group "${hex}")
endforeach()

kiv_rc_words(image_words "${image}")
kiv_rc_words(group_words "${group}")
file(WRITE "${OUTPUT}"
"// Made from ${ICON} by window_icon_resources.cmake; do not edit.

// Icon image: the icon file's one image, ${width} x ${height} pixels at ${bits} bits per pixel.
${image_id} 3
BEGIN
${image_words}END

// Icon group: one entry, which refers to image ${image_id}.
${group_id} 14
BEGIN
${group_words}END
")
