# Runs the client with a script on a fresh data folder and checks its status and its screen dump
# (EXPECT: the texts the dump must hold, a list; by default those of the consent-to-login run;
# ARGS: more arguments for the client, a list;
# ABSENT_AT_END: texts the last dump printed must not hold;
# EXPECT_MATCH: regular expressions the dump must match, a list;
# ABSENT_MATCH: regular expressions no dump may match, a list;
# EXPECT_LOG: texts the log must hold, a list;
# EXPECT_LOG_MATCH: regular expressions the log must match, a list;
# ABSENT_LOG: texts the log must not hold, a list;
# SAME_FIGURES: pairs "<dump regex>@@<log regex>", each with one group: the first match of each
# must capture the same text (a figure a screen shows and the one the log gives);
# STDIN: play the script as lines typed at the terminal instead of with --script;
# LANGUAGE: the game language the device starts with, such as SLT_DE;
# UNWRITABLE_DATA: a file stands where the data folder goes, so nothing can be saved).
if(NOT DEFINED EXPECT)
  set(EXPECT "popups: AccessTerms" "popups: AccessTerms, GDPRExplain" "UI Root/LoginUI/LoginPanel/IdInput")
endif()
file(REMOVE_RECURSE ${DATA})
if(UNWRITABLE_DATA)
  file(WRITE ${DATA} "not a folder")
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
# No screen a script reaches shows a text by its key, and no effect lacks its display row.
string(REGEX MATCH "text=\"[^\"]*String_[A-Za-z_]+ : -?[0-9]+[^\"]*\"" keyText "${out}")
if(keyText)
  message(FATAL_ERROR "a text is shown by its key: ${keyText}\n${out}")
endif()
# No placeholder shows its code name, and no fixed Korean text reaches a game in another language.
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
  # The language lists name each language in its own script.
  string(REGEX REPLACE "[^\n]*OptionLanguagePopup[(]Clone[)]/Grid/SLT_[A-Z]+/Name [^\n]*" ""
         shown "${out}")
  string(REGEX REPLACE "[^\n]*ChangeAllianceLanguagePopup[(]Clone[)]/Table/[0-9]+/Label [^\n]*" ""
         shown "${shown}")
  # The developer's slot-equipment test screen and its button on the developer panel speak the
  # developers' language; no player reaches them.
  string(REGEX REPLACE "[^\n]*(UI Root/SlotEquipmentTest|LoginIDTest/Panel/SlotEquipmentTest/)[^\n]*"
         "" shown "${shown}")
  string(REGEX MATCH "(${ea}[${cb0}-${cbf}]|[${eb}${ec}][${c80}-${cbf}]|${ed}[${c80}-${c9e}])[${c80}-${cbf}][^\n]*"
         hangul "${shown}")
  if(hangul)
    message(FATAL_ERROR "a Korean text shows in another language: ${hangul}\n${out}")
  endif()
endif()
# No view shows a table's code name (a field object, unit, unit group or hero kind), and no
# label whose view gives it a text key stays empty.
string(REGEX MATCH "text=\"([^\"\n]*[ (/])?(FO|UT|UGT|GMT)_[A-Za-z0-9_]+[^\n]*" codeText "${out}")
if(codeText)
  message(FATAL_ERROR "a view shows a code name: ${codeText}\n${out}")
endif()
string(REGEX MATCH "[^\n]* [A-Za-z,]*QorLocalize[A-Za-z,]* [^\n]*text=\"\"" emptyKeyed "${out}")
if(emptyKeyed)
  message(FATAL_ERROR "a keyed label is empty: ${emptyKeyed}\n${out}")
endif()
string(REGEX MATCH "Can't find (DisplayEffectMapping|EffectPrefab)[^\n]*" noEffect "${err}")
if(noEffect)
  message(FATAL_ERROR "an effect cannot be shown: ${noEffect}\n${err}")
endif()
foreach(pattern ${ABSENT_MATCH})
  string(REGEX MATCH "${pattern}" found "${out}")
  if(found)
    message(FATAL_ERROR "a dump shows '${found}':\n${out}")
  endif()
endforeach()
foreach(pattern ${EXPECT_MATCH})
  string(REGEX MATCH "${pattern}" found "${out}")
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
  if(NOT out MATCHES "${shownPattern}")
    message(FATAL_ERROR "the dump matches no '${shownPattern}':\n${out}")
  endif()
  set(shown "${CMAKE_MATCH_1}")
  if(NOT err MATCHES "${loggedPattern}")
    message(FATAL_ERROR "the log matches no '${loggedPattern}':\n${err}")
  endif()
  if(NOT shown STREQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "the dump shows '${shown}' (${shownPattern}) where the log gives '${CMAKE_MATCH_1}' (${loggedPattern})")
  endif()
endforeach()
if(UNWRITABLE_DATA)
  return()
endif()
file(READ ${DATA}/DeviceStore.json store)
string(FIND "${store}" "LSK_GDPR" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the consents were not saved:\n${store}")
endif()
