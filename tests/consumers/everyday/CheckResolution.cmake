# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# cmake -DNM=... -DOBJECT=... -P CheckResolution.cmake: the object, compiled without inlining,
# calls the six exported operators and the four exported non-const accessors, and emits none of
# their const overloads. A call into a DLL goes through its import, __imp_ before the name.
execute_process(COMMAND "${NM}" "${OBJECT}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} ${OBJECT} failed")
endif()
foreach(operator eq ne lt le gt ge)
    if(NOT symbols MATCHES " U (__imp_)?_ZN8KxCommon${operator}ERNS_9KxVersionES1_\n")
        message(FATAL_ERROR "operator ${operator} of two non-const versions does not call the exported operator")
    endif()
    if(symbols MATCHES "_ZN8KxCommon${operator}ERKNS_9KxVersionES2_")
        message(FATAL_ERROR "operator ${operator} of two non-const versions uses the const overload")
    endif()
endforeach()
foreach(accessor 13majorRevision 13minorRevision 15getSemVerString 8toString)
    if(NOT symbols MATCHES " U (__imp_)?_ZN8KxCommon9KxVersion${accessor}Ev\n")
        message(FATAL_ERROR "${accessor} of a non-const version does not call the exported member")
    endif()
    if(symbols MATCHES "_ZNK8KxCommon9KxVersion${accessor}Ev")
        message(FATAL_ERROR "${accessor} of a non-const version uses the const overload")
    endif()
endforeach()
message(STATUS "non-const versions compare and read through the exported operators and members")
