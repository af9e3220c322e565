# Writes OUTPUT, a header with the program's version and the day of the build; rewritten only when
# its text changes, so a build on the same day compiles nothing again. SOURCE_DATE_EPOCH, when
# set, gives the day (reproducible builds).
string(TIMESTAMP day "%d/%m/%Y")
file(CONFIGURE OUTPUT ${OUTPUT}
     CONTENT "#pragma once\n#define KELVORA_VERSION \"${VERSION}\"\n#define KELVORA_BUILD_DATE \"${day}\"\n"
     @ONLY)
