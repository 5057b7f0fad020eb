# Runs the client with a script on a fresh data folder and checks its status and its screen dump
# (EXPECT: the texts the dump must hold, a list; by default those of the consent-to-login run;
# ARGS: more arguments for the client, a list;
# ABSENT_AT_END: texts the last dump printed must not hold;
# EXPECT_MATCH: regular expressions the dump must match, a list;
# ABSENT_MATCH: regular expressions no dump may match, a list (both read the dump without its
# "sounds:" lines unless the pattern names them, so that a screen's pattern need not know what
# played);
# EXPECT_LOG: texts the log must hold, a list;
# EXPECT_LOG_MATCH: regular expressions the log must match, a list;
# ABSENT_LOG: texts the log must not hold, a list;
# CHANGES: regular expressions with one group, each matched in the first and the last dump, whose
# captures must differ (a clock that runs on the screen);
# SAME_FIGURES: pairs "<dump regex>@@<log regex>", each with one group: the first match of each
# must capture the same text (a figure a screen shows and the one the log gives);
# STDIN: play the script as lines typed at the terminal instead of with --script;
# LANGUAGE: the game language the device starts with, such as SLT_DE;
# DEVICE_STORE: a device store file the device starts with (in place of LANGUAGE);
# UNWRITABLE_DATA: a file stands where the data folder goes, so nothing can be saved;
# NO_GDPR_CONSENT: the device is outside the GDPR countries, so only the terms are agreed to;
# NO_CONSENT: the run ends before any consent is asked, so none is saved).
if(NOT DEFINED EXPECT)
  set(EXPECT "popups: AccessTerms" "popups: AccessTerms, GDPRExplain" "UI Root/LoginUI/LoginPanel/IdInput")
endif()
file(REMOVE_RECURSE ${DATA})
if(UNWRITABLE_DATA)
  file(WRITE ${DATA} "not a folder")
elseif(DEFINED DEVICE_STORE)
  configure_file(${DEVICE_STORE} ${DATA}/DeviceStore.json COPYONLY)
elseif(DEFINED LANGUAGE)
  file(WRITE ${DATA}/DeviceStore.json
    "{\"version\": 1, \"strings\": {\"LSK_GameLanguage\": \"${LANGUAGE}\"}}\n")
endif()
# The client's own limit stays inside the test's, so a run that hangs still prints its dump.
if(NOT RUN_SECONDS)
  set(RUN_SECONDS 80)
endif()
if(STDIN)
  execute_process(COMMAND ${CLIENT} --data ${DATA} ${ARGS}
    INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${RUN_SECONDS})
else()
  execute_process(COMMAND ${CLIENT} --data ${DATA} --script ${SCRIPT} ${ARGS}
    INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${RUN_SECONDS})
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "client exited with ${rc}\n${out}\n${err}")
endif()
foreach(expected ${EXPECT})
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the dump lacks '${expected}':\n${out}")
  endif()
endforeach()
# Every dump is checked for what a player must never read. Each kind has its option: an entry
# whose screen must show one names the dump lines that may (regular expressions, a list), and
# only those lines are passed over for that kind:
# SHOWS_PLACEHOLDER (an unfilled "{0}"), SHOWS_KEY (a "String_" sheet name), SHOWS_CODE_NAME (an
# enumeration member such as "ADCT_Japan"), SHOWS_DOUBLED_MARK ("xx5"), SHOWS_HANGUL (Korean in
# another language), SHOWS_BLANK_VALUE (a named value left blank: a text ending in its colon).
# Only the shown texts are read, so object paths and component names never count.
function(dump_check kind pattern what)
  set(lines "${out}")
  foreach(allowed ${SHOWS_${kind}})
    string(REGEX REPLACE "[^\n]*${allowed}[^\n]*" "" lines "${lines}")
  endforeach()
  string(REGEX MATCH "${pattern}" found "${lines}")
  if(found)
    message(FATAL_ERROR "${what} (SHOWS_${kind} names the lines that may): ${found}\n${out}")
  endif()
endfunction()
set(inText "[^\n]* text=\"([^\"\n]*[^A-Za-z0-9_\"\n])?")
# The generic error popup of a refusal the error table has no row for names the command and the
# error, for the player to report.
list(APPEND SHOWS_CODE_NAME "NetworkErrorPopup[(]Clone[)]/Explain UILabel[^\n]* text=\"[^\"\n]* [(][A-Za-z]+: EC_[A-Za-z]+[)]\"")
dump_check(PLACEHOLDER "${inText}[{][0-9]+(:[^}\"\n]*)?[}][^\n]*" "a placeholder is not filled")
dump_check(KEY "${inText}String_[A-Za-z][^\n]*" "a text is shown by its key")
dump_check(CODE_NAME
  "${inText}[A-Z][A-Z][A-Z]?[A-Z]?[A-Z]?_[A-Z][^\n]*" "a screen shows a code name")
dump_check(DOUBLED_MARK "${inText}(xx|x×|×x|××) ?[0-9][^\n]*" "a count's mark is doubled")
# A named value left blank: a text whose value after its name and colon is missing ("My rank: ";
# a heading that ends in its colon has no blank after it).
dump_check(BLANK_VALUE "[^\n]* text=\"[^\"\n]*[^ \"\n][:：] +\"[^\n]*" "a value is left blank")
string(FIND "${out}" "PopupType " codeName)
if(NOT codeName EQUAL -1)
  string(SUBSTRING "${out}" ${codeName} 80 shown)
  message(FATAL_ERROR "a screen shows a code name: ${shown}\n${out}")
endif()
if(NOT LANGUAGE STREQUAL "SLT_KR")
  # Hangul syllables are U+AC00 to U+D7A3: EA B0..BF, EB or EC, or ED 80..9E, then one more
  # continuation byte (the regular expressions see bytes).
  string(ASCII 234 ea)
  string(ASCII 235 eb)
  string(ASCII 236 ec)
  string(ASCII 237 ed)
  string(ASCII 128 c80)
  string(ASCII 158 c9e)
  string(ASCII 176 cb0)
  string(ASCII 191 cbf)
  # The language lists name each language in its own script; the developers' slot-equipment
  # test screens speak the developers' language.
  set(SHOWS_HANGUL ${SHOWS_HANGUL}
    "OptionLanguagePopup[(]Clone[)]/Grid/SLT_[A-Z]+/Name "
    "ChangeAllianceLanguagePopup[(]Clone[)]/Table/[0-9]+/Label "
    "UI Root/SlotEquipmentTest")
  dump_check(HANGUL
    "[^\n]*(${ea}[${cb0}-${cbf}]|[${eb}${ec}][${c80}-${cbf}]|${ed}[${c80}-${c9e}])[${c80}-${cbf}][^\n]*"
    "a Korean text shows in another language")
endif()
# No label whose view gives it a text key stays empty.
string(REGEX MATCH "[^\n]* [A-Za-z,]*QorLocalize[A-Za-z,]* [^\n]*text=\"\"" emptyKeyed "${out}")
if(emptyKeyed)
  message(FATAL_ERROR "a keyed label is empty: ${emptyKeyed}\n${out}")
endif()
string(REGEX MATCH "Can't find (DisplayEffectMapping|EffectPrefab)[^\n]*" noEffect "${err}")
if(noEffect)
  message(FATAL_ERROR "an effect cannot be shown: ${noEffect}\n${err}")
endif()
string(REGEX REPLACE "\nsounds: [^\n]*" "" screens "${out}")
foreach(pattern ${ABSENT_MATCH})
  set(dump screens)
  if(pattern MATCHES "sounds: ")
    set(dump out)
  endif()
  string(REGEX MATCH "${pattern}" found "${${dump}}")
  if(found)
    message(FATAL_ERROR "a dump shows '${found}':\n${out}")
  endif()
endforeach()
# A pattern crosses lines best with ".*" ("." takes a newline too): the engine loops over a starred
# single character, but recurses once a line for a starred group such as ([^\n]*\n)*, which
# overflows its stack from the first match to the end of a dump of some 25,000 lines. A group
# that stops within one screen, such as ([^s][^\n]*\n)* (no "screen " line), stays as short.
foreach(pattern ${EXPECT_MATCH})
  set(dump screens)
  if(pattern MATCHES "sounds: ")
    set(dump out)
  endif()
  string(REGEX MATCH "${pattern}" found "${${dump}}")
  if(NOT found)
    message(FATAL_ERROR "the dump matches no '${pattern}':\n${out}")
  endif()
endforeach()
if(DEFINED ABSENT_AT_END)
  string(FIND "${out}" "screen " last REVERSE)
  string(SUBSTRING "${out}" ${last} -1 lastDump)
  foreach(absent ${ABSENT_AT_END})
    string(FIND "${lastDump}" "${absent}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the last dump still holds '${absent}':\n${lastDump}")
    endif()
  endforeach()
endif()
# The first group of a pattern's first match in a text; the run fails when there is none.
function(first_capture text pattern what result)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} matches no '${pattern}':\n${text}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
foreach(pattern ${CHANGES})
  string(FIND "${out}" "screen " last REVERSE)
  string(SUBSTRING "${out}" 0 ${last} firstDumps)
  string(SUBSTRING "${out}" ${last} -1 lastDump)
  first_capture("${firstDumps}" "${pattern}" "no dump before the last" before)
  first_capture("${lastDump}" "${pattern}" "the last dump" after)
  if(before STREQUAL after)
    message(FATAL_ERROR "'${before}' (${pattern}) is the same in the first and the last dump")
  endif()
endforeach()
foreach(expected "local servers stopped" ${EXPECT_LOG})
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks '${expected}':\n${err}")
  endif()
endforeach()
foreach(absent ${ABSENT_LOG})
  string(FIND "${err}" "${absent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the log holds '${absent}':\n${err}")
  endif()
endforeach()
foreach(pattern ${EXPECT_LOG_MATCH})
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "the log matches no '${pattern}':\n${err}")
  endif()
endforeach()
foreach(pair ${SAME_FIGURES})
  string(FIND "${pair}" "@@" cut)
  string(SUBSTRING "${pair}" 0 ${cut} shownPattern)
  math(EXPR rest "${cut} + 2")
  string(SUBSTRING "${pair}" ${rest} -1 loggedPattern)
  first_capture("${out}" "${shownPattern}" "the dump" shown)
  first_capture("${err}" "${loggedPattern}" "the log" logged)
  if(NOT shown STREQUAL logged)
    message(FATAL_ERROR "the dump shows '${shown}' (${shownPattern}) where the log gives '${logged}' (${loggedPattern})")
  endif()
endforeach()
if(UNWRITABLE_DATA)
  return()
endif()
if(NO_CONSENT)
  if(EXISTS ${DATA}/DeviceStore.json)
    file(READ ${DATA}/DeviceStore.json store)
    string(FIND "${store}" "LSK_Terms" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "no consent should be saved:\n${store}")
    endif()
  endif()
  return()
endif()
file(READ ${DATA}/DeviceStore.json store)
if(NO_GDPR_CONSENT)
  # A phone outside the GDPR countries agrees to the terms only.
  string(FIND "${store}" "LSK_Terms" at)
  string(FIND "${store}" "LSK_GDPR" gdpr)
  if(at EQUAL -1 OR NOT gdpr EQUAL -1)
    message(FATAL_ERROR "only the terms' consent should be saved:\n${store}")
  endif()
  return()
endif()
string(FIND "${store}" "LSK_GDPR" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the consents were not saved:\n${store}")
endif()
