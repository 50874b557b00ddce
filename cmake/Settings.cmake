# The settings of a build. The program has no command line and no configuration file: these cache variables are
# compiled into it, as in: cmake --preset release -DIVEL_PORTAL_CONTENT=full
# A text that is left empty keeps its working default, which stands in src/game/Settings.h.

set(IVEL_SETTING_LINES "")

# ivel_text_setting(<variable> <member of Settings> <description>)
function(ivel_text_setting variable member description)
    set(${variable} "" CACHE STRING "${description}")
    if(NOT "${${variable}}" STREQUAL "")
        set(line "    settings.${member} = R\"ivel(${${variable}})ivel\";\n")
        set(IVEL_SETTING_LINES "${IVEL_SETTING_LINES}${line}" PARENT_SCOPE)
    endif()
endfunction()

function(ivel_check_setting variable pattern expected)
    if(NOT "${${variable}}" MATCHES "^(${pattern})$")
        message(FATAL_ERROR "${variable} is \"${${variable}}\", but must be ${expected}")
    endif()
endfunction()

ivel_text_setting(IVEL_CONTEST_URL contestUrl "Scheme and host of the contest server; empty: the local server")
ivel_text_setting(IVEL_PORTAL_URL portalUrl "Scheme and host of the maker's portal; empty: the local server")
set(IVEL_PORTAL_CONTENT quiet CACHE STRING "What the local portal offers: quiet, or full with every promotion on")
set_property(CACHE IVEL_PORTAL_CONTENT PROPERTY STRINGS quiet full)

set(IVEL_PLATFORM android CACHE STRING "The kind of phone that the game believes it runs on")
set_property(CACHE IVEL_PLATFORM PROPERTY STRINGS android ios pc)

option(IVEL_DEBUG "The test build: fixed ids, no ads and no toasts" OFF)
option(IVEL_ADS "Ads, videos and offerwalls" ON)
option(IVEL_SHOW_STAT "The engine's statistics overlay" OFF)

ivel_text_setting(IVEL_VERSION versionNumber "The application's version")
ivel_text_setting(IVEL_GAME_ID GAME_ID "The game code")
ivel_text_setting(IVEL_FASHION_ID FASHION_ID "The series code, whose number picks the level items")
ivel_text_setting(IVEL_APP_ID APP_ID "The application id in store links")
ivel_text_setting(IVEL_GAME_PUB GAME_PUB "The publisher word")
ivel_text_setting(IVEL_SCRAMBLER_KEY scramblerKey "The key that scrambles offerwall user ids")
ivel_text_setting(IVEL_SCRAMBLER_ALPHABET scramblerAlphabet "The alphabet of scrambled offerwall user ids")

foreach(id admob_app_id admob_banner_id admob_full_id admob_exit_id admob_video_id admob_ios_banner admob_ios_full
        unity_ads_id unity_ads_id_ios)
    string(TOUPPER IVEL_${id} variable)
    ivel_text_setting(${variable} ads.${id} "An id given by the ad network")
endforeach()
ivel_text_setting(IVEL_TARVEL_ACTIVE ads.tarvel_active "true or false: the offerwall extension's tarvel service")
ivel_text_setting(IVEL_ADZEL_ACTIVE ads.adzel_active "true or false: the offerwall extension's adzel service")

foreach(variable IVEL_CONTEST_URL IVEL_PORTAL_URL)
    ivel_check_setting(${variable} "(https?://.*[^/])?" "an http or https address without a closing slash")
endforeach()
foreach(variable IVEL_GAME_ID IVEL_FASHION_ID)
    ivel_check_setting(${variable} "([A-Za-z][0-9][0-9][0-9][0-9])?" "a letter and four digits")
endforeach()
ivel_check_setting(IVEL_VERSION "([0-9]+(\\.[0-9]+)?)?" "a number with at most one point")
ivel_check_setting(IVEL_PORTAL_CONTENT "quiet|full" "quiet or full")
ivel_check_setting(IVEL_PLATFORM "android|ios|pc" "android, ios or pc")
string(TOUPPER ${IVEL_PLATFORM} IVEL_PLATFORM_NAME)

configure_file(${PROJECT_SOURCE_DIR}/src/desktop/BuildSettings.h.in
    ${PROJECT_BINARY_DIR}/generated/desktop/BuildSettings.h @ONLY)
