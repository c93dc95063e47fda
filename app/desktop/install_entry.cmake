# Installs the menu entry with the absolute path of the installed program, since a menu need not search PATH. It runs
# at install time, when CMAKE_INSTALL_PREFIX is the prefix that the install was given; TESMIR_ENTRY_TEMPLATE,
# TESMIR_ENTRY_FILE and TESMIR_PROGRAM_FOLDER are set before it.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix "${TESMIR_PROGRAM_FOLDER}" tesmir OUTPUT_VARIABLE program)

# A plain text value escapes only its backslashes.
string(REPLACE "\\" "\\\\" TRY_EXEC "${program}")

# A command line quotes a path with any character that it would take as its own, and escapes four of them inside the
# quotes; the text value's own escapes follow, and a percent sign is doubled.
set(EXEC "${program}")
if(NOT EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" EXEC "${EXEC}")
    set(EXEC "\"${EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" EXEC "${EXEC}")
string(REPLACE "%" "%%" EXEC "${EXEC}")

configure_file("${TESMIR_ENTRY_TEMPLATE}" "${TESMIR_ENTRY_FILE}" @ONLY)
file(INSTALL "${TESMIR_ENTRY_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
