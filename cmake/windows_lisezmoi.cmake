# Lisezmoi.txt of the Windows program folder: the shipped one, with its paragraph on the program
# installed under Linux replaced by the paragraph on the Windows program folder. Both files are
# Windows-1252 with CR LF. file(READ) drops the CRs: the lines are put back together with CR LF.
#   cmake -DSOURCE=Lisezmoi.txt -DPARAGRAPH=Lisezmoi-dossier.txt -DOUTPUT=... -P windows_lisezmoi.cmake
file(READ "${SOURCE}" text)
file(READ "${PARAGRAPH}" windows)
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\r" "" windows "${windows}")
string(FIND "${text}" "\n\nUn programme install" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${SOURCE}: the paragraph on the program installed under Linux is gone; "
                        "update cmake/windows_lisezmoi.cmake")
endif()
math(EXPR start "${start} + 2")
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n\n" length)
# The paragraph with the line end that closes it.
math(EXPR end "${start} + ${length} + 1")
string(SUBSTRING "${text}" 0 ${start} head)
string(SUBSTRING "${text}" ${end} -1 tail)
string(REPLACE "\n" "\r\n" text "${head}${windows}${tail}")
file(WRITE "${OUTPUT}" "${text}")
