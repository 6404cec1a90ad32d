#!/usr/bin/env bash
# The files of an installed Ambrel below a prefix: desktop entry, metainfo, icons, manual page and user guide.
# Used for `cmake --install` and for the Debian package.
set -u
prefix=$1
id=$2
guide=$3 # the user guide's path as the program names it
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

doc=share/doc/ambrel
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man1/ostrel.1.gz \
    $doc/readme.html $doc/screenshot.png $doc/magnifier.png $doc/copyright $doc/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "$file missing"
done
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=ostrel" "$desktop" || fail "desktop entry does not start ostrel"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"

# A PNG gives its width and height in bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$icon" ] || fail "icon ${size}x${size} missing"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon ${size}x${size} is $(png_size "$icon")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -s "$svg" ] || fail "scalable icon missing"
# Drawn at 64 pixels, the scalable icon is the wheel: red at the top, azure at the bottom, transparent corners.
if [ -x /usr/bin/convert ]; then
    # ImageMagick's own renderer, with its temporary files in a folder of ours.
    magick=$(mktemp -d)
    trap 'rm -rf "$magick"' EXIT
    MAGICK_TEMPORARY_PATH=$magick /usr/bin/convert -background none "msvg:$svg" -resize 64x64 "$magick/icon.png" ||
        fail "the scalable icon does not render"
    at() { /usr/bin/convert "$magick/icon.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)] %[fx:int(255*p{$1,$2}.a)]" info:; }
    read -r r g b a < <(at 32 16)
    { [ "$a" = 255 ] && [ "$r" -ge 200 ] && [ "$g" -le 60 ] && [ "$b" -le 60 ]; } || fail "scalable icon top is $r $g $b $a"
    read -r r g b a < <(at 32 48)
    { [ "$a" = 255 ] && [ "$b" -ge 200 ] && [ "$r" -le 60 ]; } || fail "scalable icon bottom is $r $g $b $a"
    read -r _ _ _ a < <(at 1 1)
    [ "$a" = 0 ] || fail "scalable icon corner is not transparent"
fi

# The guide says where it is installed, and its links and picture are there beside it.
grep -qF "<code>$guide</code>" "$prefix/$doc/readme.html" || fail "readme.html does not name $guide"
"$here/check_links.sh" "$prefix/$doc/readme.html" >/dev/null || fail "readme.html has broken links"
zcat "$prefix/share/man/man1/ostrel.1.gz" | grep -qF "$guide" || fail "the manual page does not name $guide"
