# datassemble.cmake - writes one kit resource file from the module files named in INPUTS (a
# semicolon list), in that order, to OUTPUT. Run by vyr_dat_file at build time.
file(WRITE ${OUTPUT}.tmp "# ${NAME} - assembled at build time from one file per kit module.\n")
foreach(input ${INPUTS})
  file(READ ${input} text)
  file(APPEND ${OUTPUT}.tmp "\n${text}")
endforeach()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
