#!/usr/bin/env bash
# cmake --install puts the program, vdxtool and the desktop files in place.
set -eu
CONSTRUCTION=$1
PREFIXE=$(mktemp -d)
trap 'rm -rf "$PREFIXE"' EXIT
DESTDIR= cmake --install "$CONSTRUCTION" --prefix "$PREFIXE" >/dev/null
for fichier in bin/vivadex bin/vdxtool share/applications/vivadex.desktop \
    share/mime/packages/vivadex.xml share/icons/hicolor/scalable/apps/vivadex.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-vivadex-fiche.svg; do
    [ -e "$PREFIXE/$fichier" ] || { echo "absent : $fichier" >&2; exit 1; }
done
grep -q '^MimeType=application/x-vivadex-fiche;$' "$PREFIXE/share/applications/vivadex.desktop"
grep -q 'glob pattern="\*.vdx"' "$PREFIXE/share/mime/packages/vivadex.xml"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$PREFIXE/share/applications/vivadex.desktop"
fi
echo "installation : tout est en place"
