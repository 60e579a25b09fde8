# Run by `cmake --install`: writes the three desktop entries into <prefix>/<datadir>/applications,
# each Exec naming its program in <prefix>/<bindir> for the prefix actually installed to. A plain
# path is written as it stands (Debian 12's xdg-open takes the first word of Exec and knows no
# quoting); any other is quoted as the desktop entry spec says.
foreach(name pelko pelko-share pelko-widget)
  if(IS_ABSOLUTE "${PELKO_INSTALL_BINDIR}")
    set(program "${PELKO_INSTALL_BINDIR}/${name}")
  else()
    set(program "${CMAKE_INSTALL_PREFIX}/${PELKO_INSTALL_BINDIR}/${name}")
  endif()
  if(program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(exec "${program}")
  else()
    # Inside the quotes \ " ` $ take a backslash, which the string escapes of the file double;
    # a % is doubled so that it is no field code.
    string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
    string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\\\`" quoted "${quoted}")
    string(REPLACE "$" "\\\\$" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(exec "\"${quoted}\"")
  endif()
  file(READ "${PELKO_DESKTOP_SOURCES}/${name}.desktop.in" template)
  string(REPLACE "@EXEC@" "${exec}" entry "${template}")
  if(IS_ABSOLUTE "${PELKO_INSTALL_DATADIR}")
    set(applications "$ENV{DESTDIR}${PELKO_INSTALL_DATADIR}/applications")
  else()
    set(applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PELKO_INSTALL_DATADIR}/applications")
  endif()
  message(STATUS "Installing: ${applications}/${name}.desktop")
  file(WRITE "${applications}/${name}.desktop" "${entry}")
endforeach()
