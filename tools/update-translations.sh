#!/usr/bin/env bash
# Gathers every interface text of the sources into the string tables of resources/i18n, keeping
# the translations already made; new texts arrive unfinished, texts gone from the code are dropped.
# Run it after changing interface texts, then translate what is unfinished (Qt Linguist or an
# editor) before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
languages=(en es de it pt_BR nl ja zh_Hans ko)
# French is the source language: its table holds only the plural forms ("1 sujet", "2 sujets").
"$lupdate" -silent -locations none -no-obsolete -pluralonly -source-language fr -target-language fr \
  src -I src -ts resources/i18n/pelko_fr.ts
for language in "${languages[@]}"; do
  "$lupdate" -silent -locations none -no-obsolete -source-language fr -target-language "$language" \
    src -I src -ts "resources/i18n/pelko_${language}.ts"
done
