# SPDX-FileCopyrightText: 2026 KxCommonLib developers
# SPDX-License-Identifier: MIT
#
# cmake -DTAGS=FILE -DSOURCE_DIR=DIR -DGENERATED_DIR=DIR -P RelativeTagPaths.cmake: Doxygen writes
# each header's absolute folder into the tag file; the installed file names it as a consumer
# includes it (include/KxCommon/), wherever the tree was built.
file(READ "${TAGS}" tags)
# The generated headers' folder first: the build tree may lie inside the source tree.
string(REPLACE "<path>${GENERATED_DIR}/" "<path>" tags "${tags}")
string(REPLACE "<path>${SOURCE_DIR}/" "<path>" tags "${tags}")
file(WRITE "${TAGS}" "${tags}")
