#!/bin/sh
# Refreshes the Kannada interface translation from the word processor's
# sources and forms: new texts are added unfinished, existing translations
# are kept. Translate with Qt Linguist (linguist resources/translations/yavo_kn.ts);
# the build compiles the file with lrelease.
set -eu
cd "$(dirname "$0")/.."
# Besides the folders, the files of the core and the platform layer whose
# texts the word processor shows: why a file is not read.
lupdate -locations none -no-obsolete -target-language kn_IN -I wordprocessor -I common -I . \
    wordprocessor/app wordprocessor/editor wordprocessor/formats common/widgets \
    common/core/quickbyteslist.cpp common/core/textlinefile.cpp platform/regularfile.cpp \
    -ts resources/translations/yavo_kn.ts
