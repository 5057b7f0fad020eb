# Every shipped script is catalogued in docs/scripts.md by its file name, so that a newcomer
# finds what each one shows and the options it runs with.
file(GLOB scripts RELATIVE ${SCRIPTS} ${SCRIPTS}/*.txt)
file(READ ${CATALOGUE} catalogue)
set(missing)
foreach(script ${scripts})
  string(FIND "${catalogue}" "`${script}`" at)
  if(at EQUAL -1)
    list(APPEND missing ${script})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "docs/scripts.md does not name: ${missing}")
endif()
